#include "tariff.h"

#include "rental/barcodeimport.h"

#include <QDir>
#include <QFile>

#include <optional>
#include <utility>
#include <vector>

namespace VELLORA_TEST_FILE {

using namespace rental;

TEST(BarcodeScan, TheArticleNumberIsTheLeadingNumberAfterTheSecondComma) {
    const std::pair<QString, std::optional<QString>> cases[] = {
        {"123,4,I00567", "567"},
        {"123,4,00123", "123"},
        {"123,4,0045AB", "45"},
        {"000789", "789"},   // no comma: the whole line
        {"7,0045", "7"},     // one comma: the whole line too
        {"1,2,3,4", "3"},    // the rest of the line after the second comma
        {"a,b, 123", "123"}, // blanks before the number
        {"a,b,I05", "5"},    // 3 characters before the I goes
        {"a,b,12", {}},      // 2 characters
        {"a,b,I5", {}},      //
        {"a,b,AB", {}},      //
        {"a,b,XYZ", {}},     // no number: no article
        {"a,b,i123", {}},    // only a capital I is dropped
        {"a,b,", {}},        //
    };
    for (const auto& [line, numero] : cases)
        EXPECT_EQ(numeroScan(line), numero) << line.toStdString();
}

// The rental window of a shop with the reader, whose articles 100 and 200 are skis and boots.
class BarcodeImport : public rentaltest::Installed {
protected:
    void SetUp() override {
        rentaltest::Installed::SetUp();
        GlbPrefixeArticle.clear();
        GlbBarMan = 1;
        rentaltest::tarif("A", {8, 20, 36, 50});
        for (const char* numero : {"100", "200"})
            rentaltest::ajoute("Article",
                               {{"NumArticle", numero}, {"Type", "Divers"}, {"CatPrix", "A"}});
    }

    // The reader program: it keeps its arguments and writes `scans` (CR LF lines) into the scan
    // file, or nothing when there are none.
    void reader(const std::optional<QByteArray>& scans) {
        QString script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n";
        if (scans)
            script += "printf '" + QString::fromLatin1(*scans) +
                      "' > \"$(dirname \"$0\")/../userdat/magasin/location/Barman.bar\"\n";
        const QString path = root.write("c/korbal/korbal.exe", script.toUtf8());
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    }

    static QString scanFile() { return sys::toLinuxPath(FichierScans); }

    Location& record() {
        Location& window = open(1);
        window.MaskedEditDateD->setText("05.03.2024");
        window.MaskedEditDateF->setText("06.03.2024");
        window.Label9->setText("2");
        return window;
    }

    static QStringList articles(const Location& window) {
        QStringList shown;
        for (int row = 0; row < window.Grid1->Rows(); ++row)
            shown << window.Grid1->TextMatrix(row, ColArticle) + u'|' +
                         window.Grid1->TextMatrix(row, ColJours) + u'|' +
                         window.Grid1->TextMatrix(row, ColMontant);
        return shown;
    }
};

TEST_F(BarcodeImport, EachScanOfTheReaderBecomesALine) {
    reader(QByteArray("12,1,I00100\\r\\n12,2,AB\\r\\n12,3,XYZ\\r\\n000200\\r\\n"));
    root.write("c/userdat/magasin/location/Barman.bar", "1,1,999\r\n"); // the last import's
    Location& window = record();
    window.CheckLocMN->setValue(ui::vbUnchecked);
    window.Barman->click();

    EXPECT_EQ(articles(window), (QStringList{"100|2|36.00", "200|2|36.00", "|2|"}));
    EXPECT_TRUE(window.Combo5->hasFocus());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    QFile args(root.path("c/korbal/korbal.exe.args"));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split('\n'),
              (QStringList{root.path("c/korbal/confcom1.ini"),
                           "[ReadData(0,FILE,c:\\userdat\\magasin\\location\\Barman.bar)]",
                           "[Exit()]", ""}));
}

// The first import finds no earlier scan file to delete: nothing failed, nothing is said.
TEST_F(BarcodeImport, AFreeRentalCostsNothing) {
    reader(QByteArray("1,1,100\\r\\n"));
    Location& window = record();
    window.CheckLocMN->setValue(ui::vbChecked);
    window.Barman->click();
    EXPECT_EQ(articles(window), (QStringList{"100|2|0.00", "|2|"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(BarcodeImport, AScanFileThatCannotBeReadIsSaidByName) {
    const QString path =
        root.write("c/korbal/korbal.exe", "#!/bin/sh\nmkdir \"$(dirname \"$0\")/../userdat/magasin/"
                                          "location/Barman.bar\"\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    dialogs.answer("Erreur de fichier : c:\\userdat\\magasin\\location\\Barman.bar", ui::vbOK);
    Location& window = record();
    window.Barman->click();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(window.Grid1->Rows(), 1);
    EXPECT_TRUE(window.Combo5->hasFocus());
}

struct MissingCase {
    const char* name;
    bool program;
    int messages; // "Erreur de fichier"
};

class MissingFile : public BarcodeImport, public ::testing::WithParamInterface<MissingCase> {};

// The last scan file goes first; a missing program or scan file is said by name and the import
// goes on.
TEST_P(MissingFile, IsSaidAndTheImportGoesOn) {
    if (GetParam().program) reader(std::nullopt);
    root.write("c/userdat/magasin/location/Barman.bar", "1,1,100\r\n");
    dialogs.answerEvery("Erreur de fichier", ui::vbOK);
    Location& window = record();
    window.Barman->click();
    EXPECT_EQ(dialogs.count("Erreur de fichier"), GetParam().messages);
    EXPECT_EQ(dialogs.count("Erreur de fichier : c:\\userdat\\magasin\\location\\Barman.bar"), 1);
    EXPECT_EQ(dialogs.count("Erreur de fichier : c:\\Korbal\\Korbal.EXE"), GetParam().messages - 1);
    EXPECT_EQ(dialogs.shown().size(), GetParam().messages);
    EXPECT_EQ(window.Grid1->Rows(), 1) << "the last import's scans are not read again";
    EXPECT_FALSE(QFile::exists(scanFile()));
    EXPECT_TRUE(window.Combo5->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(BarcodeImport, MissingFile,
                         ::testing::Values(MissingCase{"NoScanFile", true, 1},
                                           MissingCase{"NoReaderProgram", false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BarcodeImport, AnUnexpectedErrorIsShownAndTheRecordStaysOpen) {
    reader(QByteArray("1,1,100\\r\\n"));
    ASSERT_TRUE(QDir().mkpath(scanFile())); // a folder where the scan file goes
    dialogs.answer("Erreur d'accès au chemin ou au fichier", ui::vbOK);
    Location& window = record();
    window.Barman->click();
    EXPECT_TRUE(dialogs.unused().isEmpty());
    EXPECT_EQ(window.Grid1->Rows(), 1);
    EXPECT_EQ(ui::loadedForm("Location"), &window);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BarcodeImport, WithoutTheReaderTheButtonDoesNothing) {
    reader(QByteArray("1,1,100\\r\\n"));
    GlbBarMan = 0;
    Location& window = record();
    EXPECT_FALSE(window.Barman->isVisible());
    window.ImportBarMan();
    EXPECT_EQ(window.Grid1->Rows(), 1);
    EXPECT_FALSE(QFile::exists(scanFile()));
}

} // namespace
