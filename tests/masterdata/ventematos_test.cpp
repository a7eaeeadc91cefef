/*
 * Tests the sale window VenteMatos. Each entry of number, price, date and remark goes into four
 * parallel lists. The archive button moves every article row of each listed number from the
 * article table to the archive, with the sale price, date and remark set, and keeps in the lists
 * only the numbers it could not find. The fixture inserts four rows, two of them sharing number 8.
 * One test makes writes to both database files fail, and the last test measures this window and
 * the archive chooser in each language.
 */
#include "masterdata.h"

#include "masterdata/selectarchive.h"
#include "masterdata/ventematos.h"
#include "support/casename.h"
#include "support/layoutcheck.h"
#include "support/writefailures.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

class VenteMatosWindow : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // Article 7 has most fields set so they can be seen to arrive intact, 8 has two rows of
        // different types that one entry sells, and 9 is never sold.
        article({{"NumArticle", "7"},
                 {"Type", "SKI"},
                 {"marque", "Head"},
                 {"Grandeur", 170},
                 {"ValAchat", 300.5},
                 {"Montantrap", 480.25},
                 {"EtatArticle", "Actif"},
                 {"MultiCategorie", "BC"},
                 {"PrixLocSaisFrs", 99},
                 {"MiseEnService", QDate(2023, 12, 1)}});
        article({{"NumArticle", "8"}, {"Type", "SKI"}, {"Couleur", "Rouge"}});
        article({{"NumArticle", "8"}, {"Type", "SNOWBOARD"}, {"Couleur", "Bleu"}});
        article({{"NumArticle", "9"}, {"Type", "SKI"}});
    }

    // One entry typed as the clerk does: the fields, then Enter in the remark.
    static void entree(VenteMatos& window, const QString& numero, const QString& prix,
                       const QString& remarque) {
        type(window.NumeroText, numero);
        type(window.PrixText, prix);
        // Enter in the remark box adds the entry, so focus moves there first.
        window.RemarquesText->setFocus();
        type(window.RemarquesText, remarque + u'\r');
    }

    static QStringList liste(const ui::ListBox& list) {
        QStringList entries;
        for (int i = 0; i < list.ListCount(); ++i)
            entries << list.List(i);
        return entries;
    }
};

TEST_F(VenteMatosWindow, MovesEveryRowOfEachNumberAndKeepsTheUnknownOnes) {
    VenteMatos& window = uitest::shown<VenteMatos>();
    EXPECT_EQ(window.DateText->Text(), QStringLiteral("05.03.2024"));
    entree(window, "7", "12,50", "Vendu a Paul");
    // After an entry the number box is cleared and focused for the next one.
    EXPECT_TRUE(window.NumeroText->hasFocus());
    EXPECT_EQ(window.NumeroText->text(), QString());
    EXPECT_EQ(window.DateText->Text(), QStringLiteral("05.03.2024")); // kept for the next one
    window.DateText->setText(QStringLiteral("01.02.2024"));
    // In the archive " 1 250" shows as 1250, and the earlier "12,50" as 12.
    entree(window, "8", " 1 250", "Lot");
    entree(window, "7", "99", "Encore");    // moved by the first entry already
    entree(window, "X\"1", "3.5", "Perdu"); // no such article: kept
    EXPECT_EQ(liste(*window.List4),
              (QStringList{"05.03.2024", "01.02.2024", "01.02.2024", "01.02.2024"}));

    // The one unknown number is reported, and the window stays open with only that entry in its
    // lists.
    dialogs.answer(QStringLiteral("X\"1"), ui::vbOK);
    click(window.Command1);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_TRUE(window.isLoaded());
    EXPECT_EQ(liste(*window.List1), QStringList{"X\"1"});
    EXPECT_EQ(liste(*window.List2), QStringList{"3.5"});
    EXPECT_EQ(liste(*window.List4), QStringList{"01.02.2024"});
    EXPECT_EQ(liste(*window.List3), QStringList{"Perdu"});

    // Both rows of 8 and the row of 7 have left the article table.
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"9"});
    // Archived rows keep their article fields, empty where unset, and gain the price, date and
    // remark.
    EXPECT_EQ(articles({"NumArticle", "Type", "marque", "Grandeur", "Couleur", "ValAchat",
                        "Montantrap", "EtatArticle", "MiseEnService", "MultiCategorie",
                        "PrixLocSaisFrs", "VentePrix", "VenteDate", "VenteRemarques"},
                       *archive()),
              (QStringList{"7|SKI|Head|170||300.5|480.25|Actif|01.12.2023|||12|05.03.2024|"
                           "Vendu a Paul",
                           "8|SKI|||Rouge|||||||1250|01.02.2024|Lot",
                           "8|SNOWBOARD|||Bleu|||||||1250|01.02.2024|Lot"}));

    // The unknown article sold after all: the list moves and the window closes.
    article({{"NumArticle", "X\"1"}});
    QCoreApplication::processEvents(); // the first press done
    click(window.Command1);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("VenteMatos")), nullptr);
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"9"});
    // The last archived row is X"1 with its price of 3.5.
    EXPECT_EQ(articles({"NumArticle", "VentePrix"}, *archive()).last(), QStringLiteral("X\"1|3.5"));
}

