#include "masterdata/registration.h"

#include "common/openers.h"
#include "masterdata/articleed.h"

void registerMasterDataOpeners() {
    openers().ArticleED = [] { ui::form<ArticleED>().Show(ui::vbModal); };
}
