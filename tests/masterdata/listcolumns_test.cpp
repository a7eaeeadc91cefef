/*
 * Checks that each master-data list window shows, under each column header, the field that header
 * names. For each list a row with a distinct value in every field is written to its table, the
 * window's global query is pointed at that row's key, the window is opened, its grid is compared
 * column by column with the written values, and the window is unloaded before the next list. The
 * lists run one after another in a single case, so each must leave no window loaded for the next.
 */
#include "masterdata.h"
#include "support/casename.h"
#include "support/listcolumns.h"

#include "masterdata/articless.h"
#include "masterdata/categoriess.h"
#include "masterdata/clientss.h"
#include "masterdata/employess.h"
#include "masterdata/hotelss.h"
#include "masterdata/tarifss.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;
using testsupport::ColonneVue;
using testsupport::Forme;

// Builds a one-row query by key, with the table name put in as given: ("Hotel", 5) gives "Select *
// from Hotel where Cle = 5".
QString requete(const char* table, qint32 cle) {
    return QStringLiteral("Select * from %1 where Cle = %2").arg(QLatin1String(table)).arg(cle);
}

// Each list shows under each header the field named there, for a row whose every field holds
// a value of its own.
TEST_F(Editor, EveryListShowsUnderEachHeaderItsField) {
    // Set once before the loop, so every list below opens with this global at 0.
    GlbTarifAssurance = 0;
    // Each entry gives the form name (also used to unload it), its table, fields forced instead of
    // distinct values (Tarif's CatAssurance to false), a lambda that aims the window's global
    // query at one key, the opener returning its grid, and the expected columns as index, header,
    // field and optional format. Tarif's query lambda does nothing, so TarifSS lists with its own
    // query. Its columns 6 to 33 are not listed and carry no expectation here.
    const struct {
        const char* nom;
        const char* table;
        Champs champs;                           // written in place of distinct values
        std::function<void(qint32 cle)> requete; // lists the row of that key
        std::function<ui::FlexGrid*()> ouvre;
        std::vector<ColonneVue> colonnes;
    } listes[] = {
        {"HotelSS",
         "Hotel",
         {},
         [](qint32 cle) { GlbRequeteHotel = requete("Hotel", cle); },
         [] { return uitest::shown<HotelSS>().Grid1; },
         {{0, "Cle", "Cle"},
          {1, "Résidence", "Residence"},
          {2, "Téléphone", "Telephone"},
          {3, "Npa", "Npa"},
          {4, "Localité", "Localite"}}},
        {"ClientSS",
         "Client",
         {},
         [](qint32 cle) { GlbRequeteClient = requete("Client", cle); },
         [] { return uitest::shown<ClientSS>().Grid1; },
         {{0, "Cle", "Cle"},
          {1, "Nom", "Nom"},
          {2, "Prénom", "Prenom"},
          {3, "Adresse", "Adresse"},
          {4, "Npa", "Npa"},
          {5, "Localite", "Localite"},
          {6, "Ident.", "Identite"}}},
        {"TarifSS",
         "Tarif",
         {{"CatAssurance", false}},
         [](qint32) {},
         [] { return uitest::shown<TarifSS>().Grid1; },
         {{0, "", "Cle"},
          {1, "Nom de la catégorie", "NomCat"},
          {2, "Catégorie de prix", "CategoriePrix"},
          {3, "1/2 jour", "0jour"},
          {4, "1 jour", "1jour"},
          {5, "2 jours", "2jours"},
          {34, "31 jours", "31jours"}}},
        {"CategorieSS",
         "Categorie",
         {},
         [](qint32 cle) { GlbRequeteCategorie = requete("Categorie", cle); },
         [] { return uitest::shown<CategorieSS>().Grid1; },
         {{0, "", "Cle"},
          {1, "Nom", "Nom"},
          {2, "Rabais", "Rabais", Forme::Montant},
          {3, "Escompte", "Escompte", Forme::Montant}}},
        {"EmployeSS",
         "Employe",
         {},
         [](qint32 cle) { GlbRequeteEmploye = requete("Employe", cle); },
         [] { return uitest::shown<EmployeSS>().Grid1; },
         {{0, "Cle", "Cle"}, {1, "Nom", "Nom"}, {2, "Prénom", "Prenom"}}},
        {"ArticleSS",
         "Article",
         {},
         [](qint32 cle) { GlbRequeteArticle = requete("Article", cle); },
         [] { return uitest::shown<ArticleSS>().Grid1; },
         {{0, "Cle", "Cle"},
          {1, "Numéro", "NumArticle"},
          {2, "Type", "Type"},
          {3, "Marque", "Marque"},
          {4, "Modèle", "Modele"},
          {5, "Grandeur", "Grandeur"},
          {6, "Couleur", "Couleur"},
          {7, "Catégorie prix", "CatPrix"},
          {8, "NumSerie", "NumSerie"},
          {9, "Fixation", "Fixation"},
          {10, "ValAchat", "ValAchat"},
          {11, "ValVente", "ValVente"},
          {12, "JoursLoc", "JoursLoc"},
          {13, "Montantrap", "Montantrap"}}},
    };
    for (const auto& liste : listes) {
        // Tags every failure in this pass with the list's name, since all lists share one case.
        SCOPED_TRACE(liste.nom);
        const QVariantMap valeurs =
            testsupport::rangeeDistincte(QLatin1String(liste.table), liste.champs);
        // The key of the row just written is read back from its values and handed to the list's
        // query lambda, before the window opens.
        liste.requete(valeurs.value(QStringLiteral("Cle")).toInt());
        testsupport::verifieColonnes(*liste.ouvre(), valeurs, liste.colonnes);
        // Unloaded by name so the next pass starts with no list window loaded.
        ui::loadedForm(QLatin1String(liste.nom))->Unload();
    }
}

} // namespace VELLORA_TEST_FILE
