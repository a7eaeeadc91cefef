/*
 * Installs the openers for the course sheet and course list windows, each showing its form
 * modally.
 */
#include "courses/registration.h"

#include "common/openers.h"
#include "courses/fichecours.h"
#include "courses/fichecoursss.h"

void registerCoursesOpeners() {
    openers().FicheCours = [] { ui::form<FicheCours>().Show(ui::vbModal); };
    openers().FicheCoursSS = [] { ui::form<FicheCoursSS>().Show(ui::vbModal); };
}
