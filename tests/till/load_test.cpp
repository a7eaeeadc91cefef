/*
 * Loads the till window after the installed-till setup and checks what the load produces. This
 * covers the two date lists and the hidden date, captions and title lists in each language, and
 * the till number in the window caption. It also covers the shop's button captions, the parallel
 * department and payment lists when base fields are null, and the default payment type. Last come
 * the layout and screenshot in each language, the tab order and the focus colour. Settings such as
 * the language, GlbNumCaisse and GlbNumTypePaiement are set before till() or ui::form<Caisse>()
 * loads the window, because the tests expect them to be read at load.
 */
#include "support/casename.h"
#include "till.h"

#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

class Load : public tilltest::Installed {};

TEST_F(Load, DateListsEndTenDaysAfterTodayAndShowToday) {
    Caisse& till = this->till();
    // 46 entries: the 35 days before today, today at index 35, and the 10 days after.
    const QStringList deposit = entries(*till.ComboDateAcompte);
    ASSERT_EQ(deposit.size(), 46);
    EXPECT_EQ(deposit.first(), QStringLiteral("30.01.2024"));
    EXPECT_EQ(deposit.last(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(till.ComboDateAcompte->Text(), QStringLiteral("05.03.2024"));
    // 221 entries: the 210 days before today, today at index 210, and the 10 days after.
    const QStringList cashIn = entries(*till.ComboDateEncaissement);
    ASSERT_EQ(cashIn.size(), 221);
    EXPECT_EQ(cashIn.first(), QStringLiteral("08.08.2023"));
    EXPECT_EQ(cashIn.last(), QStringLiteral("15.03.2024"));
    EXPECT_EQ(till.ComboDateEncaissement->Text(), QStringLiteral("05.03.2024"));
    EXPECT_EQ(till.TextDate->Text(), QStringLiteral("05.03.2024"));
    // Choosing entry 3 of the cash-in list rewrites the hidden date field with that day.
    till.ComboDateEncaissement->setListIndex(3);
    EXPECT_EQ(till.TextDate->Text(), QStringLiteral("11.08.2023"));
    EXPECT_EQ(till.FlagFacture->text(), QStringLiteral("0"));
    EXPECT_EQ(till.Label32->text(), QString());
    EXPECT_TRUE(till.Command2->isVisible());
}

// The captions, title lists and window caption in each language (1 French, 2 German,
// 3 English).
struct LanguageCase {
    // Selected before the window loads; it also names the test instance.
    qint16 language;
    // Expected for both ComboTitre and ComboFacTitre.
    QStringList titles;
    const char* name;
    const char* payment;
    const char* save;
    const char* caption;
};

class Languages : public Load, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(Languages, CaptionsAndTitleLists) {
    const LanguageCase& c = GetParam();
    // The language is selected and applied before till() loads the window, so the loaded captions
    // are in that language; the callback given to AppliqueLangue does nothing.
    common::selectLanguage(c.language);
    AppliqueLangue([](const QString&, const QString&) {});
    Caisse& till = this->till();
    EXPECT_EQ(entries(*till.ComboTitre), c.titles);
    EXPECT_EQ(entries(*till.ComboFacTitre), c.titles);
    EXPECT_EQ(till.Label18->text(), QString::fromUtf8(c.name));
    EXPECT_EQ(till.Label1->text(), QString::fromUtf8(c.payment));
    EXPECT_EQ(till.Command2->text(), QString::fromUtf8(c.save));
    // The label of the currency total names the currency.
    EXPECT_EQ(till.Label22->text(), QStringLiteral("Devise0"));
    // The caption is the case's text, then 7, then nineteen spaces.
    EXPECT_EQ(till.windowTitle(),
              QString::fromUtf8(c.caption) + QStringLiteral("7") + QString(19, u' '));
}

INSTANTIATE_TEST_SUITE_P(
    Till, Languages,
    ::testing::Values(LanguageCase{1,
                                   {" ", "Famille", "Madame", "Mademoiselle", "Monsieur"},
                                   "Nom F4",
                                   "Type paiement",
                                   "&Enregistrer",
                                   "05.03.2024 14.30.00 Caisse : 1 Stock :"},
                      // Without a German or English text the French one shows.
                      LanguageCase{2,
                                   {" ", "Familie", "Frau", "Herr", "Mademoiselle"},
                                   "Name F4",
                                   "Art der Bezahlung",
                                   "&Speichern",
                                   "05.03.2024 14.30.00 Kasse : 1 Lager :"},
                      LanguageCase{3,
                                   {" ", "Family", "Madam", "Mademoiselle", "Mister"},
                                   "Name F4",
                                   "Paiement meth.",
                                   "&Save",
                                   "05.03.2024 14.30.00 Cashier : 1 Stock :"}),
    [](const auto& info) { return testsupport::languageName(info.param.language); });

// The till number as the settings hold it, and the caption's part for it.
struct TillNumberCase {
    const char* name;
    const char* setting;
    const char* shown;
};

class TillNumber : public Load, public ::testing::WithParamInterface<TillNumberCase> {};

TEST_P(TillNumber, ShowsInTheCaptionAsANumber) {
    // Set before the window loads; the caption shows the number read from the start of the
    // setting.
    GlbNumCaisse = QLatin1String(GetParam().setting);
    Caisse& till = this->till();
    EXPECT_TRUE(till.windowTitle().contains(
        QStringLiteral("Caisse :") + QLatin1String(GetParam().shown) + QStringLiteral(" Stock :")))
        << till.windowTitle().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Till, TillNumber,
    ::testing::Values(TillNumberCase{"a number", "3", " 3"},
                      TillNumberCase{"a number followed by text", "12 caisse", " 12"},
                      TillNumberCase{"empty", "", " 0"}, TillNumberCase{"a word", "deux", " 0"},
                      TillNumberCase{"negative", "-2", "-2"}),
    testsupport::CaseNames());

// The shop's own captions of the record and credit buttons need two characters.
TEST_F(Load, ShopCaptionsOfTheButtons) {
    // Empty and one-character settings fall back to the default captions; &Ok, which has more than
    // one character, is used for both buttons.
    for (const auto& [setting, save, credit] :
         {std::tuple{"", "&Enregistrer", "Fiche de &Credit"},
          std::tuple{"X", "&Enregistrer", "Fiche de &Credit"}, std::tuple{"&Ok", "&Ok", "&Ok"}}) {
        GlbCaisseEnregistrer = QLatin1String(setting);
        GlbCaisseCredit = QLatin1String(setting);
        Caisse& till = ui::form<Caisse>();
        EXPECT_EQ(till.Command2->text(), QLatin1String(save)) << setting;
        EXPECT_EQ(till.Command4->text(), QLatin1String(credit)) << setting;
        // Unloading makes the next pass load a new window, which reads the next settings.
        till.Unload();
    }
}

TEST_F(Load, NullFieldsKeepTheParallelListsAligned) {
    // Departments and payment types each with one null field, added after the two of each that the
    // installed base already holds.
    rayon(QVariant(), 8, 2);
    rayon(QStringLiteral("Fartage"), QVariant(), QVariant());
    paiement(QVariant(), 1.5);
    paiement(QStringLiteral("Bon"), QVariant());
    Caisse& till = this->till();
    // A null field shows as an empty entry in its own list, so the lists stay aligned. Entry 2 is
    // the nameless department at 8.00 of type 2, and entry 3 is Fartage with nothing beside it.
    EXPECT_EQ(
        entries(*till.ListeRubrique),
        (QStringList{"Ski service", QString::fromUtf8("Location journalière"), "", "Fartage"}));
    EXPECT_EQ(entries(*till.RubriquePrix), (QStringList{"12.50", "0.00", "8.00", ""}));
    EXPECT_EQ(entries(*till.RubriqueType), (QStringList{"1", "3", "2", ""}));
    // The payments follow the same rule: entry 2 has no name and a 1.50 surcharge, and entry 3 is
    // Bon with no surcharge.
    EXPECT_EQ(entries(*till.TypePaiement), (QStringList{"Comptant", "Carte", "", "Bon"}));
    EXPECT_EQ(entries(*till.FraisCaisse), (QStringList{"0.00", "3.00", "1.50", ""}));
}

// The default payment type by its number in the list.
struct DefaultPaymentCase {
    const char* name;
    qint16 number;
    const char* payment;
    const char* percent;
};

class DefaultPayment : public Load, public ::testing::WithParamInterface<DefaultPaymentCase> {};

TEST_P(DefaultPayment, ByItsNumber) {
    // Set before loading; it counts from 0 in the payment list.
    GlbNumTypePaiement = GetParam().number;
    Caisse& till = this->till();
    EXPECT_EQ(till.TypePaiement->Text(), QLatin1String(GetParam().payment));
    EXPECT_EQ(till.LabelPourcent->text(), QLatin1String(GetParam().percent));
    EXPECT_EQ(till.LabelFraisCaisse->text(), QStringLiteral("0.00"));
}

// Number 1 picks the second payment, Carte, with its 3.00 percent. Numbers outside the list leave
// both fields empty, and the cash surcharge shows 0.00 in every case.
INSTANTIATE_TEST_SUITE_P(Till, DefaultPayment,
                         ::testing::Values(DefaultPaymentCase{"the first", 0, "Comptant", "0.00"},
                                           DefaultPaymentCase{"the second with its surcharge", 1,
                                                              "Carte", "3.00"},
                                           DefaultPaymentCase{"beyond the list", 2, "", ""},
                                           DefaultPaymentCase{"negative", -1, "", ""}),
                         testsupport::CaseNames());

// The window in each language, with a sale line and every caption whole.
class Screens : public Load, public ::testing::WithParamInterface<qint16> {};

TEST_P(Screens, TheTillShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    Caisse& till = this->till();
    // A sample line for the width check; the date, description and buyer lists get one entry each,
    // so the screenshot shows all four lists filled.
    const QString line = QStringLiteral("01 Ski service            12.50  10    11.25");
    till.DetailArticle->AddItem(line);
    till.LstDate->AddItem(QStringLiteral("05.03.2024"));
    till.ListDesc->AddItem(QStringLiteral("Rossignol, Hero"));
    till.ListAcheteur->AddItem(QStringLiteral("Bonvin Pierre-A"));
    EXPECT_EQ(till.DetailArticle->font().family(), till.LstDate->font().family());
    // The line list needs a fixed-pitch font because its text is laid out in columns, and the date
    // list uses the same family.
    EXPECT_TRUE(QFontInfo(till.DetailArticle->font()).fixedPitch());
    // The viewport must fit the whole sample line without scrolling sideways.
    EXPECT_GE(till.DetailArticle->viewport()->width(),
              QFontMetrics(till.DetailArticle->font()).horizontalAdvance(line));
    // An empty list from layoutFaults means the check found nothing; the picture is saved under
    // Caisse- followed by the language number.
    EXPECT_EQ(uitest::layoutFaults(&till), QStringList());
    uitest::pictureOf(&till, QStringLiteral("Caisse-%1").arg(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Till, Screens, ::testing::Values(1, 2, 3), testsupport::LanguageNames());

// The slip's print-out, greyed while invoicing is not there, takes no focus.
TEST_F(Load, TabFollowsTheWindowAsItReads) {
    Caisse& till = this->till();
    // Starting from the title combo, tabChain lists the object names the focus visits in turn.
    till.ComboTitre->setFocus();
    EXPECT_EQ(uitest::tabChain(), (QStringList{"ComboTitre",
                                               "Text1",
                                               "Text2",
                                               "Text3",
                                               "TxtAdresse2",
                                               "TxtAdresse3",
                                               "Text4",
                                               "Text5",
                                               "Text6",
                                               "Text7",
                                               "Combo1",
                                               "NumCarteCredit",
                                               "TxtDateEcheance",
                                               "TextRabais",
                                               "TextCAClient",
                                               "Command8",
                                               "Element",
                                               "ListeRubrique",
                                               "Montant",
                                               "Rabais",
                                               "Encaisse",
                                               "TextAcheteur",
                                               "ComboDateEncaissement",
                                               "DetailArticle",
                                               "CheckDevise(0)",
                                               "TypePaiement",
                                               "MontantRecu",
                                               "TextAcompte",
                                               "ComboDateAcompte",
                                               "NbreImpression",
                                               "DateDerniereImpression",
                                               "Command2",
                                               "Command1",
                                               "Command4",
                                               "Command5",
                                               "Command6",
                                               "Command10",
                                               "Command11"}));
}

TEST_F(Load, NoControlTurnsCyanOnFocus) {
    Caisse& till = this->till();
    for (QWidget* control : std::initializer_list<QWidget*>{till.Element, till.Montant, till.Text1,
                                                            till.TextAcompte}) {
        control->setFocus();
        // Processing events lets the focus-in handling run before the colour is read.
        QCoreApplication::processEvents();
        // Each of the four controls is taken as a ui::Control to read its back colour.
        EXPECT_NE(dynamic_cast<ui::Control*>(control)->BackColor(), ui::focusColour())
            << control->objectName().toStdString();
    }
}

} // namespace
