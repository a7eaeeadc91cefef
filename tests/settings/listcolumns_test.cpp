/*
 * Checks for the department list, the payment-type list and the cash float list that each grid
 * column shows the field its header names. For each list a row with a distinct value in every
 * field is written to its table, the list is opened, and verifieColonnes compares each column's
 * cells with those values in the expected format.
 */
#include "common/language.h"
#include "settings/fondcaisse.h"
#include "settings/rayons.h"
#include "settings/registration.h"
#include "support/casename.h"
#include "support/listcolumns.h"
#include "support/rows.h"
#include "support/window.h"

namespace VELLORA_TEST_FILE {

using testsupport::ColonneVue;
using testsupport::Forme;

class Lists : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerSettingsOpeners();
    }
};

// Each list shows under each header the field named there, for a row whose every field holds
// a value of its own.
TEST_F(Lists, EveryListShowsUnderEachHeaderItsField) {
    const struct {
        const char* nom;
        const char* table;
        testsupport::Champs champs; // written in place of distinct values
        std::function<ui::FlexGrid*()> ouvre;
        std::vector<ColonneVue> colonnes;
    } listes[] = {
        {"Rayons",
         "Rayon",
         {},
         [] {
             // GlbParametreAppel picks the table the Rayons window shows: 1 for Rayon here, 2 for
             // TypePaiement below.
             GlbParametreAppel = 1;
             return uitest::shown<Rayons>().Grid1;
         },
         {{0, "", "Cle"},
          {1, "Rayons", "Rayons"},
          {2, "Montant", "MontantDefaut", Forme::Montant}}},
        {"Rayons",
         "TypePaiement",
         {},
         [] {
             GlbParametreAppel = 2;
             return uitest::shown<Rayons>().Grid1;
         },
         {{0, "", "Cle"},
          {1, "Type de paiement", "TypePaiement"},
          {2, "Pourcent", "Pourcent", Forme::Montant}}},
        {"FondCaisseSS",
         "FondCaisse",
         {{"DateFond", QDateTime(testsupport::testNow().date(), QTime())}, {"NumCaisse", 1}},
         [this] {
             dialogs.type(common::resourceText(589), QStringLiteral("1"));
             return uitest::shown<FondCaisseSS>().Grid1;
         },
         {{0, "DateFond", "DateFond", Forme::Jour},
          {1, "Retire", "Retire"},
          {2, "Restant", "Restant"},
          {3, "NumCaisse", "NumCaisse"}}},
    };
    for (const auto& liste : listes) {
        SCOPED_TRACE(liste.table);
        const QVariantMap valeurs =
            testsupport::rangeeDistincte(QLatin1String(liste.table), liste.champs);
        testsupport::verifieColonnes(*liste.ouvre(), valeurs, liste.colonnes);
        // The list is unloaded by name before the next one, since Rayons opens twice.
        ui::loadedForm(QLatin1String(liste.nom))->Unload();
    }
}

} // namespace VELLORA_TEST_FILE
