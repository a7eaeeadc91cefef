#include "masterdata.h"
#include "support/casename.h"
#include "support/hostile.h"

#include "common/binding.h"
#include "common/clientcopy.h"
#include "common/clientsearch.h"
#include "common/editor.h"
#include "masterdata/categorieed.h"
#include "masterdata/cliented.h"
#include "masterdata/employeed.h"
#include "masterdata/hoteled.h"
#include "masterdata/tarifed.h"
#include "rental/clientrow.h"
#include "till/clientsave.h"

#include <QAbstractButton>
#include <QFile>
#include <QMouseEvent>

#include <ostream>
#include <type_traits>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The editor loaded and shown in a mode on the row of a key, as its list opens it.
template <class Form, auto& modeGlobal, auto& cleGlobal> ui::Form& ouvre(qint16 mode, qint32 cle) {
    modeGlobal = mode;
    cleGlobal = static_cast<std::remove_cvref_t<decltype(cleGlobal)>>(cle);
    return uitest::shown<Form>();
}

// A master-data editor: how it opens, a row of its table (the key given where the table numbers
// none) and the name the messages give it, a field that another workstation changes and a box
// the clerk changes meanwhile, the boxes an add fills, and the button that saves.
struct Editeur {
    const char* name;
    const char* table;
    ui::Form& (*ouvre)(qint16 mode, qint32 cle);
    Champs ligne;
    const char* nom;
    std::pair<const char*, QVariant> ailleurs;              // field, the other workstation's value
    std::pair<const char*, const char*> clerc;              // box, its field
    std::vector<std::pair<const char*, const char*>> ajout; // box, text
    const char* ok;
};

std::ostream& operator<<(std::ostream& out, const Editeur& e) {
    return out << e.name;
}

const Editeur Editeurs[] = {
    {"Client",
     "Client",
     ouvre<ClientED, GlbModeClient, GlbCleClient>,
     {{"Nom", "Aebi"}, {"Adresse", "Rue 1"}, {"Telephon", "027"}},
     "Aebi",
     {"Adresse", "Rue 2"},
     {"Text6", "Telephon"},
     {{"Text1", "Aebi"}},
     "Ok"},
    {"Hotel",
     "Hotel",
     ouvre<HotelED, GlbModeHotel, GlbCleHotel>,
     {{"Cle", 4}, {"Residence", "Alpina"}, {"Adresse", "Rue 1"}, {"Telephone", "027"}},
     "Alpina",
     {"Adresse", "Rue 2"},
     {"Text2", "Telephone"},
     {{"Text1", "Alpina"}},
     "Ok"},
    {"Category",
     "Categorie",
     ouvre<CategorieED, GlbModeCategorie, GlbCleCategorie>,
     {{"Nom", "Junior"}, {"Complement", "c"}, {"Rabais", 5.0}},
     "Junior",
     {"Rabais", 7.0},
     {"Text2", "Complement"},
     {{"Text1", "Junior"}},
     "Ok"},
    {"Seller",
     "Employe",
     ouvre<EmployeED, GlbModeEmploye, GlbCleEmploye>,
     {{"Nom", "Muster"}, {"Prenom", "Hans"}},
     "Muster",
     {"Nom", "Meier"},
     {"Text2", "Prenom"},
     {{"Text1", "Muster"}},
     "Ok"},
    {"Tariff",
     "Tarif",
     ouvre<TarifED, GlbModeTarif, GlbCleTarif>,
     {{"Cle", 3}, {"NomCat", "Ski"}, {"CategoriePrix", "A"}, {"1jour", 20.0}},
     "Ski",
     {"1jour", 30.0},
     {"Text2", "CategoriePrix"},
     {{"Text1", "Ski"}, {"Text2", "A"}},
     "Ok"},
    {"Article",
     "Article",
     ouvre<ArticleED, GlbModeArticle, GlbCleArticle>,
     {{"NumArticle", "A100"}, {"CatPrix", "A"}, {"Modele", "Laser"}, {"Couleur", "Rouge"}},
     "A100",
     {"Couleur", "Bleu"},
     {"Text4", "Modele"},
     {{"Text1", "A100"}, {"Combo3", "A"}},
     "OK"},
};

