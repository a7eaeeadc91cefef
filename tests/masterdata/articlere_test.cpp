/*
 * Drives the article search window through its operator pictures, value boxes and keys, and checks
 * the query it leaves in GlbRequeteArticle and whether the window closes. Each row's picture steps
 * through five states on clicks: equal, less, greater, between and not between, and the last two
 * show a second value box. A search with usable rows writes the base query, the conditions in a
 * fixed row order and the ordering, then unloads the window. A search with no usable row, or with
 * a value its row cannot compare, keeps the window open.
 */
#include "masterdata.h"

#include "common/qbe.h"
#include "masterdata/articlere.h"
#include "platform/ui/keys.h"

#include <QFile>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// Every expected query starts with this text, the conditions follow it, and " order by NumArticle"
// closes it.
const QString Base = QStringLiteral("Select * From Article");
// The message the search shows when no row gives a condition; the tests answer and count it by
// this exact text.
const QString SansCondition =
    QStringLiteral("Aucunes sélection n'a été effectuée. La recherche n'est pas permise.");

// Each successful search unloads the window, so tests that search several times call search() once
// per search.
class Search : public Editor {
protected:
    static ArticleRE& search() { return uitest::shown<ArticleRE>(); }
    // The window counts as open while the form registry still holds "ArticleRE"; a successful
    // search or Cancel removes it.
    static bool isOpen() { return ui::loadedForm(QStringLiteral("ArticleRE")) != nullptr; }
    // The operator button clicked until its row is in `etat`.
    static void toState(ui::PictureBox* bouton, int etat) {
        // Each click moves one state on, so from equal an `etat` of 3 gives between and 4 gives
        // not between; clicks add up, and five bring the row back to equal.
        for (int i = 0; i < etat; ++i)
            QTest::mouseClick(bouton, Qt::LeftButton);
    }
    // The picture file of the program folder, as the window shows it.
    static QImage file(const QString& name) {
        // The folder and name are joined with a backslash and converted by sys::toLinuxPath before
        // loading, and the picture is compared as a QImage so two loads of one file compare equal.
        return ui::LoadPicture(sys::toLinuxPath(GlbEmplacementProgramme + u'\\' + name)).toImage();
    }
};

TEST_F(Search, FiveClicksComeBackToEqualAndAHiddenSecondValueCountsAgain) {
    ArticleRE& window = search();
    // One expected look per click: the operator picture and, for the two range states, the picture
    // beside the second value.
    struct Shown {
        const char* operateur;
        const char* seconde; // "" hidden
    };
    // The sixth entry repeats the first: it checks that the fifth click wraps the row back to
    // equal.
    const Shown etats[] = {{"EGAL.BMP", ""},           {"PETIT.BMP", ""},
                           {"GRAND.BMP", ""},          {"PETIT.BMP", "GRAND.BMP"},
                           {"GRAND.BMP", "PETIT.BMP"}, {"EGAL.BMP", ""}};
    for (int clic = 0; clic < 6; ++clic) {
        if (clic > 0) QTest::mouseClick(window.Picture6, Qt::LeftButton);
        const Shown& s = etats[clic];
        // Compared modulo 5, so the counter may grow past 4 as long as its remainder follows the
        // clicks; after five clicks 5 % 5 gives 0, like the first state.
        EXPECT_EQ(GlbOperateur5 % 5, clic % 5);
        EXPECT_EQ(window.Picture6->Picture().toImage(), file(QLatin1String(s.operateur))) << clic;
        // The second value box and its picture show together, and only in the two entries whose
        // second picture is not empty.
        EXPECT_EQ(window.Masked1Grandeur->isVisible(), *s.seconde != 0) << clic;
        EXPECT_EQ(window.Picture106->isVisible(), *s.seconde != 0) << clic;
        if (*s.seconde) {
            EXPECT_EQ(window.Picture106->Picture().toImage(), file(QLatin1String(s.seconde)));
        }
        // Every other row stays equal.
        EXPECT_EQ(window.Picture2->Picture().toImage(), file(QStringLiteral("EGAL.BMP")));
        // Picture6 belongs to the size row, so the number row's second box Text101 stays hidden
        // whatever Picture6 does.
        EXPECT_FALSE(window.Text101->isVisible());
    }

    // A second value typed in BETWEEN, kept through the other states, counts in the next one.
    type(window.MaskedGrandeur, QStringLiteral("150"));
    // From equal, three clicks reach between and show Masked1Grandeur for typing.
    toState(window.Picture6, 3);
    type(window.Masked1Grandeur, QStringLiteral("170"));
    // Two more clicks make five and wrap to equal, hiding the second box without clearing it.
    toState(window.Picture6, 2);
    EXPECT_FALSE(window.Masked1Grandeur->isVisible());
    EXPECT_EQ(window.Masked1Grandeur->ClipText(), QStringLiteral("170"));
    // Three further clicks return to between, where the kept 170 is read again: 150 and 170 give
    // "Grandeur BETWEEN 150  AND 170".
    toState(window.Picture6, 3);
    window.RechercherArticle();
    EXPECT_EQ(GlbRequeteArticle,
              Base + " where  Grandeur BETWEEN 150  AND 170  order by NumArticle");
    EXPECT_FALSE(isOpen());
}

