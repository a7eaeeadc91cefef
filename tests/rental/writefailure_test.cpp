// The rental save with each of its writes failing in turn: every file stays as it was, the
// window stays open with the message, and the run without a failure stores the record.
#include "rental.h"

#include "support/writefailures.h"

namespace VELLORA_TEST_FILE {

using namespace rental;

qint64 count(const QString& query, db::Database& base = *common::mainDatabase()) {
    return base.openRecordset(query).value(0).toLongLong();
}

class WriteFailure : public rentaltest::Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        GlbHistoriqueEnc = 1;
        GlbHistoriqueTotal = 0;
        GlbEncUnivers = 1;
        GlbOptionCaisse = 0;
        GlbSuiviLog = 0;
        GlbControleCle = 0;
        dialogs.answerEvery(testsupport::WriteFailureText, ui::vbOK);
    }

    // The loop over a save that F9 starts in the window `open` gives; returns its writes.
    int failEachWrite(const QStringList& databases, const std::function<Location&()>& open) {
        int failures = 0;
        return testsupport::failEachWrite(
            databases, {root.path()},
            [&] {
                ui::resetForms();
                Location& w = open();
                press(w.Grid1, Qt::Key_F9);
            },
            [&] {
                ++failures;
                EXPECT_TRUE(ui::loadedForm(QStringLiteral("Location")));
                EXPECT_EQ(dialogs.count(testsupport::WriteFailureText), failures);
            });
    }

    static void line(Location& w, int row, const char* article, const char* montant) {
        for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
            w.Grid1->setTextMatrix(row, col, GlbNon);
        w.Grid1->setTextMatrix(row, ColDu, QStringLiteral("05.03.2024"));
        w.Grid1->setTextMatrix(row, ColAu, QStringLiteral("07.03.2024"));
        w.Grid1->setTextMatrix(row, ColArticle, QLatin1String(article));
        w.Grid1->setTextMatrix(row, ColJours, QStringLiteral("3"));
        w.Grid1->setTextMatrix(row, ColMontant, QLatin1String(montant));
    }
};

// A new record with a new client, two lines and a payment.
TEST_F(WriteFailure, NewRecordStoresAllOrNothing) {
    GlbClientRec = 1;
    dialogs.answerEvery(QStringLiteral("nouveau client"), ui::vbYes)
        .answerEvery(QStringLiteral("Le client a été enregistré"), ui::vbOK);
    const int writes = failEachWrite({common::mainDatabase()->path()}, [&]() -> Location& {
        Location& w = open(1);
        w.Text1->setText(QStringLiteral("Dupont"));
        w.text2->setText(QStringLiteral("Anne"));
        w.ComboEmploye->setText(QStringLiteral("Roth Paul \\5"));
        w.ComboVendeur->setText(QStringLiteral("Roth Paul"));
        w.MaskedEditDateD->setText(QStringLiteral("05.03.2024"));
        w.MaskedEditDateF->setText(QStringLiteral("07.03.2024"));
        w.Text14->setText(QStringLiteral("50"));
        w.Grid1->setRows(3);
        line(w, 0, "A100", "36.00");
        line(w, 1, "A200", "24.50");
        return w;
    });
    EXPECT_FALSE(ui::loadedForm(QStringLiteral("Location")));
    EXPECT_GE(writes, 5); // header, two lines, client, payment history
    for (const char* table : {"Location", "Client", "HistoEnc", "EncaissementLocation"})
        EXPECT_EQ(count(QStringLiteral("Select count(*) from ") + QLatin1String(table)), 1)
            << table;
    EXPECT_EQ(count(QStringLiteral("Select count(*) from DetaiLoc")), 2);
}

} // namespace
