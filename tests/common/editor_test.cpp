/*
 * Tests common::sauveParMode, which adds, changes or deletes a row and answers with an IssueMode.
 * The answer says it wrote, found the row changed or gone since loading, or was refused by the
 * editor. The tests also cover texteIssue and nombreSaisi. The fixture creates a main database in
 * a temporary folder, adds Client rows through sauveParMode itself, and takes a row's values with
 * valeursLigne as an editor would hold them. A change or delete gets the query that finds the row
 * again and those loaded values; whether the row still matches them decides between writing,
 * Changee and Disparue.
 */
#include "common/editor.h"

#include "common/binding.h"

#include "platform/db/database.h"
#include "schema/schema.h"
#include "support/tempdir.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace VELLORA_TEST_FILE {

using common::IssueMode;

// What another workstation writes between a load and a save reaches the file as any write does;
// one connection stands for both.
class SauveParModeTest : public ::testing::Test, public FreshGlobals {
protected:
    SauveParModeTest() {
        // The main schema is created first so the helpers below find a Client table.
        schema::createDatabase(schema::Kind::Main, dir.file("locati.mdb"));
        base = db::Database::open(dir.file("locati.mdb"));
    }

    // The query a change or delete uses to find the row again by its key.
    static QString requete(qint32 cle) {
        return QStringLiteral("Select * from Client where Cle = %1").arg(cle);
    }
    // Returns an Ecriture that sets Nom and returns true so the save goes on. A false return is
    // the editor's refusal.
    static common::Ecriture nom(const QString& texte) {
        return [texte](db::Recordset& r) {
            r["Nom"] = texte;
            return true;
        };
    }
    // An add takes the table name but neither query nor loaded values. The key is then read as the
    // last row in key order, that is the highest key.
    qint32 ajoute(db::Database& b, const QString& texte) {
        EXPECT_EQ(common::sauveParMode(b, common::ModeAjout, QStringLiteral("Client"), {},
                                       std::nullopt, nom(texte)),
                  IssueMode::Ecrite);
        db::Recordset r = b.openRecordset(QStringLiteral("Select * from Client order by Cle"));
        r.moveLast();
        return r.value("Cle").toInt();
    }
    // The row's values as an editor holds them after loading, passed back as the loaded state when
    // saving.
    QVariantList charge(qint32 cle) {
        return common::valeursLigne(base->openRecordset(requete(cle)));
    }
    // All Client names in key order, showing what each save left in the table.
    QStringList noms() {
        QStringList n;
        for (db::Recordset r = base->openRecordset(QStringLiteral("Select Nom from Client order by "
                                                                  "Cle"));
             !r.eof(); r.moveNext())
            n << r.value(0).toString();
        return n;
    }

    testsupport::TempDir dir;
    std::shared_ptr<db::Database> base;
};

TEST_F(SauveParModeTest, ChangesAndDeletesOnlyTheRowAsLoaded) {
    const qint32 cle = ajoute(*base, "Alpina");
    // The values as loaded still match the row, so the change writes.
    const QVariantList chargee = charge(cle);
    EXPECT_EQ(common::sauveParMode(*base, common::ModeModification, {}, requete(cle), chargee,
                                   nom("Alpina Lodge")),
              IssueMode::Ecrite);
    EXPECT_EQ(noms(), QStringList{"Alpina Lodge"});

    // Loaded here, then changed at the other workstation: neither a change nor a delete writes.
    const QVariantList avant = charge(cle);
    // The values are reloaded just before writing, so this save plays the other workstation: it
    // succeeds and leaves avant out of date.
    EXPECT_EQ(common::sauveParMode(*base, common::ModeModification, {}, requete(cle), charge(cle),
                                   nom("Edelweiss")),
              IssueMode::Ecrite);
    // In both modes the stale avant makes the row count as changed, so neither Perdu nor the
    // delete is written.
    for (const qint16 mode : {common::ModeModification, common::ModeSuppression})
        EXPECT_EQ(common::sauveParMode(*base, mode, {}, requete(cle), avant, nom("Perdu")),
                  IssueMode::Changee);
    EXPECT_EQ(noms(), QStringList{"Edelweiss"});

    // Deleted at the other workstation: told as gone, nothing written.
    EXPECT_EQ(common::sauveParMode(*base, common::ModeSuppression, {}, requete(cle), charge(cle),
                                   nom("")),
              IssueMode::Ecrite);
    // After the delete, a change from stale values finds no row and reports Disparue, not Changee.
    EXPECT_EQ(common::sauveParMode(*base, common::ModeModification, {}, requete(cle), avant,
                                   nom("Perdu")),
              IssueMode::Disparue);
    // The Disparue save did not bring the row back.
    EXPECT_TRUE(noms().isEmpty());
}