// Rows filled with a state each (a row's operator clicked `etat` times): the query the search
// leaves.
struct QueryCase {
    // Streamed with a failing check to tell the cases apart.
    const char* name;
    // Types the values and clicks the operators on a window just shown.
    std::function<void(ArticleRE&)> fill;
    const char* conditions; // between the base query and the ordering
};

// Conditions follow a fixed row order whatever order the boxes were filled in, and each row joins
// with its own form: the number row in parentheses, the type, brand and model rows with AND, the
// later rows with a lowercase and and wider spaces.
TEST_F(Search, TheFilledRowsJoinInTheirOrderWithTheirOwnForms) {
    const QueryCase cases[] = {
        {"number prefix then type",
         [](ArticleRE& w) {
             w.Text1->setText("12");
             w.text2->setText("SKI");
         },
         " where  (NumArticle like \"12*\") AND Type = \"SKI\" "},
        {"number greater, later",
         [](ArticleRE& w) {
             w.text3->setText("Head");
             w.Text1->setText("12");
             // One click puts the number row in greater than; the brand typed before the number
             // still comes after it in the query.
             toState(w.Picture2, 1);
         },
         " where  (NumArticle > \"12\") AND Marque = \"Head\" "},
        {"number less",
         [](ArticleRE& w) {
             w.Text1->setText("12");
             toState(w.Picture2, 2);
         },
         " where  (NumArticle < \"12\")"},
        {"number between, then model",
         [](ArticleRE& w) {
             w.Text1->setText("100");
             // Between reads Text1 and Text101 together: 100 and 200 give "BETWEEN "100"  AND
             // "200"".
             toState(w.Picture2, 3);
             w.Text101->setText("200");
             w.Text4->setText("Kore 93");
         },
         " where  (NumArticle BETWEEN \"100\"  AND \"200\") AND Modele = \"Kore 93\" "},
        {"type then number not between",
         [](ArticleRE& w) {
             w.Text1->setText("100");
             // Four clicks give not between, whose closing parenthesis follows a blank, unlike
             // between.
             toState(w.Picture2, 4);
             w.Text101->setText("200");
             w.text2->setText("SKI");
         },
         " where  (NumArticle NOT BETWEEN \"100\"  AND \"200\" ) AND Type = \"SKI\" "},
        {"state before yield",
         [](ArticleRE& w) {
             w.MaskedMontantrap->setFocus();
             type(w.MaskedMontantrap, QStringLiteral("250"));
             // Picture10 in state 1 makes the amount row "Montantrap > 250", an unquoted number.
             toState(w.Picture10, 1);
             // From "  Vendu et repris" the query keeps only "Vendu et": neither the leading
             // blanks nor the last word reach it.
             w.ListeEtat->setText(QStringLiteral("  Vendu et repris"));
             w.Text7->setText("A");
         },
         " where  CatPrix = \"A\"  and  EtatArticle = \"Vendu et\"  and  Montantrap > 250 "},
        {"state alone, first", [](ArticleRE& w) { w.ListeEtat->setText(QStringLiteral("Cassé")); },
         " where  EtatArticle = \"Cassé\" "},
        {"size less and dates between",
         [](ArticleRE& w) {
             type(w.MaskedGrandeur, QStringLiteral("160"));
             // Two clicks give less: "Grandeur < 160".
             toState(w.Picture6, 2);
             w.MiseEnServiceDebut->setText("1.1.2020");
             // The dates enter the query as unquoted whole numbers, not as the typed text, and
             // between writes both ends that way.
             toState(w.Picture11, 3);
             w.MiseEnServiceFin->setText("31.12.2023");
         },
         " where  Grandeur < 160  and  MiseEnService BETWEEN  43831  AND  45291 "},
        {"serial and binding after date",
         [](ArticleRE& w) {
             w.MiseEnServiceDebut->setText("05.03.2024");
             w.Text9->setText("Look");
             // Fixation in greater than joins with AND, while the date row after it joins with
             // lowercase and.
             toState(w.Picture9, 1);
             w.Text8->setText("SN1");
         },
         " where  NumSerie = \"SN1\"  AND Fixation > \"Look\"  and  MiseEnService =  45356 "},
        {"empty first boxes and an empty range add nothing",
         [](ArticleRE& w) {
             // The type row in between has only its second value and the brand row in not between
             // only its first; neither range is complete, so only the serial number remains.
             toState(w.Picture3, 3);
             w.text102->setText("ZZZ");
             w.text3->setText("Head");
             toState(w.Picture4, 4);
             w.Text8->setText("SN1");
         },
         " where  NumSerie = \"SN1\" "},
    };
    for (const QueryCase& c : cases) {
        ArticleRE& window = search();
        c.fill(window);
        window.RechercherArticle();
        EXPECT_EQ(GlbRequeteArticle,
                  Base + QString::fromUtf8(c.conditions) + QStringLiteral(" order by NumArticle"))
            << c.name;
        EXPECT_FALSE(isOpen()) << c.name;
    }
}

