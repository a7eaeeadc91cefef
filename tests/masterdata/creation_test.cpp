/*
 * Checks that typing an unknown article number into a rental line, then answering Yes to the offer
 * to create it, opens the article editor with that number already filled in. Filling in the editor
 * and confirming it writes the article and completes the line. The fixture registers the rental
 * window openers, sets call mode 40 with no article prefix, and adds one tariff row for price
 * category B, the category the editor is given.
 */
#include "masterdata.h"

#include "common/tariff.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/registration.h"

#include <QTimer>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The rental window's offer to create an article it does not know, answered Yes.
class Creation : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        registerRentalOpeners();
        GlbModeAppel = 40;
        GlbPrefixeArticle.clear();
        // The single tariff row gives category B the prices 10, 20 and 30 in the day columns 0 to
        // 2.
        db::Recordset tarif = common::mainDatabase()->openRecordset(QStringLiteral("Tarif"));
        tarif.addNew();
        tarif["CategoriePrix"] = QStringLiteral("B");
        for (int jours = 0; jours < 3; ++jours)
            tarif[common::colonneJours(jours)] = 10 * (jours + 1);
        tarif.update();
    }
};

TEST_F(Creation, AnArticleCreatedFromARentalLineFillsTheLine) {
    GlbModeLocation = 1;
    GlbTypeLoc = 0;
    Location& location = uitest::shown<Location>();
    location.Grid1->setFocus();
    location.Grid1->setTextMatrix(0, rental::ColJours, QStringLiteral("2"));
    location.Grid1->setCol(rental::ColArticle);

    dialogs.answer(QStringLiteral("n'existe pas"), ui::vbYes)
        .answer(QStringLiteral("Article ajouté"), ui::vbOK);
    bool vu = false;
    // The editor opens while type() is still running, so its boxes are filled from a zero-delay
    // timer that fires inside the event loop that opening enters; vu proves the callback ran.
    QTimer::singleShot(0, [&] {
        auto* editeur = dynamic_cast<ArticleED*>(ui::loadedForm(QStringLiteral("ArticleED")));
        ASSERT_NE(editeur, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(editeur));
        EXPECT_EQ(editeur->Text1->Text(), QStringLiteral("N7"));
        EXPECT_FALSE(editeur->Panel3D1->isVisible());
        editeur->Combo1->setText(QStringLiteral("Ski"));
        editeur->Combo2->setText(QStringLiteral("Stöckli"));
        editeur->Text4->setText(QStringLiteral("Laser"));
        editeur->MaskedGrandeur->setText(QStringLiteral("168"));
        editeur->Combo3->setText(QStringLiteral("B"));
        vu = true;
        click(editeur->OK);
    });
    // The carriage return ends the entry of N7 in the article column, which raises the creation
    // offer answered above.
    type(location.Grid1, QStringLiteral("N7\r"));

    EXPECT_TRUE(vu);
    EXPECT_FALSE(isOpen());
    // The call mode set in SetUp must come back unchanged after the editor has opened and closed.
    EXPECT_EQ(GlbModeAppel, 40);
    // The line shows the number, brand, model and size joined in ColMarques, the category, and
    // GlbOui in ColAss.
    EXPECT_EQ(gridRows(*location.Grid1,
                       {rental::ColArticle, rental::ColMarques, rental::ColCat, rental::ColAss})
                  .first(),
              QStringLiteral("N7|Stöckli Laser 168|B|") + GlbOui);
    EXPECT_EQ(articles({"NumArticle", "Type", "CatPrix"}), QStringList{"N7|Ski|B"});
}

} // namespace
