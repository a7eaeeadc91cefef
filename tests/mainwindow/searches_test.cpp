#include "common/globals.h"
#include "common/settings.h"
#include "courses/recherchecours.h"
#include "invoicing/facturation.h"
#include "masterdata/articlere.h"
#include "masterdata/categoriere.h"
#include "masterdata/clientre.h"
#include "masterdata/hotelre.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "rentallists/rechloc.h"
#include "rentallists/reservationlist.h"
#include "support/rows.h"
#include "support/window.h"
#include "till/recherchepret.h"

#include <functional>
#include <memory>

namespace VELLORA_TEST_FILE {

using testsupport::Champs;

std::shared_ptr<db::Database> fichier(const QString& chemin) {
    return db::Database::open(sys::toLinuxPath(chemin));
}

// Every search of the program, each on its own database made by the schema code, with values a
// clerk may type: what it finds, or the message that refuses the value.
class HostileSearch : public testsupport::WindowTest {
protected:
    // The rows of `requete` on `base`, each as its field `champ`.
    static QStringList trouves(db::Database& base, const QString& requete, const char* champ) {
        QStringList valeurs;
        for (db::Recordset r = base.openRecordset(requete); !r.eof(); r.moveNext())
            valeurs << r[QLatin1String(champ)].text();
        return valeurs;
    }

    static void ajoute(db::Database& base, const QString& table, const Champs& champs) {
        db::Recordset r = base.openRecordset(table);
        r.addNew();
        for (const auto& [champ, valeur] : champs)
            r[QLatin1String(champ)] = valeur;
        r.update();
    }