class Sauve : public Editor {
protected:
    static qint32 rangeeDe(const Editeur& e) { return rangee(QLatin1String(e.table), e.ligne); }
    static QVariant valeur(const Editeur& e, qint32 cle, const char* champ) {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select * from %1 where Cle = %2")
                                .arg(QLatin1String(e.table))
                                .arg(cle))
            .value(QLatin1String(champ));
    }
    static int lignes(const Editeur& e) {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select count(*) from ") + QLatin1String(e.table))
            .value(0)
            .toInt();
    }
    static QWidget* boite(ui::Form& window, const char* nom) {
        QWidget* boite = window.findChild<QWidget*>(QLatin1String(nom));
        EXPECT_NE(boite, nullptr) << nom;
        return boite;
    }
    static QAbstractButton* ok(ui::Form& window, const Editeur& e) {
        return window.findChild<QAbstractButton*>(QLatin1String(e.ok));
    }
    // What an add did with `texte` put into the box `nomBoite`, the boxes the editor needs filled.
    struct Ajout {
        QString tenu;    // the box's text as saved
        QString refus;   // the message that refused it, "" when the row was added
        QVariant stocke; // the field of the row added
    };
    Ajout ajoute(const Editeur& e, const char* nomBoite, const char* champ, const QString& texte) {
        const int avant = lignes(e);
        ui::Form& window = e.ouvre(common::ModeAjout, 0);
        const QString fenetre = window.objectName();
        for (const auto& [autre, tape] : e.ajout)
            common::montreTexte(boite(window, autre), QString::fromUtf8(tape));
        // A new number for each article: the editor refuses one taken.
        if (e.table == std::string_view("Article"))
            common::montreTexte(boite(window, "Text1"), QStringLiteral("N%1").arg(avant));
        common::montreTexte(boite(window, nomBoite), texte);
        Ajout ajout{common::texteControle(boite(window, nomBoite)), {}, {}};
        const qsizetype messages = dialogs.shown().size();
        ok(window, e)->click();
        QCoreApplication::processEvents();
        fermee(fenetre);
        if (dialogs.shown().size() > messages &&
            !dialogs.shown().last().text.contains(QStringLiteral("ajouté"))) {
            ajout.refus = dialogs.shown().last().text;
            EXPECT_EQ(lignes(e), avant) << nomBoite << " " << texte.toStdString();
            return ajout;
        }
        EXPECT_EQ(lignes(e), avant + 1) << nomBoite << " " << texte.toStdString();
        db::Recordset r = common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from %1 order by Cle").arg(QLatin1String(e.table)));
        r.moveLast();
        ajout.stocke = r.value(QLatin1String(champ));
        return ajout;
    }
    // The editor closed unless its save closed it.
    static void fermee(const QString& fenetre) {
        if (ui::Form* reste = ui::loadedForm(fenetre)) reste->Unload();
    }
    // Another workstation's change of one field, written as its own save writes it.
    static void ailleurs(const Editeur& e, qint32 cle, const char* champ, const QVariant& v) {
        db::Recordset r = common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from %1 where Cle = %2").arg(QLatin1String(e.table)).arg(cle));
        r.edit();
        r[QLatin1String(champ)] = v;
        r.update();
    }
};

class EditorSave : public Sauve, public ::testing::WithParamInterface<Editeur> {};

