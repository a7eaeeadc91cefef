/*
 * Opens the password prompt in languages 1, 2 and 3 and checks that no caption is cut and that the
 * border check of its saved picture finds nothing.
 */
#include "common/language.h"
#include "settings/formpassword.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/window.h"

namespace VELLORA_TEST_FILE {

class PasswordPrompt : public testsupport::WindowTest,
                       public ::testing::WithParamInterface<qint16> {};

TEST_P(PasswordPrompt, ShowsEveryCaptionWhole) {
    // The language is chosen before the prompt is shown, so its captions are built in it.
    common::selectLanguage(GetParam());
    FormPassword& w = uitest::shown<FormPassword>();
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
    EXPECT_EQ(uitest::borderFaults(
                  &w, uitest::pictureOf(&w, QStringLiteral("FormPassword-%1").arg(GetParam()))),
              QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, PasswordPrompt, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace
