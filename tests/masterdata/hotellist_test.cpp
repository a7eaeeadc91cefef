/*
 * Checks the hotel list HotelSS as the hub of the hotel windows. Each key, button and double click
 * is tested for the editor or search window it opens, with which mode and key, and for the status
 * line it sets; the list must read its rows again afterwards. Other cases cover capitalising names
 * on leaving a box, picking a free key when another connection took one, refusing once every
 * 16-bit key is used, and reporting a hotel deleted meanwhile. The fixture's ok() is the single
 * path through the editor's Ok: it answers the expected message and checks that every answer was
 * used and the editor closed.
 */
#include "hotels.h"
#include "support/casename.h"
#include "support/maintexts.h"

#include "common/editor.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "masterdata/hoteled.h"
#include "masterdata/hotelre.h"
#include "masterdata/hotelss.h"
#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

class HotelList : public HotelWindows {
protected:
    void SetUp() override {
        HotelWindows::SetUp();
        // The list orders hotels by residence, so row order differs from key order.
        GlbRequeteHotel = QStringLiteral("Select * From Hotel order by residence");
    }
    // What an action opened, closed at once without saving: "HotelED mode key", "HotelRE", or
    // "" when nothing opened.
    static QString opened(const std::function<void()>& action) {
        return ouvertPar(
            action,
            {{"HotelED",
              [] { return QStringLiteral("HotelED %1 %2").arg(GlbModeHotel).arg(GlbCleHotel); }},
             {"HotelRE", [] { return QStringLiteral("HotelRE"); }}},
            "HotelSS");
    }
    // The editor's Ok, its message answered when it says `message`.
    void ok(HotelED& editeur, const char* message = nullptr) {
        // Queued before the click so the editor's message is answered without blocking; the unused
        // check then fails if the message never appeared.
        if (message) dialogs.answer(QString::fromUtf8(message), ui::vbOK);
        click(editeur.Ok);
        EXPECT_TRUE(dialogs.unused().isEmpty());
        EXPECT_EQ(ui::loadedForm(QStringLiteral("HotelED")), nullptr);
    }

    testsupport::MainTexts status;
};

// Vide means no hotels; Entete means two hotels with the current row left on the header row 0;
// Deuxieme means the current row is moved to row 2.
enum class Etat { Vide, Entete, Deuxieme };

// One action: its state, a label for failure output, the action itself, and the expected opened
// text and status line.
struct HotelAction {
    Etat etat;
    const char* nom;
    std::function<void(HotelSS&)> faire;
    const char* ouvert;
    const char* statut;
};

// Keys go to the grid, which is where the list handles them.
void touche(HotelSS& l, Qt::Key k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(l.Grid1, k, m);
}

