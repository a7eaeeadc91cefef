/*
 * Tests the client editor (ClientED), which opens from the mode and key globals and writes the
 * Client row on Ok. The cases cover round trips of every field, defaults for an empty add, parsing
 * and refusal of numbers, texts that are too long and dates, postal-code lookups, capitalisation,
 * creation of missing list files, and rows deleted or changed elsewhere while the editor is open.
 * The fixture helpers read a row back as text, as single values or as the highest key, which
 * identifies the client just added. The list window is driven into the real editor through
 * zero-delay timers that act once the editor is shown. A last test compares the row the editor
 * writes with the rows written by the rental window's save and the till's save of the same block.
 */
#include "masterdata.h"
#include "support/casename.h"

#include "common/editor.h"
#include "common/language.h"
#include "common/listfile.h"
#include "masterdata/cliented.h"
#include "masterdata/clientss.h"
#include "platform/basic/seqfile.h"
#include "rental/clientrow.h"
#include "support/layoutcheck.h"
#include "till/clientsave.h"

#include <QFile>
#include <QTimer>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// An address with an accented letter, used by two tests.
const QString Rue = QStringLiteral("Rue du Rhône 1");

class ClientEditor : public Editor {
protected:
    // Inserts a client row with those fields and returns its key.
    static qint32 client(const Champs& champs) { return rangee(QStringLiteral("Client"), champs); }
    // Every field of the client's row, "Null" for a Null one.
    static QStringList ligne(qint32 cle) {
        // Empty when the key no longer exists, which tests use to see a delete.
        const db::Recordset r = common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from Client where Cle = %1").arg(cle));
        QStringList valeurs;
        if (r.eof()) return valeurs;
        for (int i = 0; i < r.fieldCount(); ++i)
            valeurs << (r.value(i).isNull() ? QStringLiteral("Null") : r.value(i).toString());
        return valeurs;
    }
    // The row as a recordset, so a test can edit or remove it as another workstation would.
    static db::Recordset ligneDe(qint32 cle) {
        return common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from Client where Cle = %1").arg(cle));
    }
    // One field of the client's row, by name.
    static QVariant valeur(qint32 cle, const char* champ) {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select * from Client where Cle = %1").arg(cle))
            .value(QLatin1String(champ));
    }
    // The highest key; the tests take it as the key of the client added last, since keys are given
    // in rising order.
    static qint32 derniere() {
        return common::mainDatabase()
            ->openRecordset(QStringLiteral("Select max(Cle) from Client"))
            .value(0)
            .toInt();
    }
    // Sets the globals the editor reads while loading, then shows it.
    static ClientED& ouvre(qint16 mode, qint32 cle = 0) {
        GlbModeClient = mode;
        GlbCleClient = cle;
        return uitest::shown<ClientED>();
    }
    // True while the editor form is loaded.
    static bool ouvert() { return ui::loadedForm(QStringLiteral("ClientED")) != nullptr; }
};

TEST_F(ClientEditor, AClientLoadedAndSavedUnchangedStaysAsItWas) {
    // A row with a value in many field types: texts, numbers, marks, dates and a decimal turnover.
    const qint32 plein = client({{"Titre", "Madame"},
                                 {"Nom", "Zryd-Favre"},
                                 {"Prenom", "Anne"},
                                 {"Adresse", Rue},
                                 {"Adresse2", " c/o "},
                                 {"Npa", "3920"},
                                 {"Localite", "Zermatt"},
                                 {"Telephon", "027 966"},
                                 {"Identite", "P1"},
                                 {"Pays", "ITALIE"},
                                 {"Prenom3", "Léa"},
                                 {"Poids2", 72},
                                 {"Sem4", -3},
                                 {"NumCarteCredit", "4111"},
                                 {"DateEcheance", "12/29"},
                                 {"Email", "a@z.ch"},
                                 {"FacNom", "Favre"},
                                 {"FacAdresse3", "Case 5"},
                                 {"FacPays", "FRANCE"},
                                 {"VIP", true},
                                 {"Moniteur", true},
                                 {"Provenance", "Web"},
                                 {"Membre", true},
                                 {"DateMembre", QDate(2001, 2, 28)},
                                 {"DateNaissance", QDate(1962, 3, 5)},
                                 {"Benevole", true},
                                 {"Activites", "Luge"},
                                 {"TxtMoniteur", "Hans, Ski"},
                                 {"Rabais", 15},
                                 {"CAClient", 10.5}});
    const qint32 vide = client({});
    // Each row is opened and saved with no change made.
    for (const qint32 cle : {plein, vide}) {
        const QStringList avant = ligne(cle);
        ClientED& window = ouvre(common::ModeModification, cle);
        if (cle == plein) {
            // Dates are shown day first with dots, e.g. 1962-03-05 as 05.03.1962.
            EXPECT_EQ(window.DateNaissance->Text(), QStringLiteral("05.03.1962"));
            EXPECT_EQ(window.Poids2->Text(), QStringLiteral("72"));
            EXPECT_EQ(window.Combo1->Text(), QStringLiteral("ITALIE"));
            EXPECT_EQ(window.CheckMembre->Value(), 1);
        }
        click(window.Ok);
        EXPECT_FALSE(ouvert());
        QStringList apres = ligne(cle);
        if (cle == vide) {
            // What Null stood for is written: texts empty, numbers 0, marks false.
            EXPECT_EQ(valeur(cle, "Poids2"), 0);
            EXPECT_EQ(valeur(cle, "VIP"), false);
            EXPECT_EQ(valeur(cle, "Nom"), QString());
            // The dates and the turnover are not written from an empty row, so they stay Null.
            EXPECT_TRUE(valeur(cle, "DateMembre").isNull());
            EXPECT_TRUE(valeur(cle, "CAClient").isNull());
        } else {
            // A field that was set is stored again as it was.
            ASSERT_EQ(apres.size(), avant.size());
            // Only fields that were set are compared, since Null ones may now hold their defaults.
            for (qsizetype i = 0; i < avant.size(); ++i)
                if (avant[i] != QStringLiteral("Null")) {
                    EXPECT_EQ(apres[i], avant[i]) << i;
                }
        }
    }
    // The save sets the list query to the saved client's name, here the empty name of the last
    // save, spacing included.
    EXPECT_EQ(GlbRequeteClient, QStringLiteral("select cle,nom,prenom,adresse,npa,localite,"
                                               "identite from Client where  Nom = \"\""));
}

TEST_F(ClientEditor, AnAddWithEveryBoxEmptyStoresTheDefaults) {
    ClientED& window = ouvre(common::ModeAjout);
    EXPECT_EQ(window.ComboTitre->Text(), QStringLiteral("Monsieur"));
    EXPECT_EQ(window.FacTitre->Text(), QStringLiteral("Monsieur"));
    EXPECT_EQ(window.ComboTitre->ListCount(), 5);
    EXPECT_EQ(window.Combo1->ListCount(), 13);
    EXPECT_EQ(window.Combo1->List(0), QStringLiteral("SUISSE"));
    EXPECT_EQ(window.FacPays->Text(), QStringLiteral("SUISSE"));
    // The billing country list is empty while its text already reads SUISSE.
    EXPECT_EQ(window.FacPays->ListCount(), 0);
    EXPECT_EQ(window.ComboMoniteur->List(0), QStringLiteral("Moniteur 1"));
    EXPECT_EQ(window.ProvenanceClient->Text(), QString());
    // Ok with every box left empty.
    click(window.Ok);
    const qint32 cle = derniere();
    for (const char* champ : {"Nom", "Prenom", "Adresse2", "Npa", "Email", "FacNom", "FacLocalite",
                              "TxtMoniteur", "Provenance", "Activites"})
        EXPECT_EQ(valeur(cle, champ), QString()) << champ;
    for (const char* champ : {"Titre", "FacTitre"})
        EXPECT_EQ(valeur(cle, champ), QStringLiteral("Monsieur")) << champ;
    for (const char* champ : {"Pays", "FacPays"})
        EXPECT_EQ(valeur(cle, champ), QStringLiteral("SUISSE")) << champ;
    for (const char* champ : {"Poids1", "Sem4", "Rabais"})
        EXPECT_EQ(valeur(cle, champ), 0) << champ;
    for (const char* champ : {"VIP", "Moniteur", "Membre", "Benevole"})
        EXPECT_EQ(valeur(cle, champ), false) << champ;
    for (const char* champ : {"DateMembre", "DateNaissance"})
        EXPECT_TRUE(valeur(cle, champ).isNull()) << champ;
    // After an add the key global is 0, not the new client's key.
    EXPECT_EQ(GlbCleClient, 0);
}

TEST_F(ClientEditor, NumbersAreTheWholeNumbersTypedInFull) {
    const struct {
        const char* texte;
        int stocke;
        bool refuse = false;
    } cases[] = {{"72.5", 72},     {"73.5", 74},     {" -3 ", -3},
                 {"", 0},          {"abc", 0, true}, {"12%", 0, true},
                 {"1 2", 0, true}, {"1e3", 0, true}, {"40000", 0, true}};
    for (const auto& c : cases) {
        // A fresh client per case with known values, so a refusal is seen to write nothing.
        const qint32 cle = client({{"Nom", "Aebi"}, {"Poids1", 50}, {"Rabais", 5}});
        ClientED& window = ouvre(common::ModeModification, cle);
        window.Poids1->setText(QString::fromUtf8(c.texte));
        window.TextRabais->setText(QString::fromUtf8(c.texte));
        // Only the Poids message is expected, though both boxes hold the same text.
        if (c.refuse) dialogs.answer(QStringLiteral("Poids"), ui::vbOK);
        click(window.Ok);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.texte;
        EXPECT_EQ(valeur(cle, "Poids1"), c.refuse ? 50 : c.stocke) << c.texte;
        EXPECT_EQ(valeur(cle, "Rabais"), c.refuse ? 5 : c.stocke) << c.texte;
        // The window stays open only when the text is refused.
        EXPECT_EQ(ouvert(), c.refuse) << c.texte;
        if (ouvert()) {
            // Focus goes back to the refused box, and the text is kept as typed.
            EXPECT_EQ(window.focusWidget(), window.Poids1);
            EXPECT_EQ(window.Poids1->Text(), QString::fromUtf8(c.texte));
            window.Unload();
        }
    }
}

// The boxes do not show the stored number back: a text that is no number is told, naming the box
// as its label does, and nothing of the client is written.
TEST_F(ClientEditor, EveryNumberBoxRefusesATextThatIsNoNumber) {
    // Each number box and the label its message uses; the four weight boxes share one label, and
    // so do the four week boxes.
    const std::pair<const char*, const char*> boites[] = {
        {"Poids1", "Poids"}, {"Poids2", "Poids"}, {"Poids3", "Poids"},
        {"Poids4", "Poids"}, {"Sem1", "Sem"},     {"Sem2", "Sem"},
        {"Sem3", "Sem"},     {"Sem4", "Sem"},     {"TextRabais", "Rabais"}};
    for (const auto& [controle, libelle] : boites) {
        // A distinct value per box, so any write would show in the row.
        const qint32 cle = client({{"Nom", "Aebi"},
                                   {"Poids1", 50},
                                   {"Poids2", 51},
                                   {"Poids3", 52},
                                   {"Poids4", 53},
                                   {"Sem1", 40},
                                   {"Sem2", 41},
                                   {"Sem3", 42},
                                   {"Sem4", 43},
                                   {"Rabais", 5}});
        const QStringList avant = ligne(cle);
        ClientED& window = ouvre(common::ModeModification, cle);
        auto* boite = window.findChild<ui::TextBox*>(QLatin1String(controle));
        ASSERT_NE(boite, nullptr) << controle;
        // A valid change elsewhere, which shows that a refusal writes nothing of the client.
        window.Text2->setText(QStringLiteral("Urs"));
        press(boite, Qt::Key_End);
        // Appending o to the stored number, e.g. 50 becomes 50o.
        type(boite, QStringLiteral("o"));
        // The message quotes the text that was typed and names the box's label.
        dialogs.answer(QStringLiteral("o » n'est pas un nombre pour %1 :").arg(libelle), ui::vbOK);
        click(window.Ok);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << controle;
        EXPECT_EQ(ligne(cle), avant) << controle;
        ASSERT_TRUE(ouvert()) << controle;
        EXPECT_EQ(window.focusWidget(), boite) << controle;
        window.Unload();
    }
}

TEST_F(ClientEditor, ATextLongerThanItsFieldIsRefusedAndNothingWritten) {
    const qint32 cle = client({{"Nom", "Aebi"}, {"Email", "a@b.ch"}});
    ClientED& window = ouvre(common::ModeModification, cle);
    // A phone change that must not be written, because the save stops.
    window.Text6->setText(QStringLiteral("079"));
    // 51 characters, one more than the 50 the message names.
    window.Email->setText(QString(51, u'e'));
    dialogs.answer(QStringLiteral("50"), ui::vbOK);
    click(window.Ok);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("Email")));
    EXPECT_TRUE(ouvert());
    EXPECT_EQ(window.focusWidget(), window.Email);
    EXPECT_EQ(valeur(cle, "Email"), QStringLiteral("a@b.ch"));
    EXPECT_TRUE(valeur(cle, "Telephon").isNull());
}

TEST_F(ClientEditor, ADateBoxKeepsTheStoredDateUnlessItHoldsADate) {
    const QDate membre(1999, 1, 2), naissance(1980, 7, 8);
    const struct {
        const char *membre, *naissance;
        QVariant stockeMembre, stockeNaissance;
        QStringList messages;
    } cases[] = {
        {"", "", membre, naissance, {}},
        {"05.03.1962", "", QDate(1962, 3, 5), naissance, {}},
        {"31.02.2001", "", membre, naissance, {"Date Membre"}},
        {"x", "31.02.2001", membre, naissance, {"Date Membre", "Date Naissance"}},
    };
    for (const auto& c : cases) {
        const qint32 cle =
            client({{"Nom", "Aebi"}, {"DateMembre", membre}, {"DateNaissance", naissance}});
        ClientED& window = ouvre(common::ModeModification, cle);
        window.DateMembre->setText(QString::fromUtf8(c.membre));
        window.DateNaissance->setText(QString::fromUtf8(c.naissance));
        window.Text2->setText(QStringLiteral("Urs"));
        for (const QString& message : c.messages)
            dialogs.answer(QStringLiteral("Le format de la date : ") + message, ui::vbOK);
        click(window.Ok);
        EXPECT_TRUE(dialogs.unused().isEmpty()) << c.membre;
        EXPECT_EQ(valeur(cle, "DateMembre").toDate(), c.stockeMembre.toDate()) << c.membre;
        EXPECT_EQ(valeur(cle, "DateNaissance").toDate(), c.stockeNaissance.toDate()) << c.membre;
        EXPECT_EQ(valeur(cle, "Prenom"), QStringLiteral("Urs"));
    }
    // A new client keeps no date for a text that is none.
    ClientED& ajout = ouvre(common::ModeAjout);
    ajout.DateMembre->setText(QStringLiteral("31.02.2001"));
    dialogs.answer(QStringLiteral("Date Membre"), ui::vbOK);
    click(ajout.Ok);
    EXPECT_TRUE(valeur(derniere(), "DateMembre").isNull());
}

TEST_F(ClientEditor, APostalCodeBringsItsLocalities) {
    for (const auto& [npa, localite] :
         {std::pair{1000, "Lausanne"}, {1950, "Sion"}, {1950, "Châteauneuf"}, {9658, "Wildhaus"}}) {
        // Tableloc holds postal codes with their localities; 1950 has two.
        db::Recordset row = common::mainDatabase()->openRecordset(QStringLiteral("Tableloc"));
        row.addNew();
        row["NPA"] = npa;
        row["Localite"] = QString::fromUtf8(localite);
        row.update();
    }
    // Leaving the code box or pressing F2 looks the code up. A stored code fills the list, selects
    // its first locality and sets the country to SUISSE. 999, 9659 and an empty box change
    // nothing, even with F2. 1999 empties the list and its text but keeps the country. The billing
    // code fills the billing locality the same way.
    const struct {
        const char* npa;
        bool f2, facturation;
        QStringList localites;
        const char* pays;
    } cases[] = {
        {"999", false, false, {"avant"}, "FRANCE"},
        {"1000", false, false, {"Lausanne"}, "SUISSE"},
        {"9658", false, false, {"Wildhaus"}, "SUISSE"},
        {"9659", false, false, {"avant"}, "FRANCE"},
        {"", false, false, {"avant"}, "FRANCE"},
        {"", true, false, {"avant"}, "FRANCE"},
        {"1950", true, false, {"Sion", "Châteauneuf"}, "SUISSE"},
        {"1999", false, false, {}, "FRANCE"},
        {"1950", false, true, {"Sion", "Châteauneuf"}, "SUISSE"},
    };
    for (const auto& c : cases) {
        ClientED& window = ouvre(common::ModeAjout);
        window.Combo1->setText(QStringLiteral("FRANCE"));
        // Each case uses either the main pair of boxes or the billing pair.
        ui::ComboBox* localite = c.facturation ? window.FacLocalite : window.Text5;
        // A prior entry shows whether the lookup replaced or kept the list.
        localite->AddItem(QStringLiteral("avant"));
        localite->setText(QStringLiteral("avant"));
        ui::TextBox* npa = c.facturation ? window.FacNpa : window.Text4;
        npa->setText(QString::fromUtf8(c.npa));
        if (c.f2) {
            press(npa, Qt::Key_F2);
        } else {
            // Focus in, then out; leaving the box triggers the lookup.
            npa->setFocus();
            window.Text6->setFocus();
        }
        QStringList liste;
        for (int i = 0; i < localite->ListCount(); ++i)
            liste << localite->List(i);
        EXPECT_EQ(liste, c.localites) << c.npa;
        EXPECT_EQ(localite->Text(), c.localites.value(0)) << c.npa;
        EXPECT_EQ(window.Combo1->Text(), QLatin1String(c.pays)) << c.npa;
        // The billing country stays SUISSE in every case.
        EXPECT_EQ(window.FacPays->Text(), QStringLiteral("SUISSE"));
        window.Unload();
    }
}

TEST_F(ClientEditor, NamesAreCapitalisedOnLeavingTheirBoxes) {
    ClientED& window = ouvre(common::ModeAjout);
    for (QWidget* boite : std::initializer_list<QWidget*>{window.Text1, window.Text2, window.Text5,
                                                          window.Text3, window.FacNom}) {
        // Each box gets the same lowercase text and is then left.
        common::montreTexte(boite, QStringLiteral("jean-pierre et fils"));
        boite->setFocus();
        window.Text6->setFocus();
    }
    // Name, first name and locality capitalise each word, including after a hyphen, but keep et in
    // lowercase; the address and the billing name stay as typed.
    EXPECT_EQ(window.Text1->Text(), QStringLiteral("Jean-Pierre et Fils"));
    EXPECT_EQ(window.Text2->Text(), QStringLiteral("Jean-Pierre et Fils"));
    EXPECT_EQ(window.Text5->Text(), QStringLiteral("Jean-Pierre et Fils"));
    EXPECT_EQ(window.Text3->Text(), QStringLiteral("jean-pierre et fils"));
    EXPECT_EQ(window.FacNom->Text(), QStringLiteral("jean-pierre et fils"));
}

TEST_F(ClientEditor, MissingListFilesAreCreatedWithADash) {
    for (const char* fichier : {"Provenances.dat", "Activites.dat"})
        QFile::remove(sys::toLinuxPath(cheminListe(QLatin1String(fichier))));
    // An instructor file with one entry, which becomes the whole instructor list.
    basic::SeqWriter moniteurs(sys::toLinuxPath(GlbFichierMoniteur));
    moniteurs.print(QStringLiteral("Favre, Jean"));
    moniteurs.close();
    // One message per missing list file, both answered.
    dialogs.answer(QStringLiteral("provenance client"), ui::vbOK)
        .answer(QStringLiteral("activités client"), ui::vbOK);
    ClientED& window = ouvre(common::ModeAjout);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(window.ProvenanceClient->ListCount(), 1);
    EXPECT_EQ(window.Activite->List(0), QStringLiteral("-"));
    EXPECT_EQ(window.ComboMoniteur->ListCount(), 1);
    EXPECT_EQ(window.ComboMoniteur->List(0), QStringLiteral("Favre, Jean"));
    QFile cree(sys::toLinuxPath(cheminListe(QStringLiteral("Provenances.dat"))));
    ASSERT_TRUE(cree.open(QIODevice::ReadOnly));
    // The created file holds a single dash line ending in CRLF.
    EXPECT_EQ(cree.readAll(), QByteArray("-\r\n"));
    window.Unload();
    // A second opening finds the files and tells nothing more.
    ouvre(common::ModeAjout).Unload();
    EXPECT_EQ(dialogs.shown().size(), 2);
}

TEST_F(ClientEditor, ANameWithAQuoteListsItsClients) {
    ClientED& window = ouvre(common::ModeAjout);
    window.Text1->setText(QStringLiteral("Mc\"Coy"));
    click(window.Ok);
    const qint32 cle = derniere();
    // A client named Mc, which the quoted name must not match; the one-row count below shows it is
    // left out.
    client({{"Nom", "Mc"}});
    const db::Recordset liste = common::mainDatabase()->openRecordset(GlbRequeteClient);
    ASSERT_FALSE(liste.eof());
    EXPECT_EQ(liste.value("Cle").toInt(), cle);
    EXPECT_EQ(liste.recordCount(), 1);
}

TEST_F(ClientEditor, AClientDeletedElsewhereIsToldAndNothingWritten) {
    // A key with no row is told with that key.
    dialogs.answer(QStringLiteral("999"), ui::vbOK);
    GlbModeClient = common::ModeModification;
    GlbCleClient = 999;
    // Loading is refused, so the form never becomes loaded.
    EXPECT_FALSE(ui::form<ClientED>().isLoaded());
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ouvert());

    const qint32 cle = client({{"Nom", "Aebi"}});
    GlbRequeteClient = QStringLiteral("avant");
    ClientED& window = ouvre(common::ModeModification, cle);
    // Removed after the editor loaded the row.
    ligneDe(cle).remove(); // another workstation's delete
    dialogs.answer(QString::number(cle), ui::vbOK);
    click(window.Ok);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ouvert());
    // The save does not recreate the deleted row.
    EXPECT_TRUE(ligne(cle).isEmpty());
    // The list query stays unchanged when the save fails.
    EXPECT_EQ(GlbRequeteClient, QStringLiteral("avant"));
}

TEST_F(ClientEditor, TheTurnoverTheTillBooksMeanwhileSurvivesASave) {
    const qint32 cle = client({{"Nom", "Aebi"}, {"CAClient", 100.0}});
    ClientED& window = ouvre(common::ModeModification, cle);
    // The till's update comes after the editor has loaded the row.
    db::Recordset caisse = ligneDe(cle); // the till's sale meanwhile
    caisse.edit();
    caisse["CAClient"] = 150.25;
    caisse.update();
    window.Text2->setText(QStringLiteral("Urs"));
    click(window.Ok);
    // The editor's loaded copy of the turnover is not written back, so the till's amount is kept.
    EXPECT_EQ(valeur(cle, "CAClient").toDouble(), 150.25);
    EXPECT_EQ(valeur(cle, "Prenom"), QStringLiteral("Urs"));
}

TEST_F(ClientEditor, TheListAddsChangesAndDeletesThroughTheEditor) {
    const qint32 a = client({{"Nom", "Aebi"}});
    GlbRequeteClient = QStringLiteral("select * from Client");
    GlbOperateur1 = 0;
    ClientSS& liste = uitest::shown<ClientSS>();
    // Queued before F3 so that it runs once the editor is shown; it names the new client and
    // saves.
    QTimer::singleShot(0, [] {
        auto* editeur = dynamic_cast<ClientED*>(ui::loadedForm(QStringLiteral("ClientED")));
        ASSERT_NE(editeur, nullptr);
        editeur->Text1->setText(QStringLiteral("Bonvin"));
        click(editeur->Ok);
    });
    press(liste.Grid1, Qt::Key_F3);
    // The list reloads and shows the new client.
    EXPECT_EQ(liste.Grid1->Rows(), 2);
    EXPECT_EQ(liste.Grid1->TextMatrix(1, 1), QStringLiteral("Bonvin"));
    liste.Unload();
    GlbRequeteClient = QStringLiteral("select * from Client order by Nom");
    ClientSS& encore = uitest::shown<ClientSS>();
    // Ok in the editor opened for deletion removes the client.
    QTimer::singleShot(0, [] {
        auto* editeur = dynamic_cast<ClientED*>(ui::loadedForm(QStringLiteral("ClientED")));
        ASSERT_NE(editeur, nullptr);
        click(editeur->Ok);
    });
    // From the header row, Delete acts on the first client by name, Aebi.
    press(encore.Grid1, Qt::Key_Delete);
    EXPECT_TRUE(ligne(a).isEmpty());
    // Header row plus Bonvin.
    EXPECT_EQ(encore.Grid1->Rows(), 2);
}

// The editor in each language (1 French, 2 German, 3 English).
class ClientEditorScreens : public ClientEditor, public ::testing::WithParamInterface<qint16> {};

TEST_P(ClientEditorScreens, ShowsEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    ClientED& window = ouvre(common::ModeAjout);
    // The picture name carries the language code.
    const QString nom = QStringLiteral("ClientED-%1").arg(GetParam());
    EXPECT_EQ(uitest::layoutFaults(&window), QStringList()) << nom.toStdString();
    uitest::pictureOf(&window, nom);
    window.Unload();
}

INSTANTIATE_TEST_SUITE_P(Languages, ClientEditorScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE

namespace VELLORA_TEST_FILE {

// The three writers of a client's row (this editor, the rental window's save and the till's)
// store the same block alike wherever their rules agree: the rental window keeps no discount
// nor billing address, the till no family.
TEST_F(ClientEditor, TheThreeWritersStoreTheSameRow) {
    using C = common::ChampClient;
    // In add mode, so Ok creates the editor's own row.
    ClientED& e = ouvre(common::ModeAjout);
    // Pairs each client field with the editor control that holds it; saisieClient reads the block
    // through these pairs.
    const common::ControleClient controles[] = {{C::Titre, e.ComboTitre},
                                                {C::Nom, e.Text1},
                                                {C::Prenom, e.Text2},
                                                {C::Adresse, e.Text3},
                                                {C::Adresse2, e.TextAdresse2},
                                                {C::Adresse3, e.TextAdresse3},
                                                {C::Npa, e.Text4},
                                                {C::Localite, e.Text5},
                                                {C::Telephone, e.Text6},
                                                {C::Identite, e.Text7},
                                                {C::Pays, e.Combo1},
                                                {C::NumCarteCredit, e.NumCarteCredit},
                                                {C::DateEcheance, e.DateEcheance},
                                                {C::Prenom1, e.Prenom1},
                                                {C::Prenom2, e.Prenom2},
                                                {C::Prenom3, e.Prenom3},
                                                {C::Prenom4, e.Prenom4},
                                                {C::Poids1, e.Poids1},
                                                {C::Poids2, e.Poids2},
                                                {C::Poids3, e.Poids3},
                                                {C::Poids4, e.Poids4},
                                                {C::Sem1, e.Sem1},
                                                {C::Sem2, e.Sem2},
                                                {C::Sem3, e.Sem3},
                                                {C::Sem4, e.Sem4},
                                                {C::Rabais, e.TextRabais},
                                                {C::FacTitre, e.FacTitre},
                                                {C::FacNom, e.FacNom},
                                                {C::FacPrenom, e.FacPrenom},
                                                {C::FacAdresse1, e.FacAdresse},
                                                {C::FacAdresse2, e.FacAdresse2},
                                                {C::FacAdresse3, e.FacAdresse3},
                                                {C::FacNpa, e.FacNpa},
                                                {C::FacLocalite, e.FacLocalite},
                                                {C::FacPays, e.FacPays}};
    e.Text1->setText("Zryd");
    e.Text2->setText("Anne");
    e.Text3->setText(Rue);
    // Leading and trailing spaces, checked below to survive the save.
    e.TextAdresse3->setText(" c/o ");
    e.Text4->setText("3920");
    e.Text6->setText("027 966");
    e.Text7->setText("P1");
    e.Prenom3->setText("Léa");
    e.Poids2->setText("72");
    e.Sem4->setText("-3");
    e.NumCarteCredit->setText("4111");
    e.TextRabais->setText("5");
    e.FacNom->setText("Favre");
    e.FacAdresse3->setText("Case 5");
    // Read before Ok, since Ok closes the window.
    const common::BlocClient bloc = common::saisieClient(controles);
    click(e.Ok);
    // Key of the row the editor added.
    const qint32 editeur = derniere();

    rental::FicheSaisie fiche;
    fiche.client = bloc;
    // Key "0" makes the rental save add a new row, as the key checks below show.
    fiche.NumClient = "0";
    const qint32 location = rental::ModifieInfoClient(*common::mainDatabase(), fiche);
    GlbEnrClientIdentite = 1;
    const qint32 caisse = till::EditAddClient(*common::mainDatabase(), {bloc, "0"}, 2);
    // Each writer added a new row after the previous one.
    ASSERT_GT(location, editeur);
    ASSERT_GT(caisse, location);

    // The rental row is compared on contact, country and card, and family fields; the till row on
    // contact, country and card, conditions and billing fields.
    for (const auto& [autre, parties] :
         {std::pair{location, unsigned(common::Coordonnees | common::PaysCarte | common::Famille)},
          std::pair{caisse, unsigned(common::Coordonnees | common::PaysCarte | common::Conditions |
                                     common::Facturation)}}) {
        // Walks every field up to FacPays and compares only those whose part is in that writer's
        // mask.
        for (int c = 0; c <= int(C::FacPays); ++c) {
            const auto champ = C(c);
            if (!(common::partieClient(champ) & parties)) continue;
            const char* nom = common::champClient(champ);
            EXPECT_EQ(valeur(autre, nom), valeur(editeur, nom)) << nom;
        }
    }
    // Checks the editor's own row, so that matching rows cannot all be empty: the number is parsed
    // and the address is kept with its spaces.
    EXPECT_EQ(valeur(editeur, "Poids2").toInt(), 72);
    EXPECT_EQ(valeur(editeur, "Adresse3"), QVariant(" c/o "));
}

} // namespace VELLORA_TEST_FILE
