/*
 * Checks the rental module's conversions between stored field values and the texts the window and
 * its grid show, in both directions. Numbers become plain, signed and amount texts and read back
 * as doubles and clipped 16-bit integers; flags become check-box states and Oui/Non cells; sheet
 * keys must come back as the same double. Each table-driven loop streams the failing text into its
 * message.
 */
#include "rental.h"

#include "common/sheetkey.h"
#include "rental/recordrow.h"

namespace VELLORA_TEST_FILE {

using namespace rental;

TEST(RecordRow, ConversionsBothWays) {
    // The cell functions are checked against "Oui" and "Non", so these globals must hold those
    // words before any cell is built or read.
    GlbOui = QStringLiteral("Oui");
    GlbNon = QStringLiteral("Non");
    const struct {
        QVariant field;
        const char* plain;
        const char* trimmedSigned;
        const char* amount;
    } numbers[] = {{12.5, "12.5", "12.5", "12.50"},    {0.5, "0.5", ".5", "0.50"},
                   {20, "20", "20", "20.00"},          {0, "0", "0", "0.00"},
                   {-3.25, "-3.25", "-3.25", "-3.25"}, {QVariant(), "0", "0", "0.00"}};
    // Traced from the table: 0.5 loses its leading zero only in the trimmed signed text, ".5", and
    // a null field reads as 0 in every form; the last check reads the trimmed text back to the
    // field's own double.
    for (const auto& n : numbers) {
        EXPECT_EQ(common::texteNombre(n.field), QLatin1String(n.plain));
        EXPECT_EQ(common::texteSigneCoupe(n.field), QLatin1String(n.trimmedSigned));
        EXPECT_EQ(common::texteMontant(n.field), QLatin1String(n.amount));
        EXPECT_EQ(common::valeurTexte(common::texteSigneCoupe(n.field)), n.field.toDouble());
    }
    // texteSigne leaves a space where a minus would stand, and drops a leading zero as well.
    EXPECT_EQ(common::texteSigne(12), QStringLiteral(" 12"));
    EXPECT_EQ(common::texteSigne(0.5), QStringLiteral(" .5"));

    const struct {
        const char* text;
        double value;
        qint16 whole;
    } values[] = {{"(Aucun) / 0 ", 0, 0}, {"Rien", 0, 0},  {" 12.5", 12.5, 12},
                  {"13.5", 13.5, 14},     {"7 Fr.", 7, 7}, {"99999", 99999, 32767},
                  {"1 2", 1, 1},          {"-.5", -0.5, 0}};
    // The whole number rounds a half to the even neighbour (12.5 gives 12, 13.5 gives 14, -0.5
    // gives 0) and clips 99999 to 32767, the top of qint16. Reading stops at the first character
    // that is not part of a number: "7 Fr." gives 7 and "1 2" gives 1.
    for (const auto& v : values) {
        EXPECT_EQ(common::valeurTexte(QLatin1String(v.text)), v.value) << v.text;
        EXPECT_EQ(common::entierTexte(QLatin1String(v.text)), v.whole) << v.text;
    }

    // A null field counts as unchecked, and vraiSiCochee takes both vbTrue and vbChecked as
    // checked.
    EXPECT_EQ(common::caseSiVrai(true), ui::vbChecked);
    EXPECT_EQ(common::caseSiVrai(QVariant()), ui::vbUnchecked);
    EXPECT_EQ(common::caseSiFaux(false), ui::vbChecked);
    EXPECT_EQ(common::caseSiFaux(true), ui::vbUnchecked);
    EXPECT_TRUE(common::vraiSiCochee(ui::vbTrue));
    EXPECT_TRUE(common::vraiSiCochee(ui::vbChecked));
    EXPECT_FALSE(common::fauxSiCochee(ui::vbChecked));

    const struct {
        QVariant field;
        const char* plain;
        const char* inverted;
    } flags[] = {{true, "Oui", "Non"}, {false, "Non", "Oui"}, {QVariant(), "Non", "Oui"}};
    for (const auto& f : flags) {
        EXPECT_EQ(celluleOui(f.field), QLatin1String(f.plain));
        EXPECT_EQ(celluleInversee(f.field), QLatin1String(f.inverted));
        EXPECT_EQ(ouiDepuisCellule(celluleOui(f.field)), f.field.toBool());
        EXPECT_EQ(inverseDepuisCellule(celluleInversee(f.field)), f.field.toBool());
    }
    EXPECT_TRUE(renduDepuisCellule(QStringLiteral("Ya")));
    // Cells are matched in their exact case, so "oui" does not read as yes; an empty cell reads as
    // false in the inverted column too.
    EXPECT_FALSE(ouiDepuisCellule(QStringLiteral("oui")));
    EXPECT_FALSE(inverseDepuisCellule(QString()));

    // Sheet keys come back as the same double, whatever their digits.
    for (double key : {45678.6234567901, 45600.25, 45321.4375,
                       basic::toSerial(testsupport::testNow()), 45321.0 + 1.0 / 3.0, 0.0}) {
        // The text never uses an exponent or a leading space, and keeps enough digits for a third
        // of a day to come back equal.
        const QString text = common::texteCleFiche(key);
        EXPECT_FALSE(text.contains(u'e') || text.startsWith(u' ')) << text.toStdString();
        EXPECT_EQ(common::cleFicheDepuisTexte(text), key) << text.toStdString();
    }
    EXPECT_EQ(common::texteCleFiche(QVariant()), QStringLiteral("0"));
    EXPECT_EQ(common::texteCleFiche(45600.25), QStringLiteral("45600.25"));
}

} // namespace