// Hotels 3 "Alpina" and 5 "Bellevue" listed by residence: row 1 is key 3, row 2 key 5.
TEST_F(HotelList, EachKeyButtonAndDoubleClickActsOnTheRowItNames) {
    // These factories turn a key, a HotelSS button or a ListeMaitre button into an action on the
    // shown list.
    const auto f = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return [k, m](HotelSS& l) { touche(l, k, m); };
    };
    const auto bouton = [](ui::CommandButton* HotelSS::*b) {
        return [b](HotelSS& l) { click(l.*b); };
    };
    const auto parent = [](ui::CommandButton* common::ListeMaitre::*b) {
        return [b](HotelSS& l) { click(l.*b); };
    };
    // Double-clicks the centre of column 1 in the current row, inside the grid's viewport.
    const auto double_ = [](HotelSS& l) {
        ui::FlexGrid& g = *l.Grid1;
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {},
                           g.visualRect(g.model()->index(g.Row(), 1)).center());
    };
    using L = common::ListeMaitre;
    // On the empty list only adding and searching open anything, and adding carries key 1. On row
    // 0 the first hotel, key 3, is acted on, and on row 2 it is key 5. F3 on row 2 carries key 5,
    // while Insert on row 0 carries 1. Held modifiers do not change what a key does, and buttons
    // set no status text.
    const HotelAction cases[] = {
        {Etat::Vide, "F2", f(Qt::Key_F2), "", ""},
        {Etat::Vide, "Enter", f(Qt::Key_Return), "", ""},
        {Etat::Vide, "Delete", f(Qt::Key_Delete), "", ""},
        {Etat::Vide, "F4", f(Qt::Key_F4), "", ""},
        {Etat::Vide, "F3", f(Qt::Key_F3), "HotelED 1 1", "Fonction d'ajout"},
        {Etat::Vide, "F5", f(Qt::Key_F5), "HotelRE", "Fonction de recherche"},
        {Etat::Vide, "Editer", parent(&L::Editer), "", ""},
        {Etat::Vide, "Del", parent(&L::Del), "", ""},
        {Etat::Vide, "Add", parent(&L::Add), "HotelED 1 1", ""},
        {Etat::Vide, "Find", parent(&L::Find), "HotelRE", ""},
        {Etat::Entete, "F2", f(Qt::Key_F2), "HotelED 0 3", "Fonction d'édition"},
        {Etat::Entete, "Enter", f(Qt::Key_Return), "HotelED 0 3", "Fonction d'édition"},
        {Etat::Entete, "Delete", f(Qt::Key_Delete), "HotelED 2 3", "Fonction de suppression"},
        {Etat::Entete, "F4", f(Qt::Key_F4), "HotelED 2 3", "Fonction de suppression"},
        {Etat::Entete, "Insert", f(Qt::Key_Insert), "HotelED 1 1", "Fonction d'ajout"},
        {Etat::Entete, "Editer", parent(&L::Editer), "HotelED 0 3", ""},
        {Etat::Entete, "Del", parent(&L::Del), "HotelED 2 3", ""},
        {Etat::Entete, "F6", f(Qt::Key_F6), "", ""},
        {Etat::Entete, "Printing", bouton(&HotelSS::Printing), "", ""},
        {Etat::Deuxieme, "F2", f(Qt::Key_F2), "HotelED 0 5", "Fonction d'édition"},
        {Etat::Deuxieme, "Shift+F2", f(Qt::Key_F2, Qt::ShiftModifier), "HotelED 0 5",
         "Fonction d'édition"},
        {Etat::Deuxieme, "Enter", f(Qt::Key_Return), "HotelED 0 5", "Fonction d'édition"},
        {Etat::Deuxieme, "DoubleClick", double_, "HotelED 0 5", "Fonction d'édition"},
        {Etat::Deuxieme, "Ctrl+Delete", f(Qt::Key_Delete, Qt::ControlModifier), "HotelED 2 5",
         "Fonction de suppression"},
        {Etat::Deuxieme, "F3", f(Qt::Key_F3), "HotelED 1 5", "Fonction d'ajout"},
        {Etat::Deuxieme, "Editer", parent(&L::Editer), "HotelED 0 5", ""},
        {Etat::Deuxieme, "Del", parent(&L::Del), "HotelED 2 5", ""},
        {Etat::Deuxieme, "Alt+F5", f(Qt::Key_F5, Qt::AltModifier), "HotelRE",
         "Fonction de recherche"},
    };
    for (const HotelAction& c : cases) {
        // The state is added to the label, so a failure names the case.
        const std::string nom = c.nom + std::string(c.etat == Etat::Vide     ? " empty"
                                                    : c.etat == Etat::Entete ? " header"
                                                                             : " row 2");
        // Inserted once, at the first non-empty case, with 5 before 3 so key order and residence
        // order differ; both hotels stay for the later cases.
        if (c.etat != Etat::Vide && hotels().isEmpty()) {
            hotel(5, "Bellevue");
            hotel(3, "Alpina");
        }
        status.status.clear();
        HotelSS& liste = uitest::shown<HotelSS>();
        ASSERT_EQ(liste.Grid1->Rows(), c.etat == Etat::Vide ? 1 : 3) << nom;
        // Entete leaves the current row on the header, row 0; Deuxieme moves it to Bellevue at row
        // 2.
        liste.Grid1->setRow(c.etat == Etat::Deuxieme ? 2 : 0);
        EXPECT_EQ(opened([&] { c.faire(liste); }), QString::fromUtf8(c.ouvert)) << nom;
        EXPECT_EQ(status.status, QString::fromUtf8(c.statut)) << nom;
        // Whatever the window did, the list was read again: the header row and the two hotels.
        EXPECT_EQ(liste.Grid1->Rows(), c.etat == Etat::Vide ? 1 : 3) << nom;
        // Unloaded so the next case starts with a freshly shown list.
        liste.Unload();
    }
    // Every editor the cases opened was closed without saving, so both hotels are unchanged.
    EXPECT_EQ(hotels(), (QStringList{"3|Alpina||False", "5|Bellevue||False"}));
    HotelSS& liste = uitest::shown<HotelSS>();
    press(liste.Grid1, Qt::Key_Escape);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("HotelSS")), nullptr);
}

TEST_F(HotelList, TheNamesTakeCapitalsOnLeavingTheirBoxesOnly) {
    GlbModeHotel = common::ModeAjout;
    HotelED& editeur = uitest::shown<HotelED>();
    editeur.Text1->setFocus();
    // Typed through the keyboard while the box has focus; the Tab that leaves it triggers the
    // capitalising, which keeps "et" in lower case.
    QTest::keyClicks(editeur.Text1, QStringLiteral("chalet des pins et sapins"));
    QTest::keyClick(editeur.Text1, Qt::Key_Tab);
    // Text2 keeps its lower-case letters.
    QTest::keyClicks(editeur.Text2, QStringLiteral("027 aa"));
    editeur.Text6->setFocus();
    // Text6 gets focus by setFocus rather than by Tab, yet leaving it by Tab still capitalises,
    // including the letter after the hyphen.
    QTest::keyClicks(editeur.Text6, QStringLiteral("saint-etienne"));
    QTest::keyClick(editeur.Text6, Qt::Key_Tab);
    EXPECT_EQ(editeur.Text1->Text(), QStringLiteral("Chalet Des Pins et Sapins"));
    EXPECT_EQ(editeur.Text2->Text(), QStringLiteral("027 aa"));
    EXPECT_EQ(editeur.Text6->Text(), QStringLiteral("Saint-Etienne"));
    ok(editeur);
    // In the empty table the hotel gets key 1.
    EXPECT_EQ(hotels(), QStringList{"1|Chalet Des Pins et Sapins|Saint-Etienne|False"});
}