// Loaded at two workstations: the first one's save stands, the second is refused with a message
// naming the row and nothing of it is written; a delete after the other's change likewise.
TEST_P(EditorSave, ARowChangedAtAnotherWorkstationIsRefusedAndKept) {
    const Editeur& e = GetParam();
    const auto& [champ, sienne] = e.ailleurs;
    for (const qint16 mode : {common::ModeModification, common::ModeSuppression}) {
        const qint32 cle = rangeeDe(e);
        const QVariant avant = valeur(e, cle, e.clerc.second);
        ui::Form& window = e.ouvre(mode, cle);
        const QString fenetre = window.objectName();
        common::montreTexte(boite(window, e.clerc.first), QStringLiteral("B"));
        ailleurs(e, cle, champ, sienne);
        dialogs.answer(QStringLiteral("Un autre poste a modifié"), ui::vbOK);
        ok(window, e)->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.shown().last().text.contains(QLatin1String(e.nom))) << mode;
        EXPECT_EQ(valeur(e, cle, champ).toString(), sienne.toString()) << mode;
        EXPECT_EQ(valeur(e, cle, e.clerc.second), avant) << mode;
        fermee(fenetre);
        // The next case's row takes a key of its own where the table numbers none.
        common::mainDatabase()->deleteRows(
            QStringLiteral("Select * from %1 where Cle = %2").arg(QLatin1String(e.table)).arg(cle));
    }
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

