// A new installation, empty or holding the demo shop, sells in the shop's own money: its till
// opens on the francs at rate 1, with cash without surcharge as the payment type. The demo's
// open credit slip opens in the till.
#include "common/configuration.h"
#include "common/globals.h"
#include "common/openers.h"
#include "platform/db/query/translator.h"
#include "platform/sys/paths.h"
#include "shop/shop.h"
#include "support/installed.h"
#include "support/startsettings.h"
#include "support/uitest.h"
#include "till/caisse.h"
#include "till/creditslip.h"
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

// The demo's slip is open, linked to a client of its records, and opens in the till with its
// goods and deposit; its stored totals are those the till computes from its lines.
class DemoSlip : public testsupport::Installed {};

TEST_F(DemoSlip, OpensInTheTillAsItsLinesAddUp) {
    shop::fill(shop::demo(testsupport::testNow().date()));
    testsupport::readStartSettings();
    ChargeConfiguration([](const QString& text) { ADD_FAILURE() << text.toStdString(); });
    db::Recordset slip =
        db::Database::open(sys::toLinuxPath(GlbBasePret))
            ->openRecordset(QStringLiteral("Select Cle, Nom, NumeroClient from PretClient where ") +
                            till::ConditionPretOuvert);
    ASSERT_FALSE(slip.eof());
    GlbClePret = slip.value(0).toInt();
    GlbParametreAppel = 0;
    const QString nom = slip.value(1).toString();
    EXPECT_FALSE(db::Database::open(sys::toLinuxPath(GlbBase))
                     ->openRecordset(QStringLiteral("Select Cle from Location where Nom = ") +
                                     db::quoteText(nom))
                     .eof());

    Caisse& till = uitest::shown<Caisse>();
    EXPECT_EQ(till.ClePret->Text(), QString::number(GlbClePret));
    EXPECT_EQ(till.Text1->Text(), nom);
    EXPECT_EQ(till.TextNumClient->Text(), slip.value(2).toString());
    ASSERT_EQ(till.DetailArticle->ListCount(), 3);
    EXPECT_EQ(till.ListDesc->List(2), QStringLiteral("Acompte"));
    EXPECT_FALSE(till.Commentaire->Text().isEmpty());
    const QStringList stored{till.TotalNet->text(), till.TotalRabais->text(),
                             till.TotalAEncaisser->text(), till.MontantAcompteDirect->text(),
                             till.AcompteResteDu->text()};
    EXPECT_NE(till.AcompteResteDu->text(), QStringLiteral("0.00"));
    till.CalculeTotauxCaisse();
    EXPECT_EQ(
        (QStringList{till.TotalNet->text(), till.TotalRabais->text(), till.TotalAEncaisser->text(),
                     till.MontantAcompteDirect->text(), till.AcompteResteDu->text()}),
        stored);
    till.Unload();
}

} // namespace