TEST_F(HotelList, AKeyTakenMeanwhileIsPassedOverAndAFullTableWritesNothing) {
    hotel(2, "Eden");
    GlbModeHotel = common::ModeAjout;
    HotelED& editeur = uitest::shown<HotelED>();
    // Key 2 was taken before the editor opened, and key 1 is taken while it is open.
    editeur.Text1->setText(QStringLiteral("Alpina"));
    // Another workstation adds key 1 while the editor is open.
    {
        // Opened on the database file directly, not through common::mainDatabase().
        db::Recordset autre =
            db::Database::open(sys::toLinuxPath(GlbBase))->openRecordset(QStringLiteral("Hotel"));
        autre.addNew();
        autre["Cle"] = 1;
        autre["Residence"] = QStringLiteral("Mont Blanc");
        autre.update();
    }
    ok(editeur);
    // Keys 1 and 2 are both taken at save time, so the editor moves on to 3.
    EXPECT_EQ(GlbCleHotel, 3);
    EXPECT_EQ(hotels(), (QStringList{"1|Mont Blanc||False", "2|Eden||False", "3|Alpina||False"}));

    {
        const auto base = common::mainDatabase();
        // All 32764 inserts go into one transaction and are committed together.
        db::Transaction transaction(*base);
        db::Recordset rows = base->openRecordset(QStringLiteral("Hotel"));
        // Keys 4 to 32767, added to the used 1 to 3, fill every positive 16-bit key: 3 + 32764 =
        // 32767 rows.
        for (int cle = 4; cle <= 32767; ++cle) {
            rows.addNew();
            rows["Cle"] = cle;
            rows["Residence"] = QStringLiteral("H");
            rows.update();
        }
        transaction.commit();
    }
    HotelED& plein = uitest::shown<HotelED>();
    plein.Text1->setText(QStringLiteral("De trop"));
    // With no key left the editor shows this message and writes nothing, so the count stays at
    // 32767.
    ok(plein, "toutes les clés d'hôtel jusqu'à 32767 sont prises");
    EXPECT_EQ(common::mainDatabase()
                  ->openRecordset(QStringLiteral("Select count(*) from Hotel"))
                  .value(0)
                  .toInt(),
              32767);
}

TEST_F(HotelList, AHotelDeletedElsewhereIsToldAndNothingIsWritten) {
    hotel(1, "Alpina");
    // Both modes that need the stored hotel are tried.
    for (const qint16 mode : {common::ModeModification, common::ModeSuppression}) {
        GlbModeHotel = mode;
        GlbCleHotel = 1;
        GlbRequeteHotel = QStringLiteral("avant");
        HotelED& editeur = uitest::shown<HotelED>();
        // The hotel is removed after the editor has loaded it.
        common::mainDatabase()->openRecordset(QStringLiteral("Select * from Hotel")).remove();
        ok(editeur, "Un autre poste a supprimé l'hôtel Alpina");
        EXPECT_EQ(hotels(), QStringList());
        // The query keeps its marker, so nothing was saved.
        EXPECT_EQ(GlbRequeteHotel, QStringLiteral("avant"));
        // Re-added so that the second mode finds the hotel when its editor opens.
        hotel(1, "Alpina");
    }
}

// The three windows in each language (1 French, 2 German, 3 English).
class HotelScreens : public HotelList, public ::testing::WithParamInterface<qint16> {};

TEST_P(HotelScreens, TheListTheEditorAndTheSearchShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    hotel(1, "Hôtel Bellevue");
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    HotelSS& liste = uitest::shown<HotelSS>();
    EXPECT_EQ(uitest::layoutFaults(&liste), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&liste, QStringLiteral("HotelSS") + suffix);
    liste.Unload();
    GlbModeHotel = common::ModeModification;
    GlbCleHotel = 1;
    HotelED& editeur = uitest::shown<HotelED>();
    // The editor's title is the same in all three languages.
    EXPECT_EQ(editeur.windowTitle(), QStringLiteral("Hotel"));
    EXPECT_EQ(uitest::layoutFaults(&editeur), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&editeur, QStringLiteral("HotelED") + suffix);
    editeur.Unload();
    HotelRE& recherche = uitest::shown<HotelRE>();
    // Three clicks put the search in its range state, the one that uses Text105, so the layout is
    // checked in that state.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(recherche.Picture3, Qt::LeftButton);
    EXPECT_EQ(uitest::layoutFaults(&recherche), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&recherche, QStringLiteral("HotelRE") + suffix);
    recherche.Unload();
}

INSTANTIATE_TEST_SUITE_P(Languages, HotelScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