TEST_F(VenteMatosWindow, KeysAddRemoveAndCloseOnlyWhereTheyBelong) {
    VenteMatos& window = uitest::shown<VenteMatos>();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("Numéro"));
    EXPECT_EQ(window.Command1->text(), QStringLiteral("&Archivage article F5"));

    // Archiving with empty lists reports and puts focus in the remark box.
    dialogs.answer(QStringLiteral("Ne peut archiver"), ui::vbOK);
    click(window.Command1);
    EXPECT_TRUE(window.RemarquesText->hasFocus());

    // An impossible date refuses the entry and leaves the boxes filled.
    window.DateText->setText(QStringLiteral("31.02.2024"));
    dialogs.answer(QStringLiteral("format de la date est incorrect"), ui::vbOK);
    entree(window, "7", "10", "A");
    EXPECT_EQ(window.List1->ListCount(), 0);
    EXPECT_EQ(window.NumeroText->text(), QStringLiteral("7")); // the fields keep their text
    window.NumeroText->clear();
    window.PrixText->clear();
    window.RemarquesText->clear();
    window.DateText->setText(QStringLiteral("04.03.2024"));
    entree(window, "7", "10", "A");
    entree(window, "8", "20", "B");
    entree(window, "9", "30", "C");

    // Delete with no entry selected only reports; with index 1 selected it removes that entry from
    // all four lists.
    dialogs.answer(QStringLiteral("Aucune ligne"), ui::vbOK);
    press(window.List1, Qt::Key_Delete);
    window.List1->setListIndex(1);
    press(window.List1, Qt::Key_Delete);
    EXPECT_EQ(liste(*window.List1), (QStringList{"7", "9"}));
    EXPECT_EQ(liste(*window.List2), (QStringList{"10", "30"}));
    EXPECT_EQ(liste(*window.List3), (QStringList{"A", "C"}));
    EXPECT_EQ(liste(*window.List4).size(), 2);

    // Esc closes from the four boxes only.
    for (QWidget* ailleurs :
         std::initializer_list<QWidget*>{window.List1, window.List3, window.Command1})
        press(ailleurs, Qt::Key_Escape);
    // Esc in the lists or on the button leaves the window open.
    EXPECT_TRUE(window.isLoaded());
    press(window.DateText, Qt::Key_Escape);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("VenteMatos")), nullptr);
    // Closing archives nothing, so all four rows remain.
    EXPECT_EQ(articles({"NumArticle"}).size(), 4); // nothing archived
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

TEST_F(VenteMatosWindow, AFailedMoveLeavesBothFilesAndTheList) {
    // The scenario runs with writes to the article file and the archive file made to fail, and the
    // second lambda checks the window afterwards; the count returned is checked below.
    const int writes = testsupport::failEachWrite(
        {sys::toLinuxPath(GlbBase), sys::toLinuxPath(GlbBaseDonneearticle)},
        {sys::toLinuxPath(GlbBase), sys::toLinuxPath(GlbBaseDonneearticle)},
        [&] {
            // Each run starts with no form loaded.
            ui::resetForms();
            // Every write-failure dialog is answered OK.
            dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
            VenteMatos& window = uitest::shown<VenteMatos>();
            entree(window, "8", "20", "B");
            entree(window, "7", "10", "A");
            click(window.Command1);
        },
        [&] {
            auto* window = dynamic_cast<VenteMatos*>(ui::loadedForm(QStringLiteral("VenteMatos")));
            ASSERT_NE(window, nullptr);
            // The lists still hold both entries in the order typed.
            EXPECT_EQ(liste(*window->List1), (QStringList{"8", "7"}));
        });
    EXPECT_GE(writes, 6); // three rows added, three deleted
    EXPECT_EQ(articles({"NumArticle"}), QStringList{"9"});
}

// Both windows in each language (1 French, 2 German, 3 English).
class ArticleToolsScreens : public Editor, public ::testing::WithParamInterface<qint16> {};

TEST_P(ArticleToolsScreens, TheSaleAndTheArchiveChooserShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    // The sale window is unloaded before the chooser is shown.
    VenteMatos& vente = uitest::shown<VenteMatos>();
    EXPECT_EQ(uitest::layoutFaults(&vente), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&vente, QStringLiteral("VenteMatos") + suffix);
    vente.Unload();
    SelectArchive& choix = uitest::shown<SelectArchive>();
    EXPECT_EQ(uitest::layoutFaults(&choix), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&choix, QStringLiteral("SelectArchive") + suffix);
}

INSTANTIATE_TEST_SUITE_P(Languages, ArticleToolsScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
