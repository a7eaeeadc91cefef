/*
 * Checks the price rules of rental lines: the tariff price of some days after days already
 * charged, the insurance category price of a daily line, and an article's season price, taken from
 * its own figures or from the season price list by size. Tariff rows are written with
 * rentaltest::tarif and articles with rentaltest::ajoute. listeSaison rewrites the season list
 * before each case. The rules themselves show no message; shownMessages joins the text of any
 * shown message with '|' so that a failure lists them.
 */
#include "tariff.h"

#include "platform/basic/seqfile.h"
#include "rental/pricing.h"

#include <optional>

namespace VELLORA_TEST_FILE {

using rentaltest::tarif;

class Pricing : public rentaltest::Installed {
protected:
    // The season price list, one item a comma or a line.
    static void listeSaison(const QString& texte) {
        // Writes texte to the season price list file at the path that rental::fichierTarifSaison
        // gives, converted to a Linux path.
        basic::SeqWriter liste(sys::toLinuxPath(rental::fichierTarifSaison()));
        liste.printPart(texte);
        liste.close();
    }

    QString shownMessages() const {
        QStringList texts;
        for (const auto& shown : dialogs.shown())
            texts << shown.text;
        return texts.join(u'|');
    }
};

// Cumulative prices of 0 to 31 days: 8 for a half day, 20, 36, 50, then 10 a day more.
QList<int> cumulatif() {
    // Index i holds the cumulative price of i days, with index 0 the half day: 8, 20, 36, 50, then
    // 10 more per index up to index 31, which is 50 + 28 × 10 = 330.
    QList<int> jours{8, 20, 36, 50};
    while (jours.size() < 32)
        jours << jours.last() + 10;
    return jours;
}

TEST_F(Pricing, TariffPriceOfTheDaysLessTheDaysAlreadyCharged) {
    tarif(QStringLiteral("A"), cumulatif());
    tarif(QStringLiteral("N"), {0, 20, 15}); // not cumulative
    // A case's price is the cumulative price at days plus days before, capped at 31, less the
    // price at days before. So 1 day after 2 gives 50 − 36 = 14, 5 after 30 gives 330 − 320 = 10,
    // and 3 after 31 gives 0. Negative days, free lines and unknown categories cost 0. The
    // category is trimmed and matched in any case. For N, 1 day after 1 gives 15 − 20 = −5. Only
    // the unknown categories (Z and a quote) set sansTarif.
    const struct {
        const char* categorie;
        qint16 jours;
        qint16 avant;
        bool gratuit;
        const char* prix;
        bool erreurCat;
    } cases[] = {
        {"A", 0, 0, false, "8.00", false},    {"A", 1, 0, false, "20.00", false},
        {"A", 2, 0, false, "36.00", false},   {"A", 31, 0, false, "330.00", false},
        {"A", 40, 0, false, "330.00", false}, {"A", 1, 2, false, "14.00", false},
        {"A", 5, 30, false, "10.00", false},  {"A", 3, 31, false, "0.00", false},
        {"A", 2, 40, false, "0.00", false},   {"A", -1, 0, false, "0.00", false},
        {" a ", 1, 0, false, "20.00", false}, {"N", 1, 1, false, "-5.00", false},
        {"A", 2, 0, true, "0.00", false},     {"Z", 2, 0, false, "0.00", true},
        {"Z", 2, 0, true, "0.00", true},      {"\"", 1, 0, false, "0.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.categorie << "\" " << c.jours << " after "
                                        << c.avant << (c.gratuit ? " free" : ""));
        const common::PrixLigne prix =
            common::PrixTarif(QString::fromUtf8(c.categorie), c.jours, c.avant, c.gratuit);
        EXPECT_EQ(prix.montant, QLatin1String(c.prix));
        EXPECT_EQ(prix.sansTarif, c.erreurCat);
    }
    // The rule shows nothing: its caller says that the category has no tariff.
    EXPECT_TRUE(dialogs.shown().isEmpty()) << shownMessages().toStdString();
}

// The tariff row's own example: half day 15, one day 25, two 45, three 60, and 31 days 300;
// with two rows of one letter the first one found prices, whatever the case of the letter.
TEST_F(Pricing, TheWorkedExampleAndTheFirstRowOfALetter) {
    // Indices 4 to 30 stay 0 and index 31 holds 300, so any count past 31 is capped at 300: 40
    // days gives 300, and 14 days after 31 gives 300 − 300 = 0.
    QList<int> jours{15, 25, 45, 60};
    while (jours.size() < 31)
        jours << 0;
    jours << 300;
    tarif(QStringLiteral("W"), jours);
    // A second row in lower case with other prices. w with 1 day after 1 must give 45 − 25 = 20
    // from the first row, not 0 from this one.
    tarif(QStringLiteral("w"), {1, 1, 1, 1});
    const struct {
        const char* categorie;
        qint16 jours, avant;
        const char* prix;
    } cases[] = {
        {"W", 0, 0, "15.00"},   {"W", 2, 0, "45.00"},   {"W", 1, 2, "15.00"},  {"w", 1, 1, "20.00"},
        {"W", 40, 0, "300.00"}, {"W", 31, 0, "300.00"}, {"W", 14, 31, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.categorie << ' ' << c.jours << " after " << c.avant);
        EXPECT_EQ(
            common::PrixTarif(QString::fromUtf8(c.categorie), c.jours, c.avant, false).montant,
            QLatin1String(c.prix));
    }
}

TEST_F(Pricing, InsuranceCategoryOfADailyLine) {
    // Category A names the insurance category " X ", which is found after trimming. The last
    // argument marks X as an insurance row; Y is not marked.
    tarif(QStringLiteral("A"), cumulatif(), QStringLiteral(" X "));
    tarif(QStringLiteral("B"), cumulatif());
    tarif(QStringLiteral("C"), cumulatif(), QStringLiteral("Y"));
    tarif(QStringLiteral("X"), {2, 5, 10, 15}, {}, true);
    tarif(QStringLiteral("Y"), {2, 5, 10, 15}); // not an insurance row
    using Result = std::optional<rental::AssuranceCategorie>;
    // X prices like a tariff: 2 days give 10, the half day gives 2, and 1 day after 2 gives 15 −
    // 10 = 5. With GlbTypeLoc 1, or with an empty category, there is no result. A category without
    // an insurance category, or an unknown one, gives an empty result. C, whose Y is not an
    // insurance row, gives an empty result with sansTarif set.
    const struct {
        const char* categorie;
        qint16 jours;
        qint16 avant;
        qint16 typeLoc;
        Result attendu;
    } cases[] = {
        {"A", 2, 0, 0, rental::AssuranceCategorie{"X", "10.00"}},
        {"A", 0, 0, 0, rental::AssuranceCategorie{"X", "2.00"}},
        {"A", 1, 2, 0, rental::AssuranceCategorie{"X", "5.00"}},
        {"A", 2, 0, 1, std::nullopt},
        {"", 2, 0, 0, std::nullopt},
        {"B", 2, 0, 0, rental::AssuranceCategorie{}},
        {"Q", 2, 0, 0, rental::AssuranceCategorie{}},
        {"C", 2, 0, 0, rental::AssuranceCategorie{{}, {}, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.categorie << "\" " << c.jours << " after "
                                        << c.avant << " kind " << c.typeLoc);
        // The rule reads the global GlbTypeLoc, so each case sets it before the call.
        GlbTypeLoc = c.typeLoc;
        const Result result =
            rental::PrixAssuranceCategorie(QLatin1String(c.categorie), c.jours, c.avant);
        ASSERT_EQ(result.has_value(), c.attendu.has_value());
        if (result) {
            EXPECT_EQ(result->categorie, c.attendu->categorie);
            EXPECT_EQ(result->montant, c.attendu->montant);
            EXPECT_EQ(result->sansTarif, c.attendu->sansTarif);
        }
    }
    // The rule shows nothing: its caller says that the insurance category is missing.
    EXPECT_TRUE(dialogs.shown().isEmpty()) << shownMessages().toStdString();
}

TEST_F(Pricing, SeasonPriceFromTheArticleOrTheNearestSize) {
    const auto article = [](const QString& numero, qint32 fixe, double pourcents, double ski,
                            double fix) {
        // Each article gets a fixed season price, a percentage, and the PrixVenteSki and
        // PrixVenteFix prices the percentage is taken of: 10 % of 300 + 100 gives the 40 of A"1.
        rentaltest::ajoute(QStringLiteral("Article"), {{"NumArticle", numero},
                                                       {"PrixLocSaisFrs", fixe},
                                                       {"PrixLocSaisPourcents", pourcents},
                                                       {"PrixVenteSki", ski},
                                                       {"PrixVenteFix", fix}});
    };
    article(QStringLiteral("FIXE"), 80, 15, 399.90, 0);
    article(QStringLiteral("POURCENT"), 0, 15, 399.90, 0);
    article(QStringLiteral("ZERO"), 0, 15, 0, 0);
    article(QStringLiteral("CINQ"), 0, 5, 1, 0);
    article(QStringLiteral("A\"1"), 0, 10, 300, 100);
    // A fixed price is used as it stands. Otherwise the percentage is rounded to 0.05, so 15 % of
    // 399.90 = 59.985 becomes 60. When that comes to 0, or below 0.1 with a list price for the
    // size, the nearest size in the list prices the article: the first of two equally near sizes
    // wins, and halves round to even (88.5 to 88, 89.5 to 90). List items are size;price pairs
    // split by commas or line ends. An item without ';' is skipped, and a size too far away gives
    // 0. Every result starts with a space.
    const struct {
        const char* name;
        const char* numero;
        const char* liste;
        qint16 grandeur;
        const char* prix;
    } cases[] = {
        {"a fixed price wins", "FIXE", "175;10", 175, " 80"},
        {"percentage rounded to 0.05", "POURCENT", "175;10", 175, " 60"},
        {"quoted number", " A\"1 ", "", 175, " 40"},
        {"nothing of its own: nearest size", "ZERO", "160;90,172;95\r\n190;120", 175, " 95"},
        {"equally near: the first", "ZERO", "170;100,180;110", 175, " 100"},
        {"equally near above first", "ZERO", "180;110\r\n170;100", 175, " 110"},
        {"list price halves to even down", "ZERO", "175;88.5", 175, " 88"},
        {"list price halves to even up", "ZERO", " 175 ; 89.5 ", 175, " 90"},
        {"below 0.1 the list wins", "CINQ", "175;70", 175, " 70"},
        {"below 0.1 and no list price", "CINQ", "", 175, " .05"},
        {"an item without size is none", "CINQ", "70\r\n", 175, " .05"},
        {"too far away", "ZERO", "10175;70", 175, " 0"},
        {"unknown article", "NONE", "100;50,200;99", 175, " 99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        listeSaison(QString::fromUtf8(c.liste));
        GlbGrandeurArticle = c.grandeur;
        EXPECT_EQ(rental::PrixSaison(QString::fromUtf8(c.numero)), QLatin1String(c.prix));
    }
    // Without the list file, an article with no price of its own costs 0.
    QFile::remove(sys::toLinuxPath(rental::fichierTarifSaison()));
    EXPECT_EQ(rental::PrixSaison(QStringLiteral("ZERO")), QStringLiteral(" 0"));
}

TEST_F(Pricing, InstallationHasASeasonPriceList) {
    // The installation's own season list gives 120 for size 168.
    GlbGrandeurArticle = 168;
    EXPECT_EQ(rental::PrixSaison(QStringLiteral("NONE")), QStringLiteral(" 120"));
}

} // namespace VELLORA_TEST_FILE