// The Ecriture has already set Nom when it returns false, yet the new row is not written.
TEST_F(SauveParModeTest, AnEditorsOwnRefusalWritesNothing) {
    EXPECT_EQ(common::sauveParMode(*base, common::ModeAjout, QStringLiteral("Client"), {},
                                   std::nullopt,
                                   [](db::Recordset& r) {
                                       r["Nom"] = QStringLiteral("Refusé");
                                       return false;
                                   }),
              IssueMode::Refusee);
    EXPECT_TRUE(noms().isEmpty());
}

// The editor's own steps share the save's transaction: a check that refuses writes nothing in
// any mode, and a failure of what goes with the row takes the row back.
TEST_F(SauveParModeTest, TheEditorsStepsShareTheTransaction) {
    const qint32 cle = ajoute(*base, "Alpina");
    // Each mode is given the row's current values, so only the Etapes can stop the save.
    for (const qint16 mode :
         {common::ModeAjout, common::ModeModification, common::ModeSuppression}) {
        // The first step returning false gives Refusee in every mode, just as a refusing Ecriture
        // does.
        const common::Etapes refuse{[] { return false; }, {}};
        EXPECT_EQ(common::sauveParMode(*base, mode, QStringLiteral("Client"), requete(cle),
                                       charge(cle), nom("Perdu"), refuse),
                  IssueMode::Refusee);
        // The second step throws; the exception leaves sauveParMode and whatever the mode wrote is
        // taken back.
        const common::Etapes echoue{{}, [] { throw std::runtime_error("copy failed"); }};
        EXPECT_THROW(common::sauveParMode(*base, mode, QStringLiteral("Client"), requete(cle),
                                          charge(cle), nom("Perdu"), echoue),
                     std::runtime_error);
    }
    // No mode left a trace: no added row, no new name and no deletion.
    EXPECT_EQ(noms(), QStringList{"Alpina"});
}

// The two conflict messages include the row's description; a successful write has no message.
TEST_F(SauveParModeTest, TheMessageNamesTheRow) {
    EXPECT_TRUE(common::texteIssue(IssueMode::Changee, "the hotel Alpina").contains("Alpina"));
    EXPECT_TRUE(common::texteIssue(IssueMode::Disparue, "the hotel Alpina").contains("Alpina"));
    EXPECT_TRUE(common::texteIssue(IssueMode::Ecrite, "x").isEmpty());
}

// Accepts text made wholly of a decimal number, with blanks around it, an optional sign and an
// optional leading point. It gives no value for blank text, exponents, commas, hex, digits of
// other scripts, trailing words, or a value beyond what a double holds, as with the long run of
// nines.
TEST(NombreSaisi, TakesANumberTypedInFullAndNothingElse) {
    const struct {
        const char* texte;
        // Empty where the text is refused.
        std::optional<double> valeur;
    } cas[] = {
        {"12", 12},
        {" -3.5 ", -3.5},
        {".5", 0.5},
        {"+7", 7},
        {"0", 0},
        {"", {}},
        {"   ", {}},
        {"abc", {}},
        {"1o", {}},
        {"1d5", {}},
        {"1e308", {}},
        {"12 kg", {}},
        {"1.2.3", {}},
        {"-", {}},
        {".", {}},
        {"1,5", {}},
        {"0x10", {}},
        {"١٢", {}},
        {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
         "99999999999999999999999999999999999999999999999999999999999999",
         {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(common::nombreSaisi(QString::fromUtf8(c.texte)), c.valeur) << c.texte;
}

} // namespace VELLORA_TEST_FILE
