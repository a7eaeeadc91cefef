/*
 * Checks that ChargeConfiguration fills the currency, comment, time-slot and department-type
 * globals from the article-archive database named in GlbBaseDonneearticle. It reports through its
 * message callback what still has to be set up. Each test builds an Installation, adds rows
 * through a new connection and calls load. FreshGlobals starts every global at its program-start
 * value, so each expected value is that start value plus what the rows hold.
 */
#include "common/configuration.h"

#include "common/globals.h"
#include "platform/basic/error.h"
#include "platform/db/recordset.h"
#include "support/installroot.h"
#include "testing.h"
#include "schema/schema.h"

#include <QDir>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

// An installation with a fresh article-archive database made by the updater's schema code
// (department types seeded, Configuration empty), named in the settings as the shop names it.
struct Installation : FreshGlobals {
    Installation() {
        // The folder under the install root that answers to the Windows path set below.
        QDir().mkpath(root.path("c/userdat/magasin/location"));
        schema::createDatabase(schema::Kind::ArticleArchive,
                                root.path("c/userdat/magasin/location/archart.mdb"));
        // The setting keeps the shop's form, with a drive letter and backslashes; loading must
        // reach the file created under root through it.
        GlbBaseDonneearticle = QStringLiteral("C:\\userdat\\magasin\\location\\archart.mdb");
    }

    // Opens the file again at each call rather than keeping one connection.
    std::shared_ptr<db::Database> database() const {
        return db::Database::open(root.path("c/userdat/magasin/location/archart.mdb"));
    }

    // Adds one row: addNew starts it, each map entry sets the field of that name, and update
    // writes it. Fields absent from the map are left unset, which is how the tests below get their
    // null fields.
    void addRow(const QString& table, const QVariantMap& fields) const {
        db::Recordset rs = database()->openRecordset(table);
        rs.addNew();
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            rs.field(it.key()).setValue(it.value());
        rs.update();
    }

    // Loads and returns the messages shown.
    QStringList load() const {
        QStringList shown;
        // Each text passed to the callback is appended in the order it is given.
        ChargeConfiguration([&](const QString& text) { shown.append(text); });
        return shown;
    }

    // The temporary tree in which 'c/...' paths answer to the C: paths in the settings.
    testsupport::InstallRoot root;
};

// The exact texts ChargeConfiguration passes to its callback; the tests compare them in full.
const QString noConfiguration =
    QStringLiteral("Veuillez configurer le cours de l'euro et autres devises. SVP");
const QString noTypes = QStringLiteral("Veuillez configurer les types d'articles");


TEST(Configuration, EmptySettingsRecordIsReportedAndTheSeededTypesLoad) {
    const Installation shop;
    // Only the currency message appears; the types message is absent because the seeded types are
    // present.
    EXPECT_EQ(shop.load(), QStringList{noConfiguration});
    EXPECT_EQ(GlbCoursDevise, (std::array<double, 8>{}));
    EXPECT_EQ(GlbNomDevise[3], "");
    EXPECT_EQ(GlbCollAdAMdeb, 0);

    // Types are numbered from 1, so index 0 stays empty. The list keeps its 31 entries although
    // only 8 are loaded.
    EXPECT_EQ(GlbNbreTypeArticle, 8);
    EXPECT_EQ(GlbTypeArticle[0], "");
    EXPECT_EQ(GlbTypeArticle[5], "Locations journalières");
    EXPECT_EQ(GlbTypeArticle[6], "Locations saisonnières");
    EXPECT_EQ(GlbTypeArticle[8], "Accessoires confections");
    EXPECT_EQ(GlbTypeArticle.size(), 31);
}

