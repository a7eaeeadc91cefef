/*
 * Checks the export of rental records and their lines into one semicolon-separated file. The
 * Export fixture opens the installation's main database, adds rows with add, and reads back the
 * written file as bytes. The expected text is a header of the Location fields and 30 groups of
 * DetaiLoc fields, then one line per record, all in CP1252 with CRLF endings. The returned totals
 * and the message built from them are also checked. A parameterised test drives the same export
 * from the locationSS list window, against the main base or the archive, by selecting rows with
 * the mouse and pressing its export button.
 */
#include "lists.h"

#include "rentallists/export.h"
#include "rentallists/locationss.h"

#include "platform/basic/cp1252.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <QFile>

#include <initializer_list>
#include <utility>

namespace VELLORA_TEST_FILE {

using rentallists::SupprimeRetourChariot;

using liststest::Archive;
using liststest::Base;

using Values = std::initializer_list<std::pair<const char*, QVariant>>;

// Midnight of a day in 2024, in March unless another month is given.
QDateTime day(int d, int m = 3) {
    return QDate(2024, m, d).startOfDay();
}

// The export of records of the installation's main database.
class Export : public liststest::Installed {
protected:
    void SetUp() override {
        liststest::Installed::SetUp();
        main = db::Database::open(sys::toLinuxPath(Base));
    }
    void TearDown() override {
        main.reset();
        Installed::TearDown();
    }

    // Field 0 is read between addNew and update, and the tests use that value as the record's key
    // (Cle, or the line's key).
    static qint32 add(db::Database& base, const char* table, Values values) {
        db::Recordset row = base.openRecordset(QLatin1String(table));
        row.addNew();
        for (const auto& [field, value] : values)
            row[QLatin1String(field)] = value;
        const qint32 cle = row.field(0).value().toInt();
        row.update();
        return cle;
    }