TEST_F(Search, TheBuyerRowShowsAndSearchesOnlyForTheArchive) {
    // The buyer box and its label show for GlbModeAppel 20 and not for 10, as read when the window
    // opens.
    for (const qint16 appel : {10, 20}) {
        GlbModeAppel = appel;
        ArticleRE& window = search();
        EXPECT_EQ(window.TextAcheteur->isVisible(), appel == 20);
        EXPECT_EQ(window.Label12->isVisible(), appel == 20);
        // Unloaded so the next search() opens the window again under the new mode.
        window.Unload();
    }
    GlbModeAppel = 20;
    ArticleRE& window = search();
    window.Text7->setText("A");
    // A single blank is kept as the buyer value and wrapped in "*", giving like "* *".
    type(window.TextAcheteur, QStringLiteral(" "));
    // F5 from the category box runs the same search as RechercherArticle.
    press(window.Text7, Qt::Key_F5);
    EXPECT_EQ(GlbRequeteArticle,
              Base +
                  " where  CatPrix = \"A\"  and  VenteRemarques like \"* *\"  order by NumArticle");
}

TEST_F(Search, WithoutConditionTheClerkIsToldAndCancelLeavesTheBaseQuery) {
    // A previous query, to see whether the refused search and Cancel overwrite it.
    GlbRequeteArticle = QStringLiteral("Select * From Article where Type = \"SKI\"");
    dialogs.answerEvery(SansCondition, ui::vbOK);
    ArticleRE& window = search();
    // A range without its second value, and a second value without its first.
    window.Text1->setText("12");
    // Three clicks set between on the number row without filling Text101, so the range is
    // incomplete.
    toState(window.Picture2, 3);
    // The type row in between gets only its second value below, which gives no condition either.
    toState(window.Picture3, 3);
    window.text102->setText("SKI");
    click(window.Ok);
    EXPECT_EQ(dialogs.count(SansCondition), 1);
    EXPECT_TRUE(isOpen());
    // The refused search has already replaced the previous query with the bare base query, and the
    // window stays for correction.
    EXPECT_EQ(GlbRequeteArticle, Base);
    // F5 from Text1 repeats the search and so the message.
    press(window.Text1, Qt::Key_F5);
    EXPECT_EQ(dialogs.count(SansCondition), 2);
    click(window.Cancel);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(GlbRequeteArticle, Base);

    // Cancel before any search leaves the query as it was.
    GlbRequeteArticle = QStringLiteral("Select * From Article where Type = \"SKI\"");
    ArticleRE& again = search();
    again.Text1->setText("12");
    click(again.Cancel);
    EXPECT_EQ(GlbRequeteArticle, QStringLiteral("Select * From Article where Type = \"SKI\""));
}

