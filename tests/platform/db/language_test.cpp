// The record sets' and databases' errors are told in the program's language.
#include "fixture.h"

#include "platform/db/errors.h"
#include "platform/translations/translations.h"

#include <gtest/gtest.h>

#include <functional>

using namespace db;

namespace VELLORA_TEST_FILE {

// The text of the error `f` throws, with its number checked.
std::string errorText(int number, const std::function<void()>& f) {
    // Runs f and returns the description of the basic::Error it throws, after checking its number.
    // A run that throws nothing records a failure and gives an empty text; an exception of another
    // type passes through.
    try {
        f();
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), number) << e.description().toStdString();
        return e.description().toStdString();
    }
    ADD_FAILURE() << "no error " << number;
    return {};
}

// One language's expected texts for the four errors the test provokes, keyed by the code given to
// translations::setLanguage.
struct LanguageCase {
    const char* language;
    std::string noCurrentRecord;
    std::string tooLong;
    std::string noField;
    std::string syntax;
};

class RecordsetLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override {
        database = Database::create(dir.file("shop.db"));
        database->createTable(dbtest::clientTable());
        // The language is set after the table is made, so only the errors raised in the test body
        // are checked in it. TearDown puts English back for the tests that follow.
        translations::setLanguage(QLatin1String(GetParam().language));
    }
    void TearDown() override { translations::setLanguage(QStringLiteral("en")); }

    testsupport::TempDir dir;
    std::shared_ptr<Database> database;
};

TEST_P(RecordsetLanguage, ErrorsAreToldInTheProgramsLanguage) {
    const LanguageCase& c = GetParam();
    Recordset rs = database->openRecordset("Client");
    EXPECT_EQ(errorText(err::NoCurrentRecord, [&] { rs.moveNext(); }), c.noCurrentRecord);
    rs.addNew();
    // Nom is 20 characters long in clientTable, so 21 characters fail on the assignment itself,
    // before any update.
    EXPECT_EQ(errorText(err::FieldTooSmall, [&] { rs["Nom"] = QString(21, 'a'); }), c.tooLong);
    EXPECT_EQ(errorText(err::ItemNotFound, [&] { rs["Rabais"] = 5; }), c.noField);
    // The query ends at its '='. The text is 32 characters long, so character 33 in each expected
    // message is just past its end, where the operand is missing.
    EXPECT_EQ(errorText(3075, [&] { database->openRecordset("Select * from Client where Nom ="); }),
              c.syntax);
}

// The name generator turns each case into its language code, so the runs are named de, en and fr.
INSTANTIATE_TEST_SUITE_P(
    Db, RecordsetLanguage,
    ::testing::Values(
        LanguageCase{"de", "Kein aktueller Datensatz.",
                     "Das Feld 'Client.Nom' ist zu klein für die 21 Zeichen des Werts (höchstens "
                     "20).",
                     "Element in dieser Auflistung nicht gefunden: Feld 'Rabais' von 'Client'.",
                     "Syntaxfehler (fehlender Operand) in der Abfrage 'Select * from Client where "
                     "Nom =' (bei Zeichen 33)."},
        LanguageCase{"en", "No current record.",
                     "The field 'Client.Nom' is too small to accept the 21 characters of the "
                     "value (at most 20).",
                     "Item not found in this collection: field 'Rabais' of 'Client'.",
                     "Syntax error (missing operand) in query 'Select * from Client where Nom =' "
                     "(at character 33)."},
        LanguageCase{"fr", "Aucun enregistrement en cours.",
                     "Le champ 'Client.Nom' est trop petit pour accepter les 21 caractères de la "
                     "valeur (au plus 20).",
                     "Élément non trouvé dans cette collection : champ 'Rabais' de 'Client'.",
                     "Erreur de syntaxe (opérande absent) dans la requête 'Select * from Client "
                     "where Nom =' (au caractère 33)."}),
    [](const auto& info) { return std::string(info.param.language); });

} // namespace