// Two clicks queued before the event loop runs: the add writes one row.
TEST_P(EditorSave, TwoClicksQueuedAddOneRow) {
    const Editeur& e = GetParam();
    dialogs.answerEvery(QStringLiteral("Article ajouté"), ui::vbOK)
        .answerEvery(QStringLiteral("2 fois le même article"), ui::vbOK);
    ui::Form& window = e.ouvre(common::ModeAjout, 0);
    for (const auto& [nomBoite, texte] : e.ajout)
        common::montreTexte(boite(window, nomBoite), QString::fromUtf8(texte));
    QAbstractButton* bouton = ok(window, e);
    const QPointF centre = QRectF(bouton->rect()).center();
    for (int i = 0; i < 2; ++i)
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                bouton,
                new QMouseEvent(type, centre, bouton->mapToGlobal(centre), Qt::LeftButton,
                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                Qt::NoModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(lignes(e), 1);
    EXPECT_EQ(dialogs.count(QStringLiteral("2 fois le même article")), 0);
}

INSTANTIATE_TEST_SUITE_P(Editors, EditorSave, ::testing::ValuesIn(Editeurs),
                         testsupport::CaseNames());

// Values put into a box of every editor from outside (pasted, read from a scanner): stored as the
// box holds them, or refused with a message naming the box as its label does, and then nothing is
// stored.
struct BoiteTexte {
    const char* name;
    Editeur editeur;
    const char* boite;
    const char* champ;
    const char* libelle;
};

using HostileText = Sauve;

TEST_F(HostileText, IsStoredAsTheBoxHoldsItOrRefusedWithItsCaption) {
    const BoiteTexte boites[] = {
        {"Client", Editeurs[0], "Text3", "Adresse", "Adresse"},
        {"Hotel", Editeurs[1], "Text4", "Adresse", "Adresse"},
        {"Category", Editeurs[2], "Text2", "Complement", "Complément"},
        {"Seller", Editeurs[3], "Text2", "Prenom", "Prénom"},
        {"Tariff", Editeurs[4], "TxtCatMultiple", "MultiCategorie", "Categorie multiple"},
        {"Article", Editeurs[5], "Text6", "Couleur", "Couleur"},
    };
    dialogs.answerEvery(QStringLiteral("Article ajouté"), ui::vbOK)
        .answerEvery(QStringLiteral("a été enregistré"), ui::vbOK);
    for (const BoiteTexte& b : boites) {
        for (const QString& tape : testsupport::textesHostiles()) {
            const Ajout ajout = ajoute(b.editeur, b.boite, b.champ, tape);
            if (ajout.refus.isEmpty())
                EXPECT_EQ(ajout.stocke.toString(), ajout.tenu)
                    << b.name << " " << tape.toStdString();
            else
                EXPECT_TRUE(ajout.refus.startsWith(QString::fromUtf8(b.libelle) + u' '))
                    << b.name << " " << ajout.refus.toStdString();
        }
    }
}

// Numbers and dates typed into a box whose value is stored without being shown back: a number
// typed in full is stored as its value, anything else refused with the box named as its label
// does; a price box of the tariff takes digits only and shows at once what it keeps.
struct Nombre {
    const char* name;
    int editeur;
    const char* boite;
    const char* champ;
    const char* tape;
    std::optional<double> stocke; // nothing: refused
    const char* refus = "";       // a part of the refusal, naming the box
};

using TypedNumber = Sauve;

TEST_F(TypedNumber, IsStoredAsItsValueOrRefusedWithItsCaption) {
    const Nombre cas[] = {
        {"purchase abc", 5, "MaskedValAchat", "ValAchat", "abc", std::nullopt,
         "« abc » n'est pas un nombre pour Val. d'achat :"},
        {"purchase 1o", 5, "MaskedValAchat", "ValAchat", "1o", std::nullopt, "pour Val. d'achat :"},
        {"purchase 1e308", 5, "MaskedValAchat", "ValAchat", "1e308", std::nullopt,
         "pour Val. d'achat :"},
        {"purchase 1d5", 5, "MaskedValAchat", "ValAchat", "1d5", std::nullopt,
         "pour Val. d'achat :"},
        {"purchase huge", 5, "MaskedValAchat", "ValAchat", "99999999999999999999", 1e20},
        {"purchase blanks", 5, "MaskedValAchat", "ValAchat", " -12.5 ", -12.5},
        {"size beyond 16 bits", 5, "MaskedGrandeur", "Grandeur", "99999", std::nullopt,
         "La valeur 99999 de Grandeur dépasse"},
        {"size with a letter", 5, "MaskedGrandeur", "Grandeur", "17O", std::nullopt,
         "pour Grandeur :"},
        {"impossible day", 5, "MiseEnService", "MiseEnService", "31.02.2001", std::nullopt,
         "« 31.02.2001 » n'est pas une date pour Mise en service :"},
        {"impossible month", 5, "MiseEnService", "MiseEnService", "32.13.2020", std::nullopt,
         "pour Mise en service :"},
        {"zero date", 5, "MiseEnService", "MiseEnService", "00.00.0000", std::nullopt,
         "pour Mise en service :"},
        {"weight abc", 0, "Poids1", "Poids1", "abc", std::nullopt, "pour Poids :"},
        {"discount abc", 2, "MaskedRabais", "Rabais", "abc", std::nullopt, "pour Rabais :"},
        {"discount 1o", 2, "MaskedEscompte", "Escompte", "1o", std::nullopt, "pour Escompte :"},
        {"discount comma", 2, "MaskedRabais", "Rabais", "12,5", std::nullopt, "pour Rabais :"},
        {"discount", 2, "MaskedRabais", "Rabais", "12.5", 12.5},
        {"price 1o", 4, "Masked1jour", "1jour", "1o", 1},
        {"price abc", 4, "Masked1jour", "1jour", "abc", 0},
        {"price beyond 16 bits", 4, "Masked1jour", "1jour", "99999", std::nullopt,
         "La valeur 99999 de 1 jour dépasse"},
    };
    dialogs.answerEvery(QStringLiteral("Article ajouté"), ui::vbOK)
        .answerEvery(QStringLiteral("a été enregistré"), ui::vbOK);
    for (const Nombre& c : cas) {
        const Ajout ajout =
            ajoute(Editeurs[c.editeur], c.boite, c.champ, QString::fromUtf8(c.tape));
        if (c.stocke)
            EXPECT_EQ(ajout.stocke.toDouble(), *c.stocke)
                << c.name << " " << ajout.refus.toStdString();
        else
            EXPECT_TRUE(ajout.refus.contains(QString::fromUtf8(c.refus)))
                << c.name << " " << ajout.refus.toStdString();
    }
}

// The client-search copy that the pick list reads holds every client saved through the program
// at once: added, changed or deleted in the editor, at the rental window and at the till.
class ClientCopy : public Sauve {
protected:
    static std::shared_ptr<db::Database> copie() {
        return db::Database::open(sys::toLinuxPath(GlbBaseClientRecherche));
    }
    // The clients the pick list finds for a name typed in full.
    static QStringList trouves(const QString& nom) {
        QStringList noms;
        for (db::Recordset r = copie()->openRecordset(requeteClientNoms(nom, {}, true)); !r.eof();
             r.moveNext())
            noms << r.value("Nom").toString() + u' ' + r.value("Adresse").toString();
        return noms;
    }
};

TEST_F(ClientCopy, AClientSavedThroughTheProgramIsFoundAtOnce) {
    ASSERT_FALSE(GlbBaseClientRecherche.isEmpty());
    ClientED& ajout = dynamic_cast<ClientED&>(Editeurs[0].ouvre(common::ModeAjout, 0));
    ajout.Text1->setText(QStringLiteral("Zumstein"));
    ajout.Text3->setText(QStringLiteral("Rue 1"));
    ajout.Ok->click();
    EXPECT_EQ(trouves(QStringLiteral("Zumstein")), QStringList{"Zumstein Rue 1"});

    const qint32 cle = common::mainDatabase()
                           ->openRecordset(QStringLiteral("Select max(Cle) from Client"))
                           .value(0)
                           .toInt();
    ClientED& change = dynamic_cast<ClientED&>(Editeurs[0].ouvre(common::ModeModification, cle));
    change.Text3->setText(QStringLiteral("Rue 2"));
    change.Ok->click();
    EXPECT_EQ(trouves(QStringLiteral("Zumstein")), QStringList{"Zumstein Rue 2"});

    rental::FicheSaisie fiche;
    fiche.client.Nom = QStringLiteral("Zurbriggen");
    fiche.client.Adresse = QStringLiteral("Saas");
    rental::enregistreClient(*common::mainDatabase(), fiche);
    EXPECT_EQ(trouves(QStringLiteral("Zurbriggen")), QStringList{"Zurbriggen Saas"});

    till::ClientCaisse caisse;
    caisse.bloc.Nom = QStringLiteral("Zurbriggen");
    caisse.bloc.Adresse = QStringLiteral("Zermatt");
    till::ajouteClient(*common::mainDatabase(), caisse);
    caisse.NumeroClient = QString::number(cle);
    caisse.bloc.Nom = QStringLiteral("Zumstein");
    caisse.bloc.Adresse = QStringLiteral("Rue 3");
    till::enregistreClient(*common::mainDatabase(), caisse);
    EXPECT_EQ(trouves(QStringLiteral("Zurbriggen")),
              (QStringList{"Zurbriggen Saas", "Zurbriggen Zermatt"}));
    EXPECT_EQ(trouves(QStringLiteral("Zumstein")), QStringList{"Zumstein Rue 3"});

    dynamic_cast<ClientED&>(Editeurs[0].ouvre(common::ModeSuppression, cle)).Ok->click();
    EXPECT_TRUE(trouves(QStringLiteral("Zumstein")).isEmpty());
    EXPECT_EQ(trouves(QStringLiteral("Zurbriggen")).size(), 2);
}

TEST_F(ClientCopy, ACopyTheSettingsNameIsMadeWhenMissing) {
    rangee(QStringLiteral("Client"), {{"Nom", "Aebi"}});
    QFile::remove(sys::toLinuxPath(GlbBaseClientRecherche));
    common::assureCopieClients();
    EXPECT_EQ(trouves(QStringLiteral("Aebi")), QStringList{"Aebi "});
    // Made once: a copy that is there is left for its refresh.
    rangee(QStringLiteral("Client"), {{"Nom", "Aebi"}});
    common::assureCopieClients();
    EXPECT_EQ(trouves(QStringLiteral("Aebi")).size(), 1);
}

} // namespace VELLORA_TEST_FILE
