/*
 * Fills two grid lines of the rental record window in each language, then checks that no caption
 * or cell is cut and that no border fault shows. The parameter picks the language before the
 * window opens, so every caption is drawn in that language.
 */
#include "rental.h"
#include "support/casename.h"

#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

using namespace rental;

// The window in each language (1 French, 2 German, 3 English), with lines whose yes/no cells
// hold both answers.
class Screens : public rentaltest::Installed, public ::testing::WithParamInterface<qint16> {};

TEST_P(Screens, TheRecordWindowShowsEveryCaptionAndCellWhole) {
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    Location& window = open(1);
    // A long text in this label, so a label too narrow for it shows up as a fault.
    window.Label24->setText(QStringLiteral("Impression automatique activée"));
    window.Grid1->setFocus();
    window.Grid1->setRows(2);
    for (int row = 0; row < 2; ++row) {
        // Row 0 holds the yes answer and row 1 the no answer in every yes/no column, so both
        // widths are checked.
        for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
            window.Grid1->setTextMatrix(row, col, row == 0 ? GlbOui : GlbNon);
        const std::pair<int, const char*> cells[] = {
            {ColDu, "28.12.2024"}, {ColAu, "04.01.2025"},   {ColArticle, "104711"},
            {ColCat, "A"},         {ColJours, "8"},         {ColJoursAvant, "0"},
            {ColMontant, "96.00"}, {ColMontantAss, "7.70"}, {ColTotal, "103.70"},
            {ColPVL, "0.00"}};
        for (const auto& [col, text] : cells)
            window.Grid1->setTextMatrix(row, col, QLatin1String(text));
    }

    // Each language gets its own picture, such as "Location-2" for German.
    const QString name = QStringLiteral("Location-%1").arg(GetParam());
    EXPECT_EQ(uitest::layoutFaults(&window), QStringList());
    EXPECT_EQ(uitest::borderFaults(&window, uitest::pictureOf(&window, name)), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace
