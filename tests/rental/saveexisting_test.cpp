#include "tariff.h"

#include "common/openers.h"
#include "rental/clientrow.h"
#include "rental/linesrewrite.h"
#include "rental/recordload.h"
#include "rental/saveexisting.h"
#include "support/writefailures.h"

#include <QFile>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace VELLORA_TEST_FILE {

using namespace rental;
using rentaltest::ajoute;

QDateTime day(int d) {
    return QDateTime(QDate(2024, 3, d), QTime());
}

qint64 count(const QString& query, db::Database& base = *common::mainDatabase()) {
    return base.openRecordset(query).value(0).toLongLong();
}

std::shared_ptr<db::Database> articleArchive() {
    return db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
}

// Stored rental records opened in the window, changed and saved again, with the window's
// services as the program has them.
class SaveExisting : public rentaltest::Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        openers().Caisse = [] { testsupport::expectNoTransaction(QStringLiteral("the till")); };
        GlbListeDetailLoc = 1; // the lines in the order they were stored
        GlbHistoriqueEnc = 0;
        GlbHistoriqueTotal = 0;
        GlbEncUnivers = 0;
        GlbOptionCaisse = 0;
        GlbSuiviLog = 0;
        GlbEnrClientIdentite = 0;
        GlbArticleVenduAuto = 0;
    }

    // Record 5, a season rental of three lines A1 to A3 (30.00 for 8 days each, not paid, not
    // sold), 20.00 cashed; the keys of its lines.
    QList<qint32> storedRecord() {
        ajoute(QStringLiteral("Location"), {{"Cle", 5},
                                            {"Titre", "Monsieur"},
                                            {"Nom", "Muster"},
                                            {"Prenom", "Hans"},
                                            {"Identite", "ID9"},
                                            {"NumClient", 0},
                                            {"EtatLoc", true},
                                            {"DateD", day(1)},
                                            {"DateF", day(8)},
                                            {"NbreArtL", 3},
                                            {"Encaissement", 20.0},
                                            {"TypeLoc", true},
                                            {"TypePaiement", "Bar"}});
        QList<qint32> cles;
        for (const char* article : {"A1", "A2", "A3"}) {
            db::Recordset ligne = common::mainDatabase()->openRecordset(QStringLiteral("DetaiLoc"));
            ligne.addNew();
            cles << ligne["CleDetailLoc"].value().toInt();
            const std::pair<const char*, QVariant> champs[] = {
                {"CleLoc", 5},    {"Article", article}, {"Du", day(1)},   {"Au", day(8)},
                {"Rendu", false}, {"Loc", true},        {"Vendu", true},  {"Assurance", true},
                {"Baton", true},  {"Test", false},      {"NbreJours", 8}, {"Montant", 30.0},
                {"Cat", "A"},     {"MarquesMod", "Ski"}};
            for (const auto& [champ, valeur] : champs)
                ligne[champ] = valeur;
            ligne.update();
        }
        GlbCleLocation = 5;
        return cles;
    }

    static void f9(Location& w) {
        w.Grid1->setFocus();
        QTest::keyClick(w.Grid1, Qt::Key_F9);
    }

    static db::Recordset ligne(qint32 cle) {
        return common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from DetaiLoc where CleDetailLoc = ") + QString::number(cle));
    }
    static db::Recordset fiche() {
        return common::mainDatabase()->openRecordset(
            QStringLiteral("Select * from Location where Cle = 5"));
    }
};

// The clerk deletes a stored line, returns another, marks the third paid, changes the title
// and picks a client: every line left is rewritten under its own key.
TEST_F(SaveExisting, DeletedReturnedAndPaidLinesAreStoredUnderTheirKeys) {
    const QList<qint32> cles = storedRecord();
    ajoute(QStringLiteral("Client"), {{"Nom", "Alt"}});
    const qint32 client = count(QStringLiteral("Select Cle from Client"));
    Location& w = open(0, 1);
    ASSERT_EQ(w.Grid1->TextMatrix(1, ColArticle), "A2");
    w.Grid1->setRow(1);
    w.Grid1->setCol(ColArticle);
    type(w, QStringLiteral("\x04")); // Ctrl+D
    ASSERT_EQ(w.Grid1->TextMatrix(1, ColArticle), "A3");
    w.Grid1->setRow(1);
    QTest::keyClick(w.Grid1, Qt::Key_F4);
    w.Grid1->setTextMatrix(0, ColPaye, GlbOui);
    const QString au = w.Grid1->TextMatrix(1, ColAu);
    const QString jours = w.Grid1->TextMatrix(1, ColJours);
    ASSERT_EQ(w.Grid1->TextMatrix(1, ColRendu), GlbOui);
    ASSERT_NE(au, "08.03.2024");
    w.ComboTitre->setText(QStringLiteral("Madame"));
    w.TextNumClient->setText(QString::number(client));
    f9(w);

    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    // Only whether to print was asked.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown().first().text.startsWith("Voulez-vous imprimer la fiche"));
    EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc")), 2);
    db::Recordset a1 = ligne(cles[0]);
    EXPECT_EQ(a1["Loc"].value(), false); // paid
    EXPECT_EQ(a1["Rendu"].value(), false);
    EXPECT_TRUE(ligne(cles[1]).eof());
    db::Recordset a3 = ligne(cles[2]);
    EXPECT_EQ(a3["Rendu"].value(), true);
    EXPECT_EQ(a3["Au"].text(), au);
    EXPECT_EQ(a3["NbreJours"].value().toString(), jours);
    EXPECT_EQ(a3["CleLoc"].value().toInt(), 5);
    db::Recordset r = fiche();
    const std::pair<const char*, QVariant> champs[] = {
        {"Titre", "Monsieur"}, {"NumClient", 0},  {"EtatLoc", true},     {"NbreArtL", 2},
        {"NbreArtR", 1},       {"Nom", "Muster"}, {"Encaissement", 20.0}};
    for (const auto& [champ, attendu] : champs)
        EXPECT_EQ(r[champ].value(), attendu) << champ;
    EXPECT_EQ(r["DateModification"].value(), day(5));
    // The client picked in the window is brought up to date, without reaching the record.
    EXPECT_EQ(count(QStringLiteral("Select count(*) from Client where Nom = 'Muster'")), 1);
}

TEST_F(SaveExisting, ReturnModeStoresEveryLineReturnedWithoutAskingToPrint) {
    const QList<qint32> cles = storedRecord();
    Location& w = open(3, 1);
    press(w.Grid1, Qt::Key_F4, Qt::ShiftModifier);
    ASSERT_EQ(w.Grid1->TextMatrix(2, ColRendu), GlbOui);
    const QString au = w.Grid1->TextMatrix(0, ColAu);
    f9(w);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    for (qint32 cle : cles) {
        db::Recordset l = ligne(cle);
        EXPECT_EQ(l["Rendu"].value(), true) << cle;
        EXPECT_EQ(l["Au"].text(), au) << cle;
    }
    EXPECT_EQ(fiche()["NbreArtR"].value().toInt(), 3);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc")), 3);
}

// Two workstations open record 5. The first returns line A1 and adds a line, then saves from its
// own connection; the second, which returned A2 meanwhile, is refused: nothing of its save is
// written, and nothing of the first one's is lost.
TEST_F(SaveExisting, ARecordChangedByAnotherWorkstationIsRefusedAndNothingIsLost) {
    const QList<qint32> cles = storedRecord();
    Location& a = open(0, 1);
    a.Grid1->setTextMatrix(0, ColRendu, GlbOui);
    a.Grid1->setTextMatrix(3, ColArticle, QStringLiteral("A4"));
    const FicheSaisie premiere = a.saisieFenetre();
    press(a.Grid1, Qt::Key_Escape);
    ASSERT_FALSE(ui::loadedForm(QStringLiteral("Location")));

    Location& b = open(0, 1);
    b.Grid1->setTextMatrix(1, ColRendu, GlbOui);
    b.Text15->setText(QStringLiteral("Seconde"));
    const pid_t autrePoste = fork();
    ASSERT_GE(autrePoste, 0);
    if (autrePoste == 0) {
        try {
            stockeFicheExistante(*db::Database::open(sys::toLinuxPath(GlbBase)), premiere, 5, {});
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(autrePoste, &status, 0), autrePoste);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    dialogs.answer(QStringLiteral("Un autre poste"), ui::vbOK);
    f9(b);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location"))); // the clerk reloads
    EXPECT_EQ(ligne(cles[0])["Rendu"].value(), true);
    EXPECT_EQ(ligne(cles[1])["Rendu"].value(), false);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc where CleLoc = 5")), 4);
    EXPECT_EQ(fiche()["NbreArtL"].value().toInt(), 4);
    EXPECT_EQ(fiche()["Commentaire"].text(), ""); // not the second one's
}

// The clerk opens the till at 23:59:59 and cashes after midnight: the day's cash, the history
// row and the day of the change all take the moment F9 was pressed.
TEST_F(SaveExisting, ASaveAcrossMidnightDatesEveryRowByItsStart) {
    storedRecord();
    GlbHistoriqueEnc = 1;
    GlbEncUnivers = 1;
    GlbOptionCaisse = 1;
    GlbEncaisLocAuto = 1;
    const QDateTime f9Presse(QDate(2024, 3, 5), QTime(23, 59, 59));
    basic::setClock(f9Presse);
    openers().Caisse = [] { basic::setClock(QDateTime(QDate(2024, 3, 6), QTime(0, 0, 1))); };
    Location& w = open(0, 1);
    w.ComboVendeur->setText(QStringLiteral("Roth Paul"));
    w.Text14->setText(QStringLiteral("50"));
    f9(w);
    ASSERT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_EQ(common::mainDatabase()->openRecordset(QStringLiteral("HistoEnc"))["Date"].value(),
              f9Presse);
    db::Recordset jour = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from EncaissementLocation where ULocation = 5"));
    ASSERT_EQ(jour.recordCount(), 1);
    EXPECT_EQ(jour["UDateEncaissement"].value(), day(5));
    EXPECT_EQ(fiche()["DateModification"].value(), day(5));
}

// The window takes 100 characters of each family first name and 255 of comment; both saves cut
// them to their fields rather than fail.
TEST_F(SaveExisting, FamilyFirstNamesAndTheCommentAreCutToTheirFields) {
    storedRecord();
    Location& w = open(0, 1);
    w.PrenomInfo[3]->setText(QString(30, u'F'));
    w.Text15->setText(QString(255, u'C'));
    f9(w);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_EQ(fiche()["Prenom4"].text(), QString(25, u'F'));
    EXPECT_EQ(fiche()["Commentaire"].text(), QString(250, u'C'));
}

// Every text the window takes longer than its field is cut to it by the stored record's save as
// by the new one's; an article number, which a cut would turn into another's, is refused with a
// message naming its field, and nothing is written.
TEST_F(SaveExisting, LongTextsAreCutOrRefusedBeforeAnythingIsWritten) {
    const QList<qint32> cles = storedRecord();
    const struct {
        const char* champ;
        std::function<void(Location&, const QString&)> tape;
        int tapes;  // characters typed
        int gardes; // characters stored
    } textes[] = {
        {"Nom", [](Location& w, const QString& t) { w.Text1->setText(t); }, 30, 25},
        {"Prenom", [](Location& w, const QString& t) { w.text2->setText(t); }, 26, 25},
        {"Npa", [](Location& w, const QString& t) { w.Text4->setText(t); }, 10, 7},
        {"Localite", [](Location& w, const QString& t) { w.Text5->setText(t); }, 28, 25},
        {"pays", [](Location& w, const QString& t) { w.Combo1->setText(t); }, 30, 25},
        {"TypePaiement", [](Location& w, const QString& t) { w.Combo5->setText(t); }, 21, 20},
        {"Categorie",
         [](Location& w, const QString& t) {
             for (ui::ComboBox* liste : {w.Combo2, w.Combo3, w.Combo4})
                 liste->AddItem(t);
             w.Combo2->setListIndex(w.Combo2->NewIndex());
         },
         31, 30},
        {"Loueur", [](Location& w, const QString& t) { w.Grid1->setTextMatrix(0, ColLoueur, t); },
         25, 20},
        {"Consigne",
         [](Location& w, const QString& t) { w.Grid1->setTextMatrix(0, ColConsigne, t); }, 25, 20},
    };
    Location& w = open(0, 1);
    w.Grid1->setTextMatrix(1, ColArticle, QString(16, u'X'));
    for (const auto& t : textes)
        t.tape(w, QString(t.tapes, u'x'));
    dialogs.answer(QStringLiteral("Article contient au plus 15 caractères"), ui::vbOK);
    f9(w);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_EQ(fiche()["Nom"].text(), QStringLiteral("Muster"));
    EXPECT_EQ(ligne(cles[1])["Article"].text(), QStringLiteral("A2"));

    w.Grid1->setTextMatrix(1, ColArticle, QStringLiteral("A2"));
    QCoreApplication::processEvents(); // the first press handled whole
    f9(w);
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    for (const auto& t : textes) {
        db::Recordset r = QLatin1String(t.champ) == "Loueur" || QLatin1String(t.champ) == "Consigne"
                              ? ligne(cles[0])
                              : fiche();
        EXPECT_EQ(r[t.champ].text(), QString(t.gardes, u'x')) << t.champ;
    }
}

// Sold lines leave the stock for the article archive with this rental's days and incomes added
// to the article's totals (an empty total counts as 0), once the clerk agrees and answers.
TEST_F(SaveExisting, SoldArticlesMoveToTheArticleArchive) {
    const QList<qint32> cles = storedRecord();
    ajoute(QStringLiteral("Article"), {{"NumArticle", "A1"},
                                       {"Type", "Ski"},
                                       {"Marque", "Rossi"},
                                       {"EtatArticle", "Bon"},
                                       {"JoursLoc", 40},
                                       {"MontantTest", 5.0}});
    ajoute(QStringLiteral("Article"), {{"NumArticle", "A2"}, {"Montantrap", 100.0}});
    ajoute(QStringLiteral("Article"), {{"NumArticle", "A3"}});
    GlbArticleVenduAuto = 1;
    Location& w = open(0, 1);
    for (int row = 0; row < 3; ++row)
        w.Grid1->setTextMatrix(row, ColVend, GlbOui);
    w.Grid1->setTextMatrix(0, ColJours, QStringLiteral("3"));
    w.Grid1->setTextMatrix(0, ColMontant, QStringLiteral("35.00"));
    w.Grid1->setTextMatrix(1, ColJours, QStringLiteral("2"));
    w.Grid1->setTextMatrix(1, ColMontant, QStringLiteral("20.00"));
    w.Grid1->setTextMatrix(1, ColTest, GlbOui);
    dialogs.answer(QStringLiteral("Etes-vous sûr de vouloir archiver l'article : A1"), ui::vbYes)
        .type(QStringLiteral("Pour quel prix de vente"), QStringLiteral("120 francs"))
        .type(QStringLiteral("Avez-vous une remarque"), QStringLiteral("Muster Hans"))
        .answer(QStringLiteral("archiver l'article : A2"), ui::vbYes)
        .type(QStringLiteral("Pour quel prix de vente"), QStringLiteral("80"))
        .type(QStringLiteral("Avez-vous une remarque"), QStringLiteral("Reprise"))
        .answer(QStringLiteral("archiver l'article : A3"), ui::vbYes)
        .type(QStringLiteral("Pour quel prix de vente"), QStringLiteral("50"))
        .type(QStringLiteral("Avez-vous une remarque"), QString()); // cleared: refused
    f9(w);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.inputDefaults(),
              QStringList({"0", "Muster Hans", "0", "Muster Hans", "0", "Muster Hans"}));

    EXPECT_EQ(count(QStringLiteral("Select count(*) from Article")), 1);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from Article where NumArticle = 'A3'")), 1);
    db::Recordset a = articleArchive()->openRecordset(
        QStringLiteral("Select * from Article order by NumArticle"));
    ASSERT_EQ(a.recordCount(), 2);
    const struct {
        const char* champ;
        QVariant a1, a2;
    } attendus[] = {{"NumArticle", "A1", "A2"},
                    {"Type", "Ski", QVariant()},
                    {"Marque", "Rossi", QVariant()},
                    {"EtatArticle", "Bon", QVariant()},
                    {"JoursLoc", 43, 2},
                    {"Montantrap", 35.0, 100.0},
                    {"MontantTest", 5.0, 20.0},
                    {"VentePrix", "120", "80"},
                    {"VenteDate", day(5), day(5)},
                    {"VenteRemarques", "Muster Hans", "Reprise"}};
    a.moveFirst();
    for (const auto& e : attendus)
        EXPECT_EQ(a[e.champ].value(), e.a1) << "A1 " << e.champ;
    a.moveNext();
    for (const auto& e : attendus)
        EXPECT_EQ(a[e.champ].value(), e.a2) << "A2 " << e.champ;
    for (qint32 cle : cles) // the lines stay sold, archived or not
        EXPECT_EQ(ligne(cle)["Vendu"].value(), false) << cle;
}

// A line that cannot be stored after a sold article was archived and the payment rows were
// written: the main and archive files are left byte for byte as they were.
TEST_F(SaveExisting, AFailureInTheMiddleLeavesEveryFileAsItWas) {
    storedRecord();
    ajoute(QStringLiteral("Article"), {{"NumArticle", "A1"}, {"JoursLoc", 4}});
    GlbArticleVenduAuto = 1;
    GlbHistoriqueEnc = 1;
    GlbEncUnivers = 1;
    GlbEnrClientIdentite = 1; // would add the client
    Location& w = open(0, 1);
    w.Grid1->setTextMatrix(0, ColVend, GlbOui);
    w.Grid1->setTextMatrix(1, ColDu, QStringLiteral("32.13.2024"));
    w.Text14->setText(QStringLiteral("50.00"));
    w.ComboVendeur->setText(QStringLiteral("Roth Paul"));
    const QString fichiers[] = {common::mainDatabase()->path(), articleArchive()->path()};
    QList<QByteArray> avant;
    for (const QString& f : fichiers) {
        QFile fichier(f);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        avant << fichier.readAll();
    }
    dialogs.answer(QStringLiteral("archiver l'article : A1"), ui::vbYes)
        .type(QStringLiteral("Pour quel prix de vente"), QStringLiteral("120"))
        .type(QStringLiteral("Avez-vous une remarque"), QStringLiteral("Vendu"))
        .answer(QStringLiteral("DetaiLoc.Du"), ui::vbOK); // the error names the field
    f9(w);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
    for (int i = 0; i < 2; ++i) {
        QFile fichier(fichiers[i]);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fichier.readAll() == avant[i]) << fichiers[i].toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("Select count(*) from Article")), 1);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from Article"), *articleArchive()), 0);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from HistoEnc")), 0);
}

// With clients recorded by identity, the client that the first save of a record adds is named
// by the record, so that saving it again later brings that client up to date.
TEST_F(SaveExisting, AClientAddedByASaveIsAddedOnce) {
    storedRecord();
    GlbEnrClientIdentite = 1;
    for (int save = 0; save < 2; ++save) {
        Location& w = open(0, 1);
        w.Text6->setText(QStringLiteral("027 %1").arg(save));
        f9(w);
        ASSERT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    }
    db::Recordset c = common::mainDatabase()->openRecordset(QStringLiteral("Client"));
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c["Telephon"].text(), "027 1");
    EXPECT_EQ(fiche()["NumClient"].value(), c["Cle"].value());
}

// A client row is written only when the window's client block would change it: a save that
// leaves it as it is neither writes it nor joins the client-search copy.
TEST_F(SaveExisting, TheClientRowIsToChangeOnlyWhenTheWindowDiffersFromIt) {
    const auto base = common::mainDatabase();
    FicheSaisie fiche;
    fiche.client.Nom = QStringLiteral("Muster");
    fiche.client.Prenom = QStringLiteral("Hans");
    fiche.client.Telephone = QStringLiteral("027 000");
    fiche.client.Prenoms[0] = QString(150, u'p'); // cut to its field when written
    fiche.NumClient = QStringLiteral("0");
    EXPECT_TRUE(clientAChanger(*base, fiche));
    fiche.NumClient = QString::number(ModifieInfoClient(*base, fiche));

    const struct {
        const char* name;
        std::function<void(FicheSaisie&)> change;
        bool aChanger;
    } cases[] = {
        {"as stored", [](FicheSaisie&) {}, false},
        {"another phone", [](FicheSaisie& f) { f.client.Telephone = QStringLiteral("027 001"); },
         true},
        {"another first name", [](FicheSaisie& f) { f.client.Prenom = QStringLiteral("Hana"); },
         true},
        {"a row gone", [](FicheSaisie& f) { f.NumClient = QStringLiteral("999"); }, false},
    };
    for (const auto& c : cases) {
        FicheSaisie f = fiche;
        c.change(f);
        EXPECT_EQ(clientAChanger(*base, f), c.aChanger) << c.name;
    }
}