TEST_F(Search, TypedQuotesAndWildcardsKeepTheQueryWhole) {
    article({{"NumArticle", "1A27"}, {"marque", "O\"Neil"}});
    article({{"NumArticle", "1B27"}, {"marque", "Head"}});
    article({{"NumArticle", "2A27"}, {"marque", "O\"Neil"}});
    // Runs the current GlbRequeteArticle against the main database and collects NumArticle in
    // query order, so each query is also checked against real rows.
    const auto numbers = [] {
        QStringList found;
        for (db::Recordset r = common::mainDatabase()->openRecordset(GlbRequeteArticle); !r.eof();
             r.moveNext())
            found << r["NumArticle"].text();
        return found;
    };

    // Added after the lambda; the lambda reads the table when called, so this row counts.
    article({{"NumArticle", "1?27"}, {"marque", "Head"}});
    // A typed "?" is a question mark: only the "*" the search adds is a pattern.
    ArticleRE& window = search();
    window.Text1->setText("1?2");
    window.RechercherArticle();
    // The typed "1?2" becomes "1[?]2*", which matches "1?27" but neither "1A27" nor "1B27".
    EXPECT_EQ(GlbRequeteArticle, Base + " where  (NumArticle like \"1[?]2*\") order by NumArticle");
    EXPECT_EQ(numbers(), (QStringList{"1?27"}));

    ArticleRE& quote = search();
    quote.text3->setText("O\"Neil");
    quote.RechercherArticle();
    // A typed quote is doubled inside the quoted value, so O"Neil matches both rows of that brand.
    EXPECT_EQ(GlbRequeteArticle, Base + " where  Marque = \"O\"\"Neil\"  order by NumArticle");
    EXPECT_EQ(numbers(), (QStringList{"1A27", "2A27"}));
}

TEST_F(Search, AValueItsRowCannotCompareIsRefusedAndTheFormStays) {
    // Each case pairs a fill with the text the refusal message must contain.
    const std::pair<std::function<void(ArticleRE&)>, const char*> cases[] = {
        {[](ArticleRE& w) { w.MiseEnServiceDebut->setText("31.02.2024"); }, "31.02.2024"},
        {[](ArticleRE& w) {
             w.MiseEnServiceDebut->setText("01.01.2024");
             toState(w.Picture11, 4);
             w.MiseEnServiceFin->setText("hier");
         },
         "hier"},
        {[](ArticleRE& w) {
             w.MaskedMontantrap->setFocus();
             type(w.MaskedMontantrap, QStringLiteral("12abc"));
         },
         "12abc"},
    };
    for (const auto& [fill, valeur] : cases) {
        // "avant" marks an untouched query.
        GlbRequeteArticle = QStringLiteral("avant");
        dialogs.answer(QLatin1String(valeur), ui::vbOK);
        ArticleRE& window = search();
        // Text1 gives a valid condition, so the refusal comes from the bad value and not from a
        // missing condition.
        window.Text1->setText("12");
        fill(window);
        window.RechercherArticle();
        EXPECT_TRUE(dialogs.wasShown(QLatin1String(valeur))) << valeur;
        EXPECT_TRUE(isOpen()) << valeur;
        EXPECT_EQ(GlbRequeteArticle, QStringLiteral("avant")) << valeur;
        // The refused window is still loaded, so it is unloaded before the next case.
        window.Unload();
    }
    // Every registered answer was used, so each expected message did appear.
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(Search, FiveAndEscapeWorkOnlyFromTheListedBoxes) {
    ArticleRE& window = search();
    window.Text1->setText("12");
    // The size box, the end date and the OK button do not react: F5 neither searches nor does
    // Escape close from them.
    for (QWidget* muet : std::initializer_list<QWidget*>{window.MaskedGrandeur,
                                                         window.MiseEnServiceFin, window.Ok}) {
        press(muet, Qt::Key_F5);
        press(muet, Qt::Key_Escape);
        EXPECT_TRUE(isOpen()) << muet->objectName().toStdString();
    }
    // Still an empty string: none of those keys searched.
    EXPECT_EQ(GlbRequeteArticle, QString());
    press(window.MiseEnServiceDebut, Qt::Key_Escape);
    EXPECT_FALSE(isOpen());

    ArticleRE& again = search();
    again.Text1->setText("12");
    // F5 from the serial number box searches and closes.
    press(again.Text8, Qt::Key_F5);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(GlbRequeteArticle, Base + " where  (NumArticle like \"12*\") order by NumArticle");
}

TEST_F(Search, TheModelBoxListsTheBrandsModelsAtEachFocusAndAloneTurnsCyan) {
    article({{"NumArticle", "1"}, {"marque", "Head"}, {"Modele", "Kore"}});
    article({{"NumArticle", "2"}, {"marque", "Head"}, {"Modele", "KORE"}});
    article({{"NumArticle", "3"}, {"marque", "Head"}, {"Modele", "Kore"}});
    article({{"NumArticle", "4"}, {"marque", "Atomic"}, {"Modele", "Bent"}});
    // An article of the brand without a model adds no item.
    article({{"NumArticle", "5"}, {"marque", "Head"}});
    // The archive's models are not offered, in archive mode neither.
    article({{"NumArticle", "6"}, {"marque", "Head"}, {"Modele", "Rally"}}, *archive());
    GlbModeAppel = 20;
    ArticleRE& window = search();
    const auto liste = [&] {
        QStringList items;
        for (int i = 0; i < window.Text4->ListCount(); ++i)
            items << window.Text4->List(i);
        return items;
    };
    window.Text4->setFocus();
    // With no brand typed the model list is empty.
    EXPECT_EQ(liste(), QStringList());
    window.text3->setText("Head");
    window.Text4->setText("K");
    // Focus leaves and comes back, so the list is read again with the brand now in text3.
    window.Text1->setFocus();
    window.Text4->setFocus();
    EXPECT_EQ(liste().size(), 2);
    // "Kore" appears once though two articles carry it, and "KORE" separately: only identical
    // spellings merge.
    EXPECT_TRUE(liste().contains("Kore") && liste().contains("KORE"));
    // Rereading the list keeps the text already typed.
    EXPECT_EQ(window.Text4->Text(), QStringLiteral("K"));
    window.text3->setText("Atomic");
    window.Text1->setFocus();
    // The model box keeps the focus colour after focus moved to Text1, and Text1 does not take it.
    EXPECT_EQ(window.Text4->BackColor(), ui::focusColour());
    EXPECT_NE(window.Text1->BackColor(), ui::focusColour());
    window.Text4->setFocus();
    // The next focus reads the list again for the new brand.
    EXPECT_EQ(liste(), QStringList{"Bent"});
}

TEST_F(Search, TypeAndBrandListsComeFromTheirFilesOrStayEmpty) {
    ArticleRE& window = search();
    EXPECT_EQ(window.text2->List(0), QStringLiteral("SKI"));
    // The second value boxes get the same items as the first boxes of their rows.
    EXPECT_EQ(window.text102->ListCount(), window.text2->ListCount());
    EXPECT_EQ(window.text3->List(0), QStringLiteral("Atomic"));
    EXPECT_EQ(window.text103->ListCount(), window.text3->ListCount());
    EXPECT_EQ(window.ListeEtat->List(2), QStringLiteral("Cassé"));
    window.Unload();

    // Without the files, and without the pictures, the window opens all the same.
    for (const char* fichier : {"type.dat", "marques.dat", "EGAL.BMP"})
        ASSERT_TRUE(QFile::remove(
            sys::toLinuxPath(GlbEmplacementProgramme + u'\\' + QLatin1String(fichier))));
    // Removing type.dat and marques.dat empties the type and brand lists, and removing EGAL.BMP
    // leaves the equal state without a picture.
    ArticleRE& bare = search();
    EXPECT_EQ(bare.text2->ListCount(), 0);
    EXPECT_EQ(bare.text103->ListCount(), 0);
    EXPECT_TRUE(bare.Picture2->Picture().isNull());
    QTest::mouseClick(bare.Picture2, Qt::LeftButton);
    // A click loads the next state's picture, which still exists.
    EXPECT_FALSE(bare.Picture2->Picture().isNull());
}

} // namespace VELLORA_TEST_FILE