// One row has some fields set and the rest null. A second row that follows must be ignored.
TEST(Configuration, FirstRowWithNullsGivesTheReplacements) {
    const Installation shop;
    QVariantMap first{{"Euro", 1.55},
                      {"Devise0", "EUR"},
                      {"TextCommentCap1", "Niveau"},
                      {"TextComment9", "Bring gloves"}};
    // Sets rates Crs1..Crs6 to 0.5 times k, giving 0.5, 1.0, 2.0, 2.5 and 3.0, and names D1..D6.
    // Crs3 and Devise3 are left null.
    for (int k = 1; k <= 6; ++k)
        if (k != 3) {
            first.insert(QStringLiteral("Crs%1").arg(k), 0.5 * k);
            first.insert(QStringLiteral("Devise%1").arg(k), QStringLiteral("D%1").arg(k));
        }
    const char* const slotFields[] = {"CollAdAMdeb",      "CollAdAMfin",      "CollAdPMdeb",
                                      "CollAdPMfin",      "CollKidAMdeb",     "CollKidAMfin",
                                      "CollKidPMdeb",     "CollKidPMfin",     "CollMiniKidAMdeb",
                                      "CollMiniKidAMfin", "CollMiniKidPMdeb", "CollMiniKidPMfin"};
    // The slot fields get 10 to 21 in list order, so a wrong value shows which field it came from.
    for (int i = 0; i < 12; ++i)
        first.insert(slotFields[i], 10 + i);
    shop.addRow("Configuration", first);
    // Only the first row is read: this row's Euro of 9.0 must not reach the globals.
    shop.addRow("Configuration", {{"Euro", 9.0}, {"Devise0", "second row"}});

    EXPECT_EQ(shop.load(), QStringList());
    // A null Crs3 loads as 0, and index 7 has no field set, so it keeps its start value of 0.
    EXPECT_EQ(GlbCoursDevise, (std::array<double, 8>{1.55, 0.5, 1.0, 0, 2.0, 2.5, 3.0, 0}));
    // A null name loads as "-", whereas a null rate loads as 0.
    EXPECT_EQ(GlbNomDevise, (std::array<QString, 7>{"EUR", "D1", "D2", "-", "D4", "D5", "D6"}));
    // Captions and comments are numbered from 1 in the table and land one index lower:
    // TextCommentCap1 goes to 0 and TextComment9 to 8. Null ones load as empty text.
    EXPECT_EQ(GlbTextCommentCap, (std::array<QString, 4>{"Niveau", "", "", ""}));
    EXPECT_EQ(GlbTextComment[0], "");
    EXPECT_EQ(GlbTextComment[8], "Bring gloves");
    const qint16 loaded[] = {GlbCollAdAMdeb,      GlbCollAdAMfin,      GlbCollAdPMdeb,
                             GlbCollAdPMfin,      GlbCollKidAMdeb,     GlbCollKidAMfin,
                             GlbCollKidPMdeb,     GlbCollKidPMfin,     GlbCollMiniKidAMdeb,
                             GlbCollMiniKidAMfin, GlbCollMiniKidPMdeb, GlbCollMiniKidPMfin};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(loaded[i], 10 + i) << slotFields[i];
}

// Empties the seeded types, then adds the given number of rows. It checks the count, the order, a
// null description and the growth of GlbTypeArticle past its 31 start entries.
TEST(Configuration, DepartmentTypesInTableOrderAnyNumberOfThem) {
    const struct {
        int rows;
        int nullAt; // a row without description, 0 for none
    } cases[] = {{0, 0}, {3, 2}, {30, 0}, {45, 31}};
    for (const auto& c : cases) {
        const Installation shop;
        {
            db::Recordset types = shop.database()->openRecordset("TypeArticle");
            // remove deletes the current row and moveNext steps on, until the table is empty.
            for (; !types.eof(); types.moveNext())
                types.remove();
        }
        for (int n = 1; n <= c.rows; ++n)
            shop.addRow("TypeArticle",
                        {{"Description",
                          n == c.nullAt ? QVariant() : QVariant("Type " + QString::number(n))}});
        const QStringList shown = shop.load();
        // The types message is shown only when no row exists.
        EXPECT_EQ(shown.contains(noTypes), c.rows == 0) << c.rows;
        EXPECT_EQ(GlbNbreTypeArticle, c.rows);
        // The list holds at least 31 entries whatever the count, and always an index c.rows, since
        // types start at 1.
        EXPECT_GE(GlbTypeArticle.size(), std::max(31, c.rows + 1));
        for (int n = 1; n <= c.rows; ++n)
            EXPECT_EQ(GlbTypeArticle[n], n == c.nullAt ? "-" : "Type " + QString::number(n))
                << c.rows << " " << n;
    }
}

// No file exists at the configured path, though its folder does.
TEST(Configuration, AMissingDatabaseIsAnErrorNamingTheSetting) {
    const FreshGlobals fresh;
    const testsupport::InstallRoot root;
    QDir().mkpath(root.path("c/data"));
    GlbBaseDonneearticle = QStringLiteral("C:\\data\\archart.mdb");
    try {
        // Any message counts as a failure: the error must come before anything is shown.
        ChargeConfiguration([](const QString& text) { ADD_FAILURE() << s(text); });
        ADD_FAILURE() << "loaded a missing database";
    } catch (const basic::Error& e) {
        // The description begins with the path exactly as the setting holds it.
        EXPECT_TRUE(e.description().startsWith("C:\\data\\archart.mdb")) << s(e.description());
    }
    // The type count keeps its start value when loading fails.
    EXPECT_EQ(GlbNbreTypeArticle, 0);
}

} // namespace
