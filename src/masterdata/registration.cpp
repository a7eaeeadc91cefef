#include "masterdata/registration.h"

#include "common/openers.h"
#include "masterdata/articleed.h"
#include "masterdata/articlere.h"

void registerMasterDataOpeners() {
    openers().ArticleED = [] { ui::form<ArticleED>().Show(ui::vbModal); };
    openers().ArticleRE = [] { ui::form<ArticleRE>().Show(ui::vbModal); };
}
