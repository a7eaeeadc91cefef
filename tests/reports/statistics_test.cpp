/*
 * Drives the statistics window through its call modes: each test sets the mode through `ouvre`,
 * fills the main database or the 2023 season archive with `ecrit`, then reads the window's
 * controls or the message boxes the scripted dialogs record. Table-driven suites cover the opening
 * state of each mode, the checks run before a chart opens, and the figures some modes show in one
 * box. Other tests cover keys, the F6 hotel lookup, the size classes, the size-use table and the
 * fit of the captions in three languages. Every expected message is answered in advance, and tests
 * count the boxes shown to prove none came unasked.
 */
#include "reports/graphwindow.h"
#include "reports/statistics.h"
#include "reports/statisticswindow.h"

#include "common/language.h"
#include "statisticsfixture.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/progressrecord.h"

namespace VELLORA_TEST_FILE {

using statisticstest::ecrit;
using statisticstest::jour;
using statisticstest::Statistics;

// ---- Set-up per mode ----

struct CasMode {
    // The call mode put into GlbModeAppel before the window opens.
    int mode;
    QString titre;
    QString legende;
    // The entries of Combo1 in their order; `texte` is the text Combo1 shows.
    QStringList liste;
    QString texte;
    // Object names of the hidden controls, and in `inactifs` of the disabled ones; both are
    // compared as sets, so their order does not matter.
    QStringList caches;
    QStringList inactifs;
};

const QStringList Paiements = {"Autres",      "Bon Voucher",       "Carte de crédit",
                               "Facturation", "Paiement comptant", "Sans paiement",
                               "Tous"};

// Modes 9, 10 and 21 only show figures and are covered by `Chiffres`. Modes 8 and 11 disable both
// dates and the chart type, mode 22 hides the end date and leaves one day, and mode 25 hides
// Combo2 and its label, which the size-use test sees shown again after an analysis.
const CasMode Modes[] = {
    {1,
     "Chiffre d'affaires par catégorie d'article",
     "Catégorie d'article",
     {"   Sans nom", "A   Skis adultes", "B   Skis enfants", "Tous"},
     "Tous",
     {},
     {}},
    {2,
     "Chiffre d'affaires par catégorie de client",
     "Catégorie de client",
     {"", "Ecole", "Tous", "VIP"},
     "Tous",
     {},
     {}},
    {3, "Chiffre d'affaires par hôtel", "Hôtel (F6 = liste)", {}, "", {}, {}},
    {4,
     "Chiffre d'affaires par nationalité",
     "Pays",
     {"Allemagne", "Autriche", "Belgique", "France", "Grande-Bretagne", "Italie", "Pays-Bas",
      "Suisse", "Tous"},
     "Tous",
     {},
     {}},
    {5, "Chiffre d'affaires par type de paiement", "Type de paiement", Paiements, "Tous", {}, {}},
    {6,
     "Chiffre d'affaires par taille des skis",
     "Catégorie client",
     {"Tous"},
     "Tous",
     {"Label1", "Combo1"},
     {}},
    {7,
     "Chiffre d'affaires par taille des snowboards",
     "Catégorie client",
     {"Tous"},
     "Tous",
     {"Label1", "Combo1"},
     {}},
    {8,
     "Nombre de fiches saison (archive)",
     "Catégorie client",
     {"Tous"},
     "Tous",
     {"Label1", "Combo1"},
     {"Text1", "Text2", "Combo2"}},
    {11,
     "Nombre de fiches journalières en cours",
     "Catégorie client",
     {"Tous"},
     "Tous",
     {"Label1", "Combo1"},
     {"Text1", "Text2", "Combo2"}},
    {20, "Statistiques", "Catégorie client", {"Tous"}, "Tous", {}, {}},
    {23, "Statistiques", "Catégorie client", {"Tous"}, "Tous", {}, {}},
    {22,
     "Chiffre d'affaires journalier des locations",
     "Catégorie client",
     {"Tous"},
     "Tous",
     {"Label1", "Combo1", "Text2", "Label4", "Label2", "Combo2"},
     {}},
    {25,
     "Type article",
     "Type d'article",
     {"Bâtons", "Big foot", "Bob", "Chaussures", "Hard boots", "Luges", "Patins", "Raquette", "Ski",
      "Ski de f.", "Skwal", "Snowboard", "Soft boots", "Télémark", "Tous"},
     "Tous",
     {"Label2", "Combo2"},
     {"Text1", "Text2"}},
};

// Runs the set-up test once per row of `Modes`.
class StatisticsSetUp : public Statistics, public ::testing::WithParamInterface<CasMode> {};

TEST_P(StatisticsSetUp, ShowsTheModesTitleListAndControls) {
    const CasMode& c = GetParam();
    const auto base = common::mainDatabase();
    // Categories in mixed order plus one without letter, to show how mode 1 builds and orders its
    // entries, as "   Sans nom" from the nameless one; the nameless client category becomes the
    // empty entry of mode 2.
    ecrit(*base, "Tarif", {{"CategoriePrix", "B"}, {"NomCat", "Skis enfants"}});
    ecrit(*base, "Tarif", {{"CategoriePrix", "A"}, {"NomCat", "Skis adultes"}});
    ecrit(*base, "Tarif", {{"NomCat", "Sans nom"}});
    ecrit(*base, "Categorie", {{"Nom", "VIP"}});
    ecrit(*base, "Categorie", {{"Nom", "Ecole"}});
    ecrit(*base, "Categorie", {});
    // Mode 1 shows a box with the text of GlbBase on opening; it is answered before the window
    // opens, and the last check expects it as the only message.
    if (c.mode == 1) dialogs.answer(GlbBase, ui::vbOK);

    statistiques& w = ouvre(c.mode);
    EXPECT_EQ(w.windowTitle(), c.titre);
    EXPECT_EQ(w.Label1->text(), c.legende);
    EXPECT_EQ(entrees(*w.Combo1), c.liste);
    EXPECT_EQ(w.Combo1->Text(), c.texte);
    QStringList caches, inactifs;
    // Visibility and enabled state of the eight controls, gathered by object name.
    for (QWidget* control : std::initializer_list<QWidget*>{
             w.Label1, w.Combo1, w.Label3, w.Text1, w.Label4, w.Text2, w.Label2, w.Combo2}) {
        if (!control->isVisible()) caches << control->objectName();
        if (!control->isEnabled()) inactifs << control->objectName();
    }
    EXPECT_EQ(QSet<QString>(caches.begin(), caches.end()),
              QSet<QString>(c.caches.begin(), c.caches.end()));
    EXPECT_EQ(QSet<QString>(inactifs.begin(), inactifs.end()),
              QSet<QString>(c.inactifs.begin(), c.inactifs.end()));
    // In every mode both dates start at the clock's day and the chart type at its first entry.
    EXPECT_EQ(w.Text1->Text(), "05.03.2024");
    EXPECT_EQ(w.Text2->Text(), "05.03.2024");
    EXPECT_EQ(w.Combo2->Text(), "1. Barres");
    EXPECT_EQ(entrees(*w.Combo2),
              QStringList({"1. Barres", "2. Barres 3D", "3 - 2D Bar", "4 - 3D Bar"}));
    EXPECT_EQ(messages(), c.mode == 1 ? QStringList{GlbBase} : QStringList());
}

// Names each case by its mode, as "Mode22"; the modes are unique, so the names are too.
INSTANTIATE_TEST_SUITE_P(Modes, StatisticsSetUp, ::testing::ValuesIn(Modes),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

// ---- Keys ----

TEST_F(Statistics, EscClosesFromEveryFieldAndTheCloseButtonClosesToo) {
    // A fresh window for each field, since each Shift+Esc must close it; the loop also shows the
    // window opens again after a close.
    for (const char* nom : {"Combo1", "Text1", "Text2", "Combo2", "Command1", "Command2"}) {
        statistiques& w = ouvre(20);
        press(w.findChild<QWidget*>(nom), Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_EQ(ui::loadedForm("statistiques"), nullptr) << nom;
    }
    statistiques& w = ouvre(20);
    // Command2 is the close button.
    click(w.Command2);
    EXPECT_EQ(ui::loadedForm("statistiques"), nullptr);
}

TEST_F(Statistics, F6LooksHotelsUpByTheTrimmedPrefixInEveryMode) {
    const auto base = common::mainDatabase();
    for (const char* hotel : {"Tour Blanche", "Toura", "Tourelle", "Tout", "Touring", "Alpina",
                              "Chez \"Paul\"", "Chez Pierre"})
        ecrit(*base, "Hotel", {{"Residence", hotel}});

    // Mode 1's opening box.
    dialogs.answer(GlbBase, ui::vbOK);
    statistiques& w = ouvre(1); // the price categories, "Tous" in the text
    // With "Tous" in the text, F6 replaces the category entries by the five hotels whose names
    // begin with "Tou", in alphabetical order, and empties the text; "Alpina" and the two "Chez"
    // names stay out.
    press(w.Combo1, Qt::Key_F6);
    EXPECT_EQ(entrees(*w.Combo1),
              QStringList({"Tour Blanche", "Toura", "Tourelle", "Touring", "Tout"}));
    EXPECT_EQ(w.Combo1->Text(), "");

    // Spaces around the prefix are dropped and the double quote is matched as a letter, so only
    // "Chez \"Paul\"" remains, not "Chez Pierre".
    w.Combo1->setText("  Chez \"P  ");
    press(w.Combo1, Qt::Key_F6);
    EXPECT_EQ(entrees(*w.Combo1), QStringList({"Chez \"Paul\""}));

    // Too short once trimmed: refused, the list and its text left alone.
    for (const QString& court : {QString("  ab  "), QString("Tou")}) {
        // Each refused text shows one message, and the hotel list found before must survive it.
        dialogs.answer("au moins 4", ui::vbOK);
        w.Combo1->setText(court);
        press(w.Combo1, Qt::Key_F6);
        // The text is kept as typed, spaces included.
        EXPECT_EQ(w.Combo1->Text(), court);
        EXPECT_EQ(entrees(*w.Combo1), QStringList({"Chez \"Paul\""}));
    }
    // Mode 1's opening box first, then one refusal per short text.
    EXPECT_EQ(messages(), QStringList({GlbBase, "Veuillez taper au moins 4 caractères",
                                       "Veuillez taper au moins 4 caractères"}));
}

// ---- The checks of the chart statistics ----

struct CasChoix {
    const char* nom;
    int mode;
    // The text typed into Combo1.
    QString critere;
    QString fin;     // the start is the day of the clock
    QString message; // of the check, or of the chart window when it opens
    // True when the chart window opens, shows `message` and is closed with Esc; false when the
    // window's own check stops F7.
    bool ouvre;
};

const QString VideGraphique = "aucun élément"; // a list of "Tous" alone
const QString AucuneLigne = "Aucun enregistrement";

// Only the end is set, so an end of 05.03.2024 equals the start. An item other than "Tous",
// matched with its case, then gets "identiques"; that check runs before the hotel length check,
// and the length counts letters after trimming, so " Tou " is refused while "Tour" opens the
// chart.
const CasChoix Choix[] = {
    {"all items without a period", 2, "Tous", "05.03.2024", VideGraphique, true},
    {"all in lower case is an item", 2, "tous", "05.03.2024", "identiques", false},
    {"an item needs a period", 4, "Suisse", "05.03.2024", "identiques", false},
    {"an item with a period", 4, "Suisse", "10.03.2024", AucuneLigne, true},
    {"the date check comes first", 3, "Tou", "05.03.2024", "identiques", false},
    {"a hotel of three letters", 3, " Tou ", "10.03.2024", "au moins 4", false},
    {"a hotel of four letters", 3, "Tour", "10.03.2024", AucuneLigne, true},
    {"a period of an impossible date", 5, "Tous", "31.02.2024", "format de la date", false},
};

class StatisticsChoice : public Statistics, public ::testing::WithParamInterface<CasChoix> {};

TEST_P(StatisticsChoice, ChecksTheChoiceBeforeTheChart) {
    const CasChoix& c = GetParam();
    statistiques& w = ouvre(c.mode);
    w.Combo1->setText(c.critere);
    w.Text2->setText(c.fin);
    // The box is scripted by a piece of its text, so one answer covers the message whether it
    // comes from the check or from the chart.
    dialogs.answer(c.message, ui::vbOK);
    // `graphique` waits for the chart and closes it; `analyse` only presses F7.
    if (c.ouvre)
        graphique(w);
    else
        analyse(w);
    // Each case gives exactly one box, and the statistics window stays open whether or not the
    // chart came and went.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(ui::loadedForm("Graphiques"), nullptr);
    EXPECT_TRUE(ui::loadedForm("statistiques"));
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsChoice, ::testing::ValuesIn(Choix),
                         [](const auto& info) { return testsupport::caseName(info.param.nom); });

// ---- Counts, cashed amounts and insurance ----

// Records of both kinds in the archive and the main database around 10 to 20 January 2024, with
// insured lines.
class StatisticsFigures : public Statistics {
protected:
    void SetUp() override {
        Statistics::SetUp();
        const auto a = archive();
        const auto m = common::mainDatabase();
        // `fiche` writes a rental record and returns its key, so that `ligne` can tie detail lines
        // to it through CleLoc; the record's Assurance acts as a percentage in the insurance cases
        // traced below.
        const auto fiche = [](db::Database& base, bool saison, QVariant debut, double montant,
                              int assurance = 0) {
            return ecrit(base, "Location",
                         {{"TypeLoc", saison},
                          {"DateD", debut},
                          {"Encaissement", montant},
                          {"Assurance", assurance}});
        };
        const auto ligne = [](db::Database& base, QVariant cle, QVariant du, double montant,
                              bool assure) {
            ecrit(base, "DetaiLoc",
                  {{"CleLoc", cle}, {"Du", du}, {"Montant", montant}, {"Assurance", assure}});
        };
        // Archive daily records: 9 and 21 January fall outside 10 to 20 January, and the two of 22
        // January serve the one-day case.
        fiche(*a, false, jour(9, 1), 50.00);
        fiche(*a, false, jour(21, 1), 25.01);
        fiche(*a, false, jour(22, 1), 0.01);
        // Counted among the four archive daily records, yet left out of the one-day sum of 22
        // January, which takes 0.01 alone.
        fiche(*a, false, jour(22, 1, 2024, QTime(10, 0)), 7); // not the day itself
        // Archive season record on 15 January; its 60.02 with the main database's 40.01 makes the
        // 100.03 of 10 to 20 January.
        const QVariant saisonArchive = fiche(*a, true, jour(15, 1), 60.02, 10);
        fiche(*a, true, jour(22, 1), 3);
        // The one current daily record, at a rate of 20.
        const QVariant journaliere = fiche(*m, false, jour(15, 1), 25.01, 20);
        const QVariant saison = fiche(*m, true, jour(10, 1), 40.01);
        // Outside every set period, so counted only when the dates are left at their default.
        fiche(*m, true, jour(25, 1), 1000);

        // Insured 50 in the period gives 50 × 20 % = 10.00; the uninsured 30 adds nothing, and the
        // insured 100 of 5 January joins only without a period, for 150 × 20 % = 30.00.
        ligne(*m, journaliere, jour(15, 1), 50, true);
        ligne(*m, journaliere, jour(15, 1), 30, false);
        ligne(*m, journaliere, jour(5, 1), 100, true);
        // Its rate is 0, so the insured 80 leaves current season insurance at 0.00.
        ligne(*m, saison, jour(15, 1), 80, true); // a record without insurance
        // 33 × 10 % = 3.30 of archive season insurance in both insurance cases.
        ligne(*a, saisonArchive, jour(15, 1), 33, true);
    }
};

struct CasChiffre {
    const char* nom;
    int mode;
    QString debut, fin;
    // The expected text of the one box; an empty `titre` means the application's display name.
    QString message;
    QString titre;
};

// Each insurance caption ends in a tab, and each line of that box in \r.
const QString JourCrs = "Assurance locations journalières en cours\t";
const QString SaisCrs = "Assurance locations saison en cours\t";
const QString JourArch = "Assurance locations journalières (archive)\t";
const QString SaisArch = "Assurance locations saison (archive)\t";

// Counts: 2 archive season, 4 archive daily with the 10:00 record, 2 current season, 1 current
// daily. Season cash from 10 to 20 January is 60.02 + 40.01 = 100.03; with both dates left at the
// clock's day every record counts, adding 3 and 1000 for 1103.03. An end before the start, or a
// period without rows, gives 0.00.
const CasChiffre Chiffres[] = {
    {"season records of the archive", 8, "", "", "Nombre de fiches saison (archive) :  2", "Info"},
    {"daily records of the archive", 9, "", "", "Nombre de fiches journalières (archive) :  4",
     "Info"},
    {"current season records", 10, "", "", "Nombre de fiches saison en cours :  2", "Info"},
    {"current daily records", 11, "", "", "Nombre de fiches journalières en cours :  1", "Info"},
    {"daily cash to 100.00", 20, "10.01.2024", "20.01.2024",
     "Montant encaissé des locations journalières : 100.00", "Infos"},
    {"daily cash to 100.05", 20, "10.01.2024", "21.01.2024",
     "Montant encaissé des locations journalières : 100.05", "Infos"},
    {"season cash unrounded", 21, "10.01.2024", "20.01.2024",
     "Montant encaissé des locations saison : 100.03", "Infos"},
    {"season cash of every day", 21, "", "", "Montant encaissé des locations saison : 1103.03",
     "Infos"},
    {"an end before the start", 21, "20.01.2024", "10.01.2024",
     "Montant encaissé des locations saison : 0.00", "Infos"},
    {"no rows", 20, "01.06.2023", "02.06.2023",
     "Montant encaissé des locations journalières : 0.00", "Infos"},
    {"one day", 22, "22.01.2024", "",
     "Montant encaissé des locations journalières : 0.01\r\rMontant encaissé des locations "
     "saison : 3.00",
     "Info"},
    {"insurance of a period", 23, "10.01.2024", "20.01.2024",
     JourCrs + "10.00\r" + SaisCrs + "0.00\r" + JourArch + "0.00\r" + SaisArch + "3.30\r", ""},
    {"insurance of every day", 23, "", "",
     JourCrs + "30.00\r" + SaisCrs + "0.00\r" + JourArch + "0.00\r" + SaisArch + "3.30\r", ""},
};

class StatisticsFigure : public StatisticsFigures,
                         public ::testing::WithParamInterface<CasChiffre> {};

TEST_P(StatisticsFigure, ShowsTheFigureOfTheMode) {
    const CasChiffre& c = GetParam();
    statistiques& w = ouvre(c.mode);
    // An empty field keeps the clock's day.
    if (!c.debut.isEmpty()) w.Text1->setText(c.debut);
    if (!c.fin.isEmpty()) w.Text2->setText(c.fin);
    dialogs.answer(c.message, ui::vbOK);
    click(w.Command1);
    // ASSERT, so the indexing below only runs when exactly one box came.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown()[0].text, c.message);
    // Mode 23 alone uses OK only and the default title; the other modes show an information box
    // titled "Info" or "Infos".
    EXPECT_EQ(dialogs.shown()[0].title,
              c.titre.isEmpty() ? QGuiApplication::applicationDisplayName() : c.titre);
    EXPECT_EQ(dialogs.shown()[0].buttons, c.mode == 23 ? ui::vbOKOnly : ui::vbInformation);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsFigure, ::testing::ValuesIn(Chiffres),
                         [](const auto& info) { return testsupport::caseName(info.param.nom); });

// The count of mode 8 reads the archive named by GlbBaseArchive; pointed at 1901.mdb, its one
// message must name that file.
TEST_F(Statistics, NamesTheArchiveThatCannotBeOpened) {
    GlbBaseArchive = "c:\\userdat\\magasin\\location\\Archive\\1901.mdb";
    statistiques& w = ouvre(8);
    dialogs.answer("1901.mdb", ui::vbOK);
    analyse(w);
    EXPECT_EQ(messages().size(), 1);
}

// ---- Use of the sizes ----

TEST(StatisticsSizeClass, IsTheMultipleOfFiveNotBelowAtMost500) {
    // classeTaille rounds up to a multiple of five and caps at 500: 161 and 163 give 165, 498
    // gives 500, 501 and 600 give 500; rounding up also takes -3 to 0 and -7 to -5.
    const std::pair<double, int> cas[] = {{160, 160}, {161, 165}, {163, 165}, {165, 165},
                                          {166, 170}, {498, 500}, {501, 500}, {600, 500},
                                          {0, 0},     {-3, 0},    {-7, -5}};
    for (const auto& [taille, classe] : cas)
        EXPECT_EQ(reports::classeTaille(taille), classe) << taille;
}

TEST_F(Statistics, SizeUseTablesDaysSharesAndAmountsByKindAndClass) {
    const auto m = common::mainDatabase();
    const auto a = archive();
    // Articles live in the main database, rented lines in the 2023 archive; lines find their
    // article by number.
    const auto article = [&](QVariant numero, QVariant type, QVariant taille) {
        ecrit(*m, "Article", {{"NumArticle", numero}, {"Type", type}, {"Grandeur", taille}});
    };
    const auto ligne = [&](const char* numero, int jours, double montant) {
        ecrit(*a, "DetaiLoc", {{"Article", numero}, {"NbreJours", jours}, {"Montant", montant}});
    };
    // S1 at 163 falls in class 165, S2 at 600 in 500, S3 without size in 0, N1 at -7 in -5; S5 at
    // 165 shares S1's class, S6 has no line, and the Luge without number never appears.
    article("S1", "Ski", 163);
    article("S2", "Ski", 600);
    article("S3", "Ski", QVariant());
    // Type "ski" in lower case makes a kind of its own, while its line "S4" still finds the
    // article "s4".
    article("s4", "ski", 160);
    // Without type the article is listed as "Indefini", after the named kinds.
    article("X1", QVariant(), 170);
    article("E1", "", 120);
    article("S5", "Ski", 165);
    article("S6", "Ski", 150);
    article("N1", "Ski", -7);
    article(QVariant(), "Luge", 100);
    ligne("S1", 3, 30);
    ligne("S2", 2, 20.5);
    ligne("S3", 1, 0);
    ligne("S4", 4, 40); // the article number in another case
    // Zero days: 0 in days and share, yet its amount of 12 is listed.
    ligne("X1", 0, 12);
    ligne("E1", 5, 50);
    ligne("S5", 1, 10);
    ligne("S5", 2, 20);
    ligne("S5", 3, 30);
    ligne("N1", 1, 1);

    testsupport::RecordedProgress progression;
    ui::UseProgressService utilise(progression);
    statistiques& w = ouvre(25);
    // Rows per kind and class: days, share of the kind's days, amount. Ski has 1 + 1 + 9 + 2 = 13
    // days, class 165 summing S1's 3 and S5's 1 + 2 + 3; so 9 / 13 = 69.23 %, 1 / 13 = 7.69 %, 2 /
    // 13 = 15.38 %, while the single-class kinds "" and "ski" get 100.00 %.
    const QString table = "Type article\tGrandeur\tGrand. Prt\tNbre jours\r"
                          "\t 120\t 5\t100.00\t 50\r"
                          "Ski\t-5\t 1\t7.69\t 1\r"
                          "Ski\t 0\t 1\t7.69\t 0\r"
                          "Ski\t 165\t 9\t69.23\t 90\r"
                          "Ski\t 500\t 2\t15.38\t 20.5\r"
                          "ski\t 160\t 4\t100.00\t 40\r"
                          "Indefini\t 170\t 0\t0.00\t 12\r";
    dialogs.answer("Type article", ui::vbOK);
    analyse(w);
    // The table is both the one message and the clipboard text.
    EXPECT_EQ(messages(), QStringList{table});
    EXPECT_EQ(pressePapier(), table);
    // Label2, hidden at opening in mode 25, shows "-" after the analysis.
    EXPECT_TRUE(w.Label2->isVisible());
    EXPECT_EQ(w.Label2->text(), "-");
    // One progress job, closed again when the analysis ends.
    EXPECT_EQ(progression.jobs(), 1);
    EXPECT_EQ(progression.openJobs(), 0);
}

// ---- Layout ----

class StatisticsLayout : public Statistics,
                         public ::testing::WithParamInterface<std::tuple<qint16, int>> {};

TEST_P(StatisticsLayout, ShowsEveryCaptionWhole) {
    const auto [langue, mode] = GetParam();
    // Language 1, 2 or 3 picks the captions before the window opens.
    common::selectLanguage(langue);
    if (mode == 1) dialogs.answer(GlbBase, ui::vbOK);
    statistiques& w = ouvre(mode);
    // Expects no fault from `layoutFaults`, so every caption shows whole.
    EXPECT_EQ(uitest::layoutFaults(&w), QStringList());
}

// Three languages by modes 1 and 25 make six cases, named by language then mode.
INSTANTIATE_TEST_SUITE_P(Languages, StatisticsLayout,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(1, 25)),
                         [](const auto& info) {
                             return testsupport::languageName(std::get<0>(info.param)) + "Mode" +
                                    std::to_string(std::get<1>(info.param));
                         });

} // namespace VELLORA_TEST_FILE
