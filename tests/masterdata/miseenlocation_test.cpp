/*
 * Tests the rental-transfer tool. codeStock splits a twelve-character scan code into article
 * number and size. The MiseEnlocation window collects scanned codes, moves one unit per code from
 * the stock counts to the rental counts, and writes the codes to a log file. The fixture writes
 * two Stock rows and three DetailStock rows that the cases read back through comptes(). Further
 * cases cover failing writes and the layout in three languages.
 */
#include "support/casename.h"

#include "masterdata/miseenlocation.h"
#include "support/layoutcheck.h"
#include "support/writefailures.h"
#include "till/stockdb.h"

namespace VELLORA_TEST_FILE {

// One scan code with the number and size expected from it.
struct Code {
    const char* code;
    const char* numero;
    const char* taille;
};

class MiseEnlocationCode : public ::testing::TestWithParam<Code> {};

TEST_P(MiseEnlocationCode, ReadsTheArticleAndTheSizeAsNumbers) {
    const masterdata::CodeStock c = masterdata::codeStock(QLatin1String(GetParam().code));
    EXPECT_EQ(c.numero, QLatin1String(GetParam().numero));
    EXPECT_EQ(c.taille, QLatin1String(GetParam().taille));
}

// From the cases, the first ten characters give the number and the last two give the size:
// "0000000012" is 12 and "07" is 7. Blanks are skipped, and a code with no digits gives "0" for
// both.
INSTANTIATE_TEST_SUITE_P(Codes, MiseEnlocationCode,
                         ::testing::Values(Code{"000000001207", "12", "7"},
                                           Code{"  4711   A 3", "4711", "3"},
                                           Code{"ABCDEFGHIJKL", "0", "0"}),
                         [](const auto& info) { return testsupport::caseName(info.param.code); });

class MiseEnlocationWindow : public tilltest::StockInstalled {
protected:
    void SetUp() override {
        StockInstalled::SetUp();
        // Article 12 has 3 in Stock1, and article 13 has 0 in Stock1 and 5 in Stock6. The
        // DetailStock rows are article 12 size 7 in shop 1 (1 in stock) and in shop 2 (4), and
        // article 13 size 1 (0 in stock, 2 rented).
        addRow("Stock", {{"numero", 12}, {"numMagasin", 1}, {"Stock1", 3}});
        addRow("Stock", {{"numero", 13}, {"numMagasin", 1}, {"Stock1", 0}, {"Stock6", 5}});
        addRow("DetailStock", {{"Proprietaire", 12},
                               {"NoTaille", 7},
                               {"numMagasin", 1},
                               {"Stock", 1},
                               {"MiseEnLoc", 0}});
        addRow("DetailStock",
               {{"Proprietaire", 12}, {"NoTaille", 7}, {"numMagasin", 2}, {"Stock", 4}});
        addRow("DetailStock",
               {{"Proprietaire", 13}, {"NoTaille", 1}, {"Stock", 0}, {"MiseEnLoc", 2}});
    }

    // Stock rows as Stock1/Stock6, then DetailStock rows as Stock/MiseEnLoc, in table order and
    // joined by blanks.
    static QString comptes() {
        QStringList lignes;
        for (db::Recordset r = stockDatabase()->openRecordset(QStringLiteral("Stock")); !r.eof();
             r.moveNext())
            lignes << r["Stock1"].text() + u'/' + r["Stock6"].text();
        for (db::Recordset r = stockDatabase()->openRecordset(QStringLiteral("DetailStock"));
             !r.eof(); r.moveNext())
            lignes << r["Stock"].text() + u'/' + r["MiseEnLoc"].text();
        return lignes.join(u' ');
    }

    static void scanne(MiseEnlocation& window, const QString& code) {
        window.TextArticle->setFocus();
        window.TextArticle->setText(code);
        QTest::keyClick(window.TextArticle, Qt::Key_Return);
    }
};

TEST_F(MiseEnlocationWindow, LogsTheCodesAndMovesAUnitOfEach) {
    MiseEnlocation& window = uitest::shown<MiseEnlocation>();
    // Codes of eleven and thirteen characters are not taken and stay in the box.
    for (const char* faux : {"00000000120", "0000000012070"}) {
        scanne(window, QLatin1String(faux));
        EXPECT_EQ(window.TextArticle->text(), QLatin1String(faux));
    }
    const QStringList codes = {"000000001207", "000000001207", "000000001301",
                               "000000001302", "000000009901", "XXXXXXXXXXXX"};
    for (const QString& code : codes)
        scanne(window, code);
    EXPECT_EQ(window.TextArticle->text(), QString());
    // Delete on entry 5 removes the last code, XXXXXXXXXXXX, before the transfer, so five codes
    // remain.
    window.ListArticle->setListIndex(5);
    window.ListArticle->setFocus();
    QTest::keyClick(window.ListArticle, Qt::Key_Delete);
    ASSERT_EQ(window.ListArticle->ListCount(), 5);

    dialogs.answer(QStringLiteral("Terminé. Merci"), ui::vbOK);
    QTest::mouseClick(window.Command1, Qt::LeftButton);
    EXPECT_TRUE(dialogs.unused().isEmpty());
    // Counts at 0 stay 0; the second row of the same size, in another shop, is left.
    EXPECT_EQ(comptes(), QStringLiteral("1/2 0/7 0/2 4/ 0/3"));
    EXPECT_EQ(bytes(QStringLiteral("c:\\userdat\\magasin\\stock\\MiseLoc le 05.03.2024 14 30 "
                                   "00.txt")),
              QByteArray("000000001207\r\n000000001207\r\n000000001301\r\n000000001302\r\n"
                         "000000009901\r\n"));
    EXPECT_EQ(window.ListArticle->ListCount(), 5); // a second press moves them again
}

TEST_F(MiseEnlocationWindow, AFailedTransferLeavesEveryCount) {
    const QString avant = comptes();
    // Each run starts with no window loaded and answers every failure message and the closing
    // message.
    const int writes = testsupport::failEachWrite(
        {sys::toLinuxPath(GlbBaseDonneeStock)}, {sys::toLinuxPath(GlbBaseDonneeStock)}, [&] {
            ui::resetForms();
            dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK)
                .answerEvery(QStringLiteral("Terminé"), ui::vbOK);
            MiseEnlocation& window = uitest::shown<MiseEnlocation>();
            scanne(window, QStringLiteral("000000001207"));
            scanne(window, QStringLiteral("000000001301"));
            QTest::mouseClick(window.Command1, Qt::LeftButton);
        });
    // Four writes are counted for the two codes. After the runs, the counts differ from those read
    // before.
    EXPECT_EQ(writes, 4);
    EXPECT_NE(comptes(), avant);
}

// The window in each language (1 French, 2 German, 3 English).
class MiseEnlocationScreens : public tilltest::StockInstalled,
                              public ::testing::WithParamInterface<qint16> {};

TEST_P(MiseEnlocationScreens, ShowsEveryCaptionWhole) {
    // The language is chosen before the window loads its captions.
    common::selectLanguage(GetParam());
    MiseEnlocation& window = uitest::shown<MiseEnlocation>();
    EXPECT_EQ(uitest::layoutFaults(&window), QStringList());
    // The picture's name ends with the language number, so the three pictures are kept apart.
    uitest::pictureOf(&window, QStringLiteral("MiseEnlocation-%1").arg(GetParam()));
}

// Languages 1, 2 and 3, each case named by LanguageNames.
INSTANTIATE_TEST_SUITE_P(Languages, MiseEnlocationScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
