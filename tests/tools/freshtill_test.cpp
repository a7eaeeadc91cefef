// A new installation, empty or holding the demo shop, sells in the shop's own money: its till
// opens on the francs at rate 1, with cash without surcharge as the payment type.
#include "common/configuration.h"
#include "common/openers.h"
#include "shop/shop.h"
#include "support/installed.h"
#include "support/startsettings.h"
#include "till/caisse.h"
#include "till/registration.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

struct FreshCase {
    const char* name;
    bool demo;
    const char* paymentType; // the till's payment type and its surcharge
    const char* surcharge;
};

class FreshTill : public testsupport::Installed, public ::testing::WithParamInterface<FreshCase> {};

TEST_P(FreshTill, OpensOnTheShopsCurrencyAndGivesChangeInIt) {
    const FreshCase& c = GetParam();
    if (c.demo) shop::fill(shop::demo(testsupport::testNow().date()));
    testsupport::readStartSettings();
    ChargeConfiguration([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    registerTillOpeners();
    GlbParametreAppel = 0;
    GlbClePret = 0;

    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* till = dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse")));
        ASSERT_NE(till, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(till));
        EXPECT_TRUE(till->CheckDevise[0]->isChecked());
        EXPECT_EQ(till->CheckDevise[0]->text(), QStringLiteral("CHF"));
        EXPECT_EQ(till->Label22->text(), QStringLiteral("CHF"));
        EXPECT_EQ(GlbCoursActuel, 1.0);
        EXPECT_EQ(till->TypePaiement->Text(), QLatin1String(c.paymentType));
        EXPECT_EQ(till->LabelPourcent->text(), QLatin1String(c.surcharge));

        // A department of its own, made on the way as a clerk makes it.
        dialogs.answer(QStringLiteral("Divers: Le rayon n'existe pas"), ui::vbYes)
            .type(QStringLiteral("montant par défaut"), QStringLiteral("0"))
            .type(QStringLiteral("catégorie appartient le rayon"), QStringLiteral("1"));
        till->Element->setText(QStringLiteral("1"));
        till->ListeRubrique->setText(QStringLiteral("Divers"));
        till->Montant->setText(QStringLiteral("15"));
        till->Montant->setFocus();
        QTest::keyClick(till->Montant, Qt::Key_Insert);
        EXPECT_EQ(till->TotalAEncaisser->text(), QStringLiteral("15.00"));
        EXPECT_EQ(till->TotalEuro->text(), QStringLiteral("15.00"));
        till->MontantRecu->setText(QStringLiteral("20"));
        EXPECT_EQ(till->ARendre->text(), QStringLiteral("5.00"));
        seen = true;
        QTest::keyClick(till->focusWidget(), Qt::Key_Escape);
    });
    openers().Caisse();
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Installation, FreshTill,
                         ::testing::Values(FreshCase{"Empty", false, "", ""},
                                           FreshCase{"Demo", true, "Paiement comptant", "0.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