    static QByteArray file() {
        QFile f(sys::toLinuxPath(rentallists::FichierExport));
        // A missing file reads as "(no file)", so a failed comparison shows that text instead of
        // an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    }

    std::shared_ptr<db::Database> main;
};

// The kept fields of the two tables, and n empty groups of the lines' 18 fields.
const QString Header = [] {
    // There are 44 Location fields, each followed by a semicolon. Every record line therefore has
    // 44 separators before its groups.
    QString header = "Cle;Hotel;Employe;Nom;Prenom;Adresse;Npa;Localite;Telephon;Identite;pays;"
                     "Categorie;DateD;DateF;NbreArtL;NbreArtR;Assurance;Rabais;Escompte;"
                     "Encaissement;Commentaire;AEncaisse;TypePaiement;DEPOT;Prenom1;Prenom2;"
                     "Prenom3;Prenom4;Sem1;Sem2;Sem3;Sem4;Poids1;Poids2;Poids3;Poids4;Titre;"
                     "Adresse2;Adresse3;NumCarteCredit;DateEcheance;NumClient;DateModification;"
                     "Email;";
    for (int n = 1; n <= 30; ++n)
        header += QString("Cle%1;CleLoc%1;Du%1;Au%1;Article%1;MarquesMod%1;Cat%1;NbreJours%1;"
                          "Montant%1;Loueur%1;NbreJoursAvant%1;CleDetailLoc%1;DateFiche%1;"
                          "CatAss%1;MontantCatAss%1;DateFicheCours%1;Consigne%1;"
                          "MontantLocVente%1;")
                      .arg(n);
    return header;
}();

// Each DetaiLoc group has 18 fields, so one empty group is 18 semicolons. A record with 2 lines is
// padded with 28 empty groups up to 30.
QString emptyGroups(int n) {
    return QString(18 * n, ';');
}

// The export gets keys 1, 999 and 2. Key 999 has no record and produces no line.
TEST_F(Export, WritesTheRecordsWithTheirLinesAsTheTablesDefineThem) {
    const qint32 first = add(*main, "Location",
                             {{"Hotel", "Alpina"},
                              {"Nom", "Rey"},
                              {"Prenom", "Anna"},
                              {"DateD", day(1)},
                              {"DateF", QDateTime(QDate(2024, 3, 5), QTime(18, 30))},
                              {"NbreArtL", 2},
                              {"Rabais", 10},
                              {"Escompte", 12.5},
                              {"Encaissement", 10},
                              {"Commentaire", "ab\r\ncd"},
                              {"AEncaisse", 5},
                              {"TypeLoc", true}});
    add(*main, "DetaiLoc",
        {{"CleLoc", first},
         {"Du", day(1)},
         {"Au", day(5)},
         {"Article", "S1"},
         {"MarquesMod", "Atomic;Redster"},
         {"Cat", "A"},
         {"NbreJours", 5},
         {"Montant", 12.5},
         {"Loueur", "x\r\ny"},
         {"DateFiche", 45352.5},
         {"DateFicheCours", 0},
         {"MontantLocVente", 0.05}});
    add(*main, "DetaiLoc",
        {{"CleLoc", first}, {"Article", "B7"}, {"Montant", 12}, {"MontantLocVente", -2.456}});
    const qint32 second =
        add(*main, "Location", {{"Nom", "Bérard"}, {"Encaissement", 20.5}, {"AEncaisse", 0}});

    const rentallists::ExportTotals totals =
        rentallists::exportRecords(*main, {first, 999, second}, rentallists::FichierExport);

    // Worked points in the expected text. Positive whole numbers get a leading space (" 1"). Money
    // shows two decimals (12.50, 10.00). 0.05 shows as " .05" and -2.456 as "-2.46". DateF loses
    // its time. The comment loses its CRLF ("abcd") while the line's Loueur keeps it. The
    // semicolon inside MarquesMod splits that field in two.
    const QString firstLine =
        " 1;Alpina; 0;Rey;Anna;;;;;;;;01.03.2024;05.03.2024; 2; 0; 0; 10;12.50;10.00;abcd;5.00;;0;"
        ";;;; 0; 0; 0; 0; 0; 0; 0; 0;;;;;; 0;;;"
        " 0; 1;01.03.2024;05.03.2024;S1;Atomic;Redster;A; 5; 12.5;x\r\ny; 0; 1; 45352.5;; 0; 0;; "
        ".05;"
        " 0; 1;;;B7;;; 0; 12;; 0; 2; 0;; 0; 0;;-2.46;" +
        emptyGroups(28);
    const QString secondLine =
        " 2;; 0;Bérard;;;;;;;;;;; 0; 0; 0; 0;0;20.50;;0.00;;0;;;;; 0; 0; 0; 0;"
        " 0; 0; 0; 0;;;;;; 0;;;" +
        emptyGroups(30);
    EXPECT_EQ(file(), basic::toCp1252(Header + "\r\n" + firstLine + "\r\n" + secondLine + "\r\n"));
    // The cashed total is 10 + 20.5 = 30.5, and the total still to cash is the sum of AEncaisse, 5
    // + 0 = 5.
    EXPECT_DOUBLE_EQ(totals.encaisse, 30.5);
    EXPECT_DOUBLE_EQ(totals.aEncaisser, 5);
}

TEST_F(Export, ThirtyLinesFillTheGroupsAndMoreLengthenTheLine) {
    // 30 lines fill all the groups, giving 44 + 540 = 584 semicolons. A 31st line adds 18 more,
    // giving 602. Splitting on LF gives the header, the record and an empty piece after the final
    // CRLF.
    for (int lines : {30, 31}) {
        const qint32 cle = add(*main, "Location", {{"Nom", "Rey"}});
        for (int i = 0; i < lines; ++i)
            add(*main, "DetaiLoc", {{"CleLoc", cle}});
        rentallists::exportRecords(*main, {cle}, rentallists::FichierExport);
        const QList<QByteArray> written = file().split('\n');
        ASSERT_EQ(written.size(), 3) << lines;
        EXPECT_EQ(written[1].count(';'), 44 + 18 * lines) << lines;
    }
}

TEST_F(Export, NothingExportedIsTheHeaderAloneAndReplacesTheLastFile) {
    const qint32 cle = add(*main, "Location", {{"Nom", "Rey"}});
    rentallists::exportRecords(*main, {cle}, rentallists::FichierExport);
    // Key 0 matches no record. The file is written again with the header alone, and the totals in
    // the message are all 0.00.
    const rentallists::ExportTotals totals =
        rentallists::exportRecords(*main, {0}, rentallists::FichierExport);
    EXPECT_EQ(file(), basic::toCp1252(Header + "\r\n"));
    EXPECT_EQ(rentallists::exportMessage(totals),
              "Total encaissé    \t0.00\rTotal a encaisser  \t0.00\rReste du         \t0.00\r\r"
              "Fichier créé sous : c:\\userdat\\magasin\\location\\Location.txt");
}

TEST(SupprimeRetourChariot, TakesEachCarriageReturnWithTheCharacterAfterIt) {
    // The cases cover CRLF, a CR followed by an ordinary character, several CRs in a row, a
    // trailing CR, a lone LF (which is kept) and empty text.
    const std::pair<QString, QString> cases[] = {
        {"ab\r\ncd", "abcd"}, {"ab\rXcd", "abcd"}, {"a\r\r\nb", "ab"}, {"a\r\r\r", "a"},
        {"ab\r", "ab"},       {"a\nb", "a\nb"},    {"", ""},
    };
    for (const auto& [text, kept] : cases)
        EXPECT_EQ(SupprimeRetourChariot(text), kept) << text.toStdString();
}

// The list's "Img File": the selected rows, made downwards or upwards, from the list's base.
class ExportFromTheList : public Export, public ::testing::WithParamInterface<qint16> {};

TEST_P(ExportFromTheList, ExportsTheSelectedRowsAndShowsTheirTotals) {
    const qint16 modeAppel = GetParam();
    // Mode 50 adds the records to the archive database, and mode 40 to the main one, so the list
    // reads from the matching base.
    const auto base = modeAppel == 50 ? db::Database::open(sys::toLinuxPath(Archive)) : main;
    QList<qint32> keys;
    for (const char* nom : {"Antille", "Bonvin", "Crettaz", "Dayer"})
        keys << add(*base, "Location",
                    {{"Nom", nom}, {"NbreArtL", 2}, {"Encaissement", 10}, {"AEncaisse", 2.5}});
    GlbTypeLoc = 0;
    GlbZapping = 0;
    GlbModeAppel = modeAppel;
    GlbRequeteLocJour = GlbRequeteLocSaison = "Select * from Location order by Nom";
    GlbSaisonListe = 1;
    locationSS& list = ui::form<locationSS>();
    uitest::showActive(&list);
    ASSERT_EQ(list.Grid1->Rows(), 5);
    ASSERT_TRUE(list.Command2->isEnabled());

    // Bonvin (row 2), then Crettaz (row 3) with Shift, on their counts of lines: Crettaz is the
    // current row, the selection ends above it.
    QTest::mouseClick(list.Grid1->viewport(), Qt::LeftButton, {},
                      list.Grid1->visualRect(list.Grid1->model()->index(1, 14)).center());
    QTest::mouseClick(list.Grid1->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      list.Grid1->visualRect(list.Grid1->model()->index(2, 14)).center());
    ASSERT_EQ(list.TextRow->Text(), " 3");
    ASSERT_EQ(list.TextRowSel->Text(), " 2");
    // Two records with 10 cashed and 2.5 still to cash each give 20.00 cashed and 5.00 still due.
    // The "to cash" line shows the sum of both, 20 + 5 = 25.00.
    dialogs.answer("Total encaissé    \t20.00\rTotal a encaisser  \t25.00\rReste du         \t5.00",
                   ui::vbOK);
    QTest::mouseClick(list.Command2, Qt::LeftButton);

    const QList<QByteArray> lines = file().split('\n');
    // The file holds the header, the two selected records and an empty piece after the last CRLF.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].contains(";Bonvin;"));
    EXPECT_TRUE(lines[2].contains(";Crettaz;"));
    EXPECT_EQ(GlbCleLocation, keys[2]) << "the last row walked";
    // An unused answer would mean the totals message was never shown.
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Export, ExportFromTheList, ::testing::Values(40, 50),
                         [](const auto& info) {
                             return std::string(info.param == 50 ? "FromTheArchive" : "Current");
                         });

} // namespace