// The lines are written by their keys whatever their count against the count at the opening;
// the returned cell is read without its blanks only when the count is unchanged.
TEST_F(SaveExisting, LinesAreRewrittenByKeyInEveryCase) {
    const struct {
        const char* auChargement;
        CasLignes cas;
        bool rendu;
    } cases[] = {{"3", CasLignes::Meme, true},
                 {"2", CasLignes::Plus, false},
                 {"4", CasLignes::Moins, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.auChargement);
        for (const char* table : {"Location", "DetaiLoc"})
            for (db::Recordset r = common::mainDatabase()->openRecordset(QLatin1String(table));
                 !r.eof(); r.moveNext())
                r.remove();
        const QList<qint32> cles = storedRecord();
        FicheSaisie f;
        f.chargee = etatFiche(*common::mainDatabase(), 5);
        f.Employe = QStringLiteral("(Aucun) \\0");
        f.DateD = QStringLiteral("01.03.2024");
        f.DateF = QStringLiteral("08.03.2024");
        f.NbreArtL = QLatin1String(c.auChargement);
        for (int i = 0; i < 3; ++i) {
            QStringList cellules(NombreColonnes);
            for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
                cellules[col] = GlbNon;
            cellules[ColDu] = f.DateD;
            cellules[ColAu] = f.DateF;
            cellules[ColArticle] = QStringLiteral("B%1").arg(i);
            cellules[ColCleDetail] = i < 2 ? QString::number(cles[i]) : QString();
            f.lignes << cellules;
        }
        f.lignes[0][ColRendu] = GlbOui + u' ';
        f.lignes[1][ColPaye] = GlbOui;
        f.lignes << QStringList(NombreColonnes); // the empty line
        ASSERT_EQ(casLignes(f), c.cas);
        stockeFicheExistante(*common::mainDatabase(), f, 5, {});
        EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc where CleLoc = 5")), 4);
        EXPECT_EQ(ligne(cles[0])["Article"].text(), "B0");
        EXPECT_EQ(ligne(cles[0])["Rendu"].value(), c.rendu);
        EXPECT_EQ(ligne(cles[1])["Loc"].value(), false);
        EXPECT_EQ(ligne(cles[2])["Article"].text(), "A3"); // not in the grid: left alone
        EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc where Article = 'B2'")), 1);
    }
}

// A stored record changed and saved, with each write of the save failing in turn: the main
// file and the article archive stay as they were (the record flagged open while the window
// keeps it), the window shows the message, and the run without a failure stores the change,
// moves the sold article and releases the record.
TEST_F(SaveExisting, AStoredRecordIsStoredAllOrNothing) {
    const QList<qint32> cles = storedRecord();
    ajoute(QStringLiteral("Article"), {{"NumArticle", "A1"}, {"JoursLoc", 4}});
    GlbArticleVenduAuto = 1;
    GlbHistoriqueEnc = 1;
    dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
    int failures = 0;
    Location* w = nullptr;
    testsupport::WriteLoop loop;
    loop.databases = {common::mainDatabase()->path(), articleArchive()->path()};
    loop.watched = {root.path()};
    loop.transactionWritesOnly = true;
    loop.prepare = [&] {
        ui::resetForms();
        db::Recordset r = fiche();
        r.edit();
        r["FicheOuverte"] = false;
        r.update();
        w = &open(0, 1);
        w->Grid1->setTextMatrix(0, ColVend, GlbOui);
        w->Grid1->setTextMatrix(1, ColRendu, GlbOui);
        w->ComboVendeur->setText(QStringLiteral("Roth Paul"));
        w->Text14->setText(QStringLiteral("15"));
        dialogs.answer(QStringLiteral("archiver l'article : A1"), ui::vbYes)
            .type(QStringLiteral("Pour quel prix de vente"), QStringLiteral("120"))
            .type(QStringLiteral("Avez-vous une remarque"), QStringLiteral("Vendu"));
    };
    loop.save = [&] { f9(*w); };
    loop.afterFailure = [&] {
        ++failures;
        EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
        EXPECT_EQ(dialogs.count(testsupport::WriteFailureText), failures);
    };
    const int writes = testsupport::failEachWrite(loop);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_GE(writes, 7); // the record, three lines, the article moved, the payment history
    EXPECT_EQ(ligne(cles[1])["Rendu"].value(), true);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc where CleLoc = 5")), 3);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from HistoEnc")), 1);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from Article")), 0);
    EXPECT_EQ(count(QStringLiteral("Select count(*) from Article"), *articleArchive()), 1);
    db::Recordset r = fiche();
    EXPECT_EQ(r["NbreArtR"].value().toInt(), 1);
    EXPECT_EQ(r["FicheOuverte"].value(), false);
}

} // namespace VELLORA_TEST_FILE
