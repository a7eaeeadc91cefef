/*
 * Exercises the hotel search HotelRE, the editor HotelED and the list HotelSS through the
 * HotelWindows fixture. The search turns its boxes into the query kept in GlbRequeteHotel. The
 * editor saves according to GlbModeHotel and GlbCleHotel and rewrites that query. The list shows
 * whatever the query selects.
 */
#include "hotels.h"

#include "common/editor.h"
#include "masterdata/hoteled.h"
#include "masterdata/hotelre.h"
#include "masterdata/hotelss.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

TEST_F(HotelWindows, TheSearchBuildsTheListQuery) {
    // Each case gives the name and postcode boxes, the clicks on Picture3 that choose how the
    // postcodes combine, and the expected query, or null when no criterion is given.
    const struct {
        const char *nom, *npa, *npa2;
        int clicsNpa;
        const char* requete;
    } cases[] = {
        {"Bel", "", "", 0,
         "Select * From Hotel where  Residence BETWEEN \"Bem\"  AND \"Bek\"  order by residence"},
        {"", "1950", "", 1, "Select * From Hotel where  Npa > \"1950\"  order by residence"},
        {"B\"x", "1950", "3900", 3,
         "Select * From Hotel where  Residence BETWEEN \"B\"\"y\"  AND \"B\"\"w\"  AND Npa "
         "BETWEEN \"1950\"  AND \"3900\"  order by residence"},
        {"", "1950", "", 3, nullptr}, // a range without its second bound is no criterion
        {"", "", "", 0, nullptr},
    };
    for (const auto& c : cases) {
        // A marker value, so each case shows exactly what the search wrote.
        GlbRequeteHotel = QStringLiteral("avant");
        HotelRE& search = uitest::shown<HotelRE>();
        search.Text1->setText(QString::fromUtf8(c.nom));
        search.Text5->setText(QString::fromUtf8(c.npa));
        search.Text105->setText(QString::fromUtf8(c.npa2));
        // One click makes Npa a lower bound (">"); three make it a range with Text105, as the
        // expected queries show.
        for (int i = 0; i < c.clicsNpa; ++i)
            QTest::mouseClick(search.Picture3, Qt::LeftButton);
        // Trace: "Bel" gives BETWEEN "Bem" AND "Bek", its last letter moved up and down by one; a
        // quote in the name is doubled in both bounds.
        if (c.requete) {
            search.RechercherHotel();
            EXPECT_EQ(GlbRequeteHotel, QString::fromUtf8(c.requete)) << c.nom;
            EXPECT_EQ(ui::loadedForm(QStringLiteral("HotelRE")), nullptr);
        } else {
            // Without a criterion the search shows "Aucunes", falls back to the whole table and
            // stays open.
            dialogs.answer(QStringLiteral("Aucunes"), ui::vbOK);
            search.RechercherHotel();
            EXPECT_TRUE(dialogs.unused().isEmpty());
            EXPECT_EQ(GlbRequeteHotel, QStringLiteral("Select * From Hotel"));
            EXPECT_NE(ui::loadedForm(QStringLiteral("HotelRE")), nullptr);
            search.Unload();
        }
    }
}

TEST_F(HotelWindows, TheEditorAddsChangesAndDeletes) {
    hotel(1, "Alpina");
    hotel(2, "Bellevue");
    hotel(4, "Eden");
    GlbModeHotel = common::ModeAjout;
    HotelED& ajout = uitest::shown<HotelED>();
    ajout.Text1->setText(QStringLiteral("Les Mélèzes"));
    ajout.Text6->setText(QStringLiteral("Zinal"));
    ajout.CheckMontantNull->setValue(1);
    click(ajout.Ok);
    // Keys 1, 2 and 4 are taken, so the new hotel gets the first free key, 3.
    EXPECT_EQ(GlbCleHotel, 3);
    // After a save the list query selects only the saved hotel.
    EXPECT_EQ(GlbRequeteHotel, QStringLiteral(" select * from Hotel where  Cle = 3"));

    GlbModeHotel = common::ModeModification;
    GlbCleHotel = 2;
    HotelED& change = uitest::shown<HotelED>();
    EXPECT_EQ(change.Text1->Text(), QStringLiteral("Bellevue"));
    change.Text6->setText(QStringLiteral("Sion"));
    click(change.Ok);
    EXPECT_EQ(GlbRequeteHotel, QStringLiteral(" select * from Hotel where  Cle = 2"));

    GlbModeHotel = common::ModeSuppression;
    GlbCleHotel = 1;
    click(uitest::shown<HotelED>().Ok);
    // Deleting leaves the query as the last save set it.
    EXPECT_EQ(GlbRequeteHotel, QStringLiteral(" select * from Hotel where  Cle = 2"));
    // Each entry is the key, the residence, the Text6 value, and True where CheckMontantNull was
    // checked.
    EXPECT_EQ(hotels(),
              (QStringList{"2|Bellevue|Sion|False", "3|Les Mélèzes|Zinal|True", "4|Eden||False"}));
}

TEST_F(HotelWindows, TheListShowsTheQueryAndOpensFromTheMainWindow) {
    hotel(1, "Alpina");
    hotel(2, "Bellevue");
    ASSERT_TRUE(openers().HotelSS);
    GlbRequeteHotel = QStringLiteral("Select * From Hotel order by residence");
    HotelSS& liste = uitest::shown<HotelSS>();
    // The grid has a header row plus two hotels, in five columns.
    EXPECT_EQ(liste.Grid1->Rows(), 3);
    EXPECT_EQ(liste.Grid1->Cols(), 5);
    EXPECT_EQ(liste.Grid1->TextMatrix(0, 1), QStringLiteral("Résidence"));
    EXPECT_EQ(liste.Grid1->TextMatrix(2, 1), QStringLiteral("Bellevue"));
    // Showing the list sets the key to the first listed hotel.
    EXPECT_EQ(GlbCleHotel, 1);
    liste.Unload();
    GlbRequeteHotel.clear();
    // An empty query leaves only the header row.
    EXPECT_EQ(uitest::shown<HotelSS>().Grid1->Rows(), 1);
}

} // namespace VELLORA_TEST_FILE
