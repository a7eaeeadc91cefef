#include "courses/registration.h"

#include "common/openers.h"
#include "courses/fichecours.h"

void registerCoursesOpeners() {
    openers().FicheCours = [] { ui::form<FicheCours>().Show(ui::vbModal); };
}