    static void vide(db::Database& base, const QString& table) {
        for (db::Recordset r = base.openRecordset(table); !r.eof(); r.moveNext())
            r.remove();
    }
};

// A name search: the table and field it searches, how many characters its box takes, and the
// query it leaves for a typed text.
struct RechercheNom {
    const char* nom;
    std::function<std::shared_ptr<db::Database>()> base;
    const char* table;
    const char* champ;
    int largeur;
    Champs autres; // the other fields a row needs to be listed
    std::function<QString(const QString&)> requete;
    bool etoile = false; // a typed "*" is the search's documented wildcard
    // The field the result shows, which holds the text too, where the result does not show
    // the searched one.
    const char* montre = nullptr;
};

// Texts that broke queries or went unfound: quotes, wildcards, brackets, NUL, a text longer than
// any box, other scripts, a character outside the basic plane, digits and punctuation last.
const QString Hostiles[] = {
    QStringLiteral("O\"Neil"), QStringLiteral("l'Été"),
    QStringLiteral("*"),       QStringLiteral("D?pont"),
    QStringLiteral("#12#"),    QStringLiteral("[Müller]"),
    QStringLiteral("100%_x"),  QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
    QString(300, u'x'),        QStringLiteral("Иванов Пётр"),
    QStringLiteral("Team 😀"),  QStringLiteral("Dupuiz"),
    QStringLiteral("Room 9"),  QStringLiteral("\\"),
};

// Sorts below every hostile text and begins like none of them.
const QString Leurre = QStringLiteral("0 Leurre");

TEST_F(HostileSearch, EveryNameSearchFindsTheNameTypedInFullAndNothingElse) {
    const auto principale = [] { return common::mainDatabase(); };
    const RechercheNom recherches[] = {
        {"article number",
         principale,
         "Article",
         "NumArticle",
         15,
         {},
         [](const QString& v) {
             ArticleRE& f = uitest::shown<ArticleRE>();
             f.Text1->setText(v);
             f.RechercherArticle();
             return GlbRequeteArticle;
         }},
        {"client name",
         principale,
         "Client",
         "Nom",
         25,
         {},
         [](const QString& v) {
             ClientRE& f = uitest::shown<ClientRE>();
             f.Text1->setText(v);
             f.RechercherClient();
             return GlbRequeteClient;
         }},
        {"client first name",
         principale,
         "Client",
         "Prenom",
         25,
         {},
         [](const QString& v) {
             ClientRE& f = uitest::shown<ClientRE>();
             f.Text2->setText(v);
             f.RechercherClient();
             return GlbRequeteClient;
         }},
        {"hotel",
         principale,
         "Hotel",
         "Residence",
         25,
         {},
         [](const QString& v) {
             HotelRE& f = uitest::shown<HotelRE>();
             f.Text1->setText(v);
             f.RechercherHotel();
             return GlbRequeteHotel;
         }},
        {"course pupil",
         principale,
         "FichesCours",
         "Nom",
         30,
         {},
         [](const QString& v) {
             return courses::requeteRechercheCours({v, {}, {}, {}, false});
         }},
        {"rental name",
         principale,
         "Location",
         "Nom",
         25,
         {{"TypeLoc", true}},
         [](const QString& v) {
             GlbTypeLoc = 1;
             RECHLOC& f = uitest::shown<RECHLOC>();
             f.Text1->setText(v);
             f.Command1->click();
             return GlbRequeteLocation;
         }},
        {"reservation name",
         [] { return fichier(GlbBaseDonneeRes); },
         "ResArticle",
         "Nom",
         150,
         {},
         [](const QString& v) { return *rentallists::requeteRecherche({}, {}, v); }},
        {"reservation article",
         [] { return fichier(GlbBaseDonneeRes); },
         "ResArticle",
         "Article1",
         15,
         {},
         [](const QString& v) { return *rentallists::requeteRecherche(v, {}, {}); }},
        {"credit name",
         [] { return fichier(GlbBasePret); },
         "PretClient",
         "Nom",
         25,
         {{"Actif", true}, {"TotalFrs", 10.0}, {"TotalAcompte", 0.0}},
         [](const QString& v) {
             return till::requeteRecherchePret({v, {}, {}, {}});
         },
         true},
        {"credit address",
         [] { return fichier(GlbBasePret); },
         "PretClient",
         "Adresse",
         25,
         {{"Actif", true}, {"TotalFrs", 10.0}, {"TotalAcompte", 0.0}},
         [](const QString& v) {
             return till::requeteRecherchePret({{}, v, {}, {}});
         },
         false,
         "Nom"},
        {"debtor",
         [] { return fichier(GlbBaseDonneeFacture); },
         "Debiteur",
         "Nom",
         50,
         {},
         [](const QString& v) {
             Facturation& f = ui::form<Facturation>();
             f.Text1->setText(v);
             const QString requete = f.DefinitSql();
             f.Unload();
             return requete;
         }},
    };
    for (const RechercheNom& r : recherches) {
        const std::shared_ptr<db::Database> base = r.base();
        for (const QString& hostile : Hostiles) {
            const QString valeur = hostile.left(r.largeur);
            SCOPED_TRACE(std::string(r.nom) + ": " + valeur.toStdString());
            vide(*base, QLatin1String(r.table));
            for (const QString& texte : {valeur, Leurre}) {
                Champs champs = r.autres;
                champs.emplace_back(r.champ, texte);
                if (r.montre) champs.emplace_back(r.montre, texte.left(25));
                ajoute(*base, QLatin1String(r.table), champs);
            }
            const QString requete = r.requete(valeur);
            QStringList attendus{valeur};
            if (r.etoile && valeur.contains(u'*')) attendus << Leurre;
            QStringList obtenus;
            try {
                obtenus = trouves(*base, requete, r.montre ? r.montre : r.champ);
            } catch (const basic::Error& e) {
                ADD_FAILURE() << requete.toStdString() << ": " << e.description().toStdString();
            }
            obtenus.sort();
            attendus.sort();
            EXPECT_EQ(obtenus, attendus) << requete.toStdString();
        }
    }
}

// A number search: the query it leaves for a typed number, or the message that refused it.
struct RechercheNombre {
    const char* nom;
    const char* libelle; // the box's caption, which the refusal names
    std::function<QString(const QString&)> requete;
    std::function<std::shared_ptr<db::Database>()> base;
    // The values refused; the others give a query that runs.
    QStringList refuses;
};

TEST_F(HostileSearch, ANumberIsWrittenFromItsValueOrRefusedNamingItsBox) {
    const QString grand = "1" + QString(308, u'0');
    const QString petit = "0." + QString(300, u'0') + "1";
    const QStringList valeurs{"1d5", "1e308", grand,  petit, "99999", "-40000",
                              "abc", "12",    " 12 ", "1.5", "&H10"};
    const auto principale = [] { return common::mainDatabase(); };
    const RechercheNombre recherches[] = {
        // Typed in full or refused, within a Double field.
        {"article yield",
         "Montant rapp.",
         [](const QString& v) {
             ArticleRE& f = uitest::shown<ArticleRE>();
             f.MaskedMontantrap->setText(v);
             f.RechercherArticle();
             if (ui::loadedForm("ArticleRE")) f.Unload();
             return GlbRequeteArticle;
         },
         principale,
         {"1d5", "1e308", "abc", "&H10"}},
        {"category discount",
         "Rabais",
         [](const QString& v) {
             CategorieRE& f = uitest::shown<CategorieRE>();
             f.MaskedRabais->setText(v);
             f.RechercherCategorie();
             if (ui::loadedForm("CategorieRE")) f.Unload();
             return GlbRequeteCategorie;
         },
         principale,
         {"1d5", "1e308", "abc", "&H10"}},
        // The leading number of the text, within an Integer field.
        {"credit print count",
         "Nbre Impression",
         [](const QString& v) {
             const till::CriteresPret c{{}, {}, {}, v};
             const QString refus = till::refusRecherchePret(c);
             if (!refus.isEmpty()) ui::MsgBox(refus);
             return refus.isEmpty() ? till::requeteRecherchePret(c) : QString();
         },
         [] { return fichier(GlbBasePret); },
         {"1d5", "1e308", grand, "99999", "-40000"}},
        // The leading number of the text, within a Long field.
        {"rental record number",
         "Contrat",
         [](const QString& v) {
             GlbTypeLoc = 1;
             GlbRequeteLocation.clear();
             RECHLOC& f = uitest::shown<RECHLOC>();
             f.TextContrat->setText(v);
             f.Command1->click();
             if (ui::loadedForm("RECHLOC")) f.Unload();
             return GlbRequeteLocation;
         },
         principale,
         {"1e308", grand}},
    };
    for (const RechercheNombre& r : recherches) {
        for (const QString& valeur : valeurs) {
            SCOPED_TRACE(std::string(r.nom) + ": " + valeur.left(20).toStdString());
            const bool refuse = r.refuses.contains(valeur);
            if (refuse) dialogs.answer(QLatin1String(r.libelle), ui::vbOK);
            const QString requete = r.requete(valeur);
            if (refuse) {
                EXPECT_TRUE(dialogs.unused().isEmpty());
                continue;
            }
            ASSERT_FALSE(requete.isEmpty());
            // Written from its value, never as typed.
            for (const char* tape : {"1d5", "abc", "&H"})
                EXPECT_FALSE(requete.contains(QLatin1String(tape))) << requete.toStdString();
            try {
                r.base()->openRecordset(requete);
            } catch (const basic::Error& e) {
                ADD_FAILURE() << requete.toStdString() << ": " << e.description().toStdString();
            }
        }
    }
}

} // namespace VELLORA_TEST_FILE
