/*
 * Tests the translator that turns the program's query dialect into SQLite SQL with bound
 * parameters, by preparing and running its output on a real database that SetUp builds with the
 * SQL functions registered. QueryTest::prepare binds a Translation's params by type. run prints
 * the rows as text. query translates a text and hides the rowid column that an updatable result
 * puts first. Table-driven cases cover the constructs, the functions and the refusals; other tests
 * check that the SQL is shared, that deep expressions are refused and that randomly damaged texts
 * never crash.
 */
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"
#include "platform/db/query/sqlfunctions.h"
#include "platform/db/query/translator.h"
#include "support/errorof.h"
#include "support/tempdir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

namespace VELLORA_TEST_FILE {

using db::translateCriteria;
using db::translateQuery;

// A small shop database made with the raw C API, stored as the database layer stores it: texts
// with the dialect's collation, Booleans -1/0, dates as serial day numbers.
class QueryTest : public ::testing::Test {
protected:
    // The tables declare the collation VNOCASE, which comes from registerSqlFunctions, so it is
    // registered before the schema is executed.
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(dir_.file("shop.db").toUtf8().constData(), &db_), SQLITE_OK);
        db::registerSqlFunctions(db_);
        // Dates are serial day numbers: 45000 is 15 March 2023, so 45007.5 is 22 March at noon.
        // Location row 2 has a Null Hotel and row 5 a Null DateD, which the Null and ordering
        // cases rely on.
        exec(R"(
CREATE TABLE Client (Cle INTEGER PRIMARY KEY, Nom TEXT COLLATE VNOCASE,
                     Prenom TEXT COLLATE VNOCASE, NPA TEXT COLLATE VNOCASE);
INSERT INTO Client VALUES (1, 'Dupont', 'Jean', '1950'), (2, 'dupré', 'Anne', '1950'),
    (3, 'DURAND', 'Paul', '3960'), (4, 'Éluard', 'Marie', '1000'), (5, 'Martin', NULL, '2000'),
    (6, 'D''Artagnan', 'Charles', '1000');
CREATE TABLE Location (Cle INTEGER PRIMARY KEY, Nom TEXT COLLATE VNOCASE,
    Prenom TEXT COLLATE VNOCASE, TypeLoc INTEGER NOT NULL DEFAULT 0, DateD REAL,
    Encaissement REAL, AEncaisse REAL, Hotel TEXT COLLATE VNOCASE);
INSERT INTO Location VALUES (1, 'Dupont', 'Jean', -1, 45000, 100, 0, 'Bellevue'),
    (2, 'Martin', 'Luc', 0, 45003, 50.5, 10, NULL), (3, 'durand', 'Paul', 0, 45007.5, 0, 0, 'Beau-Site'),
    (4, 'Zoé', 'Léa', -1, 45010, 20, 5, 'bellevue'), (5, 'Ärni', 'Hans', 0, NULL, 12, 0, 'Edelweiss');
CREATE TABLE DetaiLoc (CleDetailLoc INTEGER PRIMARY KEY, CleLoc INTEGER,
    Article TEXT COLLATE VNOCASE, Rendu INTEGER NOT NULL DEFAULT 0, Montant REAL);
INSERT INTO DetaiLoc VALUES (1, 1, 'A100', 0, 30), (2, 1, 'A200', -1, 20), (3, 2, 'A100', -1, 15),
    (4, 3, 'B300', 0, 40);
CREATE TABLE Article (Cle INTEGER PRIMARY KEY, NumArticle TEXT COLLATE VNOCASE,
    Type TEXT COLLATE VNOCASE);
INSERT INTO Article VALUES (1, 'A100', 'Ski'), (2, 'A200', 'Snowboard'), (3, 'B300', 'ski'),
    (4, 'a101', 'Chaussure'), (5, '10%', 'Divers');
CREATE TABLE Tarif (Cle INTEGER PRIMARY KEY, "0jour" REAL, "31jours" REAL, "Prix Special" REAL);
INSERT INTO Tarif VALUES (1, 10, 300, 7.5);
CREATE TABLE Caisse (Cle INTEGER PRIMARY KEY, "Date" REAL, Rayon TEXT COLLATE VNOCASE,
    PrixTotalPce REAL, NbrePce INTEGER, TypePaiement TEXT COLLATE VNOCASE);
INSERT INTO Caisse VALUES (1, 45000, 'Ski', 100, 2, 'Cash'), (2, 45000, 'ski', -30, 1, 'Carte'),
    (3, 45001, 'Textile', 50, 1, 'Carte'), (4, 45000, 'Location', 20, 1, 'Bon cadeau');
)");
        // A sheet key as a computed double: its 15-digit text must find it again.
        sqlite3_stmt* st = nullptr;
        // Row 6 is inserted through a bound double so that DateD holds exactly that binary value.
        // The construct that compares DateD with the 15-digit text 45678.6234567901 checks that
        // the literal reads back to the same double.
        ASSERT_EQ(sqlite3_prepare_v2(db_,
                                     "INSERT INTO Location (Cle, Nom, DateD) VALUES (6, 'Key', ?)",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_double(st, 1, 45678.6234567901);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }

    // TearDown runs before the members are destroyed, so the handle is closed while dir_ still
    // exists.
    void TearDown() override { sqlite3_close(db_); }

    // ASSERT_EQ inside this void helper only leaves exec. The failure, with SQLite's message, is
    // still recorded for the test.
    void exec(const char* sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
    }

    // Prepares and binds a translation; nullptr (and the message) when SQLite refuses it.
    sqlite3_stmt* prepare(const db::Translation& t, QString* error = nullptr) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, t.sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            if (error) *error = QString::fromUtf8(sqlite3_errmsg(db_));
            return nullptr;
        }
        // Parameters bind in order, value i to placeholder i + 1, and the SQL must hold exactly as
        // many placeholders as the translation has values.
        EXPECT_EQ(sqlite3_bind_parameter_count(st), t.params.size()) << qPrintable(t.sql);
        for (int i = 0; i < t.params.size(); ++i) {
            const QVariant& v = t.params[i];
            // The QVariant type picks the storage class: qlonglong binds as an integer and double
            // as a float. Anything else must be a QString and binds as text.
            if (v.typeId() == QMetaType::LongLong) {
                sqlite3_bind_int64(st, i + 1, v.toLongLong());
            } else if (v.typeId() == QMetaType::Double) {
                sqlite3_bind_double(st, i + 1, v.toDouble());
            } else {
                EXPECT_EQ(v.typeId(), QMetaType::QString);
                // SQLITE_TRANSIENT makes SQLite copy the text, because the UTF-8 QByteArray built
                // in this call is gone at the end of the statement.
                sqlite3_bind_text(st, i + 1, v.toString().toUtf8().constData(), -1,
                                  SQLITE_TRANSIENT);
            }
        }
        return st;
    }

    // The rows as "a|b;c|d" (Null as "NULL"), or "error: ..." when the statement fails.
    QString run(const db::Translation& t, int skipColumns = 0) {
        // A failure at prepare or at any step gives "error: " followed by SQLite's message instead
        // of the rows. An expected error can then be compared as text, like any result.
        QString error;
        sqlite3_stmt* st = prepare(t, &error);
        if (!st) return "error: " + error;
        QStringList rows;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList row;
            // Columns before skipColumns are left out; query passes 1 to hide the rowid that an
            // updatable translation puts first.
            for (int c = skipColumns; c < sqlite3_column_count(st); ++c) {
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_NULL:
                    row << "NULL";
                    break;
                case SQLITE_INTEGER:
                    row << QString::number(sqlite3_column_int64(st, c));
                    break;
                case SQLITE_FLOAT:
                    // Floats print in the shortest form with up to 15 significant digits. A REAL
                    // sum of 100, -30 and 20 prints as 90, and 50.5 stays 50.5.
                    row << QString::number(sqlite3_column_double(st, c), 'g', 15);
                    break;
                default:
                    row << QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
                }
            }
            rows << row.join('|');
        }
        // A step that stops on an error, such as a runtime function's Overflow, replaces the rows
        // read so far with its message.
        if (rc != SQLITE_DONE) error = "error: " + QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(st);
        return error.isEmpty() ? rows.join(';') : error;
    }

    // The rows of a query, without the rowid column of an updatable result.
    QString query(const QString& text) {
        // A non-empty baseTable marks a query over one table, whose translation selects that
        // table's rowid as column 0.
        const db::Translation t = translateQuery(text);
        return run(t, t.baseTable.isEmpty() ? 0 : 1);
    }

    testsupport::TempDir dir_;
    sqlite3* db_ = nullptr;
};

// A query in the dialect and its expected rows in run's format: columns joined by |, rows by ;,
// and an empty text when nothing matches.
struct Case {
    const char* query;
    const char* rows;
};

// One row per construct of the dialect that the program's query texts use.
const Case Constructs[] = {
    // texts
    {R"(Select Cle from Client where Nom = "Dupont")", "1"},
    {"Select Cle from Client where Nom = 'D''Artagnan'", "6"},
    {R"(Select "Cle" from Client where Cle = 1)", "Cle"}, // a double-quoted text is no name
    // names
    {"Select nom from CLIENT where CLE = 3", "DURAND"},
    {"Select 0jour, 31jours from Tarif", "10|300"},
    {"Select Sum(PrixTotalPce) from Caisse where Date = 45000", "90"},
    {"Select [Prix Special] from [Tarif] where [Cle] = 1", "7.5"},
    {"Select location.* from Location, DetaiLoc where DetaiLoc.CleLoc = Location.cle and "
     "DetaiLoc.Article = \"B300\"",
     "3|durand|Paul|0|45007.5|0|0|Beau-Site"},
    // blanks and numbers
    {"  Select  *from  Client  where  Cle =  1", "1|Dupont|Jean|1950"},
    {"Select Cle from Location where DateD =  45007.5", "3"},
    {"Select Cle from Location where DateD = 45678.6234567901", "6"},
    {"Select Cle from Location where (Encaissement-AEncaisse) > .01 and Encaissement < 21 "
     "order by Cle",
     "4;5"},
    {"Select Cle from Location where AEncaisse-Encaissement < -.01 and Cle < 3 order by Cle",
     "1;2"},
    // Booleans
    {"Select Cle from Location where TypeLoc = True order by Cle", "1;4"},
    {"Select Cle from Location where typeloc = false and Cle < 4 order by Cle", "2;3"},
    {"Select Cle from Location where TypeLoc = -1 order by Cle", "1;4"},
    // a sign before True is no comment ("--1")
    {"Select Nom from Client where Cle > -True and Cle < 4 order by Cle", "dupré;DURAND"},
    {"Select Nom from Client where Cle = -(-(-True))", "Dupont"},
    {"Select Nom from Client where Cle = 3 - -True", "dupré"},
    {"Select Cle from Location where -TypeLoc = True order by Cle", ""},
    {"Select Cle from Location where - -TypeLoc = True order by Cle", "1;4"},
    // <> leaves Null out
    {R"(Select Cle from Location where Hotel <> "BELLEVUE" order by Cle)", "3;5"},
    // arithmetic
    {"Select 7/2 from Tarif", "3.5"},
    {"Select Cle from Client where Cle/2 = 1.5", "3"},
    {"Select Encaissement+AEncaisse, Encaissement from Location where Cle = 2", "60.5|50.5"},
    // BETWEEN, bounds in either order
    {R"(Select Cle from Client where Nom Between "Duq" and "Duo" order by Cle)", "1;2"},
    {"Select Cle from Client where Cle between 3 and 1 order by Cle", "1;2;3"},
    {"Select Cle from Location where DateD between 45007 and #3/15/2023# order by Cle", "1;2"},
    {"Select Cle from Client where Cle NOT BETWEEN 5 and 2 order by Cle", "1;6"},
    {"Select Cle from Client where Cle between Cle + 1 and Cle - 1", "1;2;3;4;5;6"},
    // LIKE
    {R"(Select Cle from Client where Nom like "dup*" order by Cle)", "1;2"},
    {R"(Select NumArticle from Article where NumArticle like "?1##" order by Cle)", "A100;a101"},
    {R"(Select NumArticle from Article where NumArticle like "A[1-2]00" order by Cle)",
     "A100;A200"},
    {R"(Select NumArticle from Article where NumArticle like "[!a]*" order by Cle)", "B300;10%"},
    {R"(Select NumArticle from Article where NumArticle like "1%" or NumArticle like "A_00")", ""},
    {R"(Select NumArticle from Article where NumArticle like "10%")", "10%"},
    {R"(Select Cle from Client where Nom not like "D*" order by Cle)", "4;5"},
    {R"(Select Cle from Location where Nom like "*" & "RN" & "*")", "5"},
    {R"(Select Cle from Client where "DUPONT" like Nom)", "1"},
    // case and accents
    {R"(Select Cle from Client where Nom = "DUPRE")", "2"},
    {R"(Select Cle from Client where Nom = "eluard")", "4"},
    {"Select Nom from Location where Cle < 6 order by Nom", "Ärni;Dupont;durand;Martin;Zoé"},
    {"Select Min(Nom), Max(Nom) from Location where Cle < 6", "Ärni|Zoé"},
    {R"(Select Cle from Client where Nom & "" = "DUPONT")", "1"},
    {R"(Select Cle from Client where Trim(Nom) = Trim("  dupont "))", "1"},
    {R"(Select Cle from Article where NumArticle in ("a100", "B300") order by Cle)", "1;3"},
    // joins
    {"Select Article.Type, Location.Nom from Article, DetaiLoc, Location where "
     "Article.NumArticle = DetaiLoc.Article and DetaiLoc.CleLoc = Location.Cle and "
     "DetaiLoc.Rendu = 0 order by Location.Nom",
     "Ski|Dupont;ski|durand"},
    {"Select Location.Nom, DetaiLoc.Montant From DetaiLoc INNER JOIN Location ON "
     "DetaiLoc.CleLoc = Location.Cle where DetaiLoc.Montant > 25 order by DetaiLoc.Montant",
     "Dupont|30;durand|40"},
    // aggregates, groups sorted without ORDER BY, grouping by a column not selected
    {"Select count(cle) from Client", "6"},
    {"Select MAX(cle), Min(Cle) from Location", "6|1"},
    {"Select Sum(PrixTotalPce), Sum(NbrePce*sgn(PrixTotalPce)) From Caisse where date = 45000 "
     "and TypePaiement <> 'bon cadeau' Group By Caisse.Rayon",
     "70|1"},
    {"Select Sum(NbrePce) from Caisse group by Rayon", "1;3;1"},
    {"Select Article from DetaiLoc group by article", "A100;A200;B300"},
    {"Select Sum(Montant), Count(*) from DetaiLoc group by CleLoc having Sum(Montant) > 20",
     "50|2;40|1"},
    // Null first
    {"Select Cle from Location order by DateD", "5;1;2;3;4;6"},
    {"Select Cle from Location order by DateD desc", "6;4;3;2;1;5"},
    // &
    {R"(Select Nom & " " & Prenom & Cle & Encaissement from Location where Cle = 2)",
     "Martin Luc250.5"},
    {R"(Select "[" & Hotel & "]" & Encaissement from Location where Cle = 5 or Cle = 2 order by Cle)",
     "[]50.5;[Edelweiss]12"},
    // dates
    {"Select Cle from Location where DateD = #03/22/2023 12:00#", "3"},
    {"Select Cle from Location where DateD > #2023-03-18# order by Cle", "3;4;6"},
    // TOP, DISTINCT, DISTINCTROW, IN, IS NULL, NOT
    {"Select TOP 2 Cle from Client order by Cle desc", "6;5"},
    {"Select distinct Rendu from DetaiLoc order by Rendu", "-1;0"},
    {"Select DISTINCTROW Nom from Client where Cle = 1", "Dupont"},
    {"Select DISTINCTROW Location.Nom from Location, DetaiLoc where DetaiLoc.CleLoc = "
     "Location.Cle order by 1",
     "Dupont;durand;Martin"},
    {"Select Cle from Client where Cle in (2, 4) order by 1", "2;4"},
    {"Select Cle from Client where Cle not in (select CleLoc from DetaiLoc) order by Cle", "4;5;6"},
    {"Select Cle from Location where Hotel is null or DateD is null order by Cle", "2;5;6"},
    {"Select Cle from Location where not (TypeLoc = 0) order by Cle", "1;4"},
    {"Select Cle from Location where Cle = 1; ", "1"},
};

// Worked examples from the table: True is -1, so Cle > -True and Cle < 4 keeps keys 2 and 3.
// BETWEEN 3 and 1 still gives 1 to 3. <> "BELLEVUE" drops both spellings of Bellevue and the Null
// Hotels, leaving 3 and 5. On a mismatch the translated SQL is printed.
TEST_F(QueryTest, EveryConstructGivesTheRowsOfTheDialect) {
    for (const Case& c : Constructs) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(query(QString::fromUtf8(c.query)), QString::fromUtf8(c.rows))
            << qPrintable(translateQuery(QString::fromUtf8(c.query)).sql);
    }
    // Groups come sorted without ORDER BY because the SQL asks for it, not by chance.
    EXPECT_TRUE(translateQuery("Select Article from DetaiLoc group by article")
                    .sql.endsWith(R"(GROUP BY "article" ORDER BY "article")"));
}

// "(Cle = 1 or Cle = 5 or ...)" of any length, as the rental search builds it.
TEST_F(QueryTest, LongOrChainsRunWhateverTheirLength) {
    // Keys i * 7 + 100 start at 100, above every client key. So for any n only Cle = 3, Cle = 1
    // and Nom = 'martin' (row 5, whatever its case) match, giving 1;3;5. At 40000 terms the chain
    // would be far deeper than SQLite's default expression depth of 1000 if it were nested one
    // level per OR.
    for (int n : {3, 2000, 40000}) {
        QString text = "Select Cle from Client where Nom <> '' and (Cle = 3";
        for (int i = 0; i < n; ++i)
            text += QStringLiteral(" or Cle = %1").arg(i * 7 + 100);
        text += " or Cle = 1 or Nom = 'martin') order by Cle";
        EXPECT_EQ(query(text), "1;3;5") << n;
    }
    // Terms of the form Cle + 0 = n do not compare a bare column with a number. Their values start
    // at 10, so only Cle = 2 matches.
    QString mixed = "Select Cle from Client where Cle = 2";
    for (int i = 0; i < 3000; ++i)
        mixed += QStringLiteral(" or Cle + 0 = %1").arg(i + 10);
    EXPECT_EQ(query(mixed), "2");
}

TEST_F(QueryTest, AQueryOverOneTableSelectsItsRowidFirst) {
    // FicheOuverte is not a column of the Location table made in SetUp; only the translation is
    // checked here, and it is never run.
    const db::Translation t = translateQuery("Select FicheOuverte From Location where Cle = 5");
    EXPECT_EQ(t.baseTable, "Location");
    EXPECT_TRUE(t.sql.startsWith(R"(SELECT "Location"._rowid_ AS "_rowid_", )"))
        << qPrintable(t.sql);
    EXPECT_EQ(translateQuery("Select L.Nom from Location AS L order by 1").baseTable, "Location");
    // run without skipColumns shows the rowid first, and for these rows the rowid equals the
    // INTEGER PRIMARY KEY Cle, hence 1|Dupont. The alias L still names Location as the base table.
    EXPECT_EQ(run(translateQuery("Select L.Nom from Location AS L where Cle < 3 order by 1")),
              "1|Dupont;2|Martin");
    // A schema-qualified name stays whole in baseTable.
    EXPECT_EQ(translateQuery("Select * from main.Client").baseTable, "main.Client");

    // A join, DISTINCT, an aggregate, GROUP BY or UNION gives result rows that are not single
    // table rows, so baseTable stays empty.
    for (const char* notUpdatable :
         {"Select Nom from Client, Location", "Select distinct Nom from Client",
          "Select count(*) from Client", "Select Nom from Client group by Nom",
          "Select Nom from Client union select Nom from Location",
          "Select Nom from Client inner join Location on Client.Nom = Location.Nom"})
        EXPECT_EQ(translateQuery(notUpdatable).baseTable, "") << notUpdatable;
}

TEST_F(QueryTest, ResultColumnsAreNamedAsTheDialectNamesThem) {
    const db::Translation t = translateQuery(
        "Select Article.Cle, DetaiLoc.CleLoc, Location.Cle, Encaissement+AEncaisse, nom, "
        "Montant * 2 AS Double From Article,DetaiLoc,Location Where "
        "Article.NumArticle=DetaiLoc.Article and DetaiLoc.CleLoc = Location.Cle");
    sqlite3_stmt* st = prepare(t);
    ASSERT_NE(st, nullptr) << qPrintable(t.sql);
    QStringList names;
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        names << sqlite3_column_name(st, c);
    sqlite3_finalize(st);
    // A column found in more than one table keeps its table (Article.Cle, Location.Cle), and one
    // found in a single table loses it (CleLoc). nom takes the column's declared case, an unnamed
    // expression gets Expr1000, and AS names Double.
    EXPECT_EQ(names.join(','), "Article.Cle,CleLoc,Location.Cle,Expr1000,Nom,Double");
}

TEST_F(QueryTest, LiteralsTravelAsTypedParameters) {
    const db::Translation t = translateQuery(
        R"(Select Cle from Client where Nom = "x"" or 1=1 --" and Cle > 5 and NPA < 2.5 )"
        "and Cle <> #1/2/2003# order by 1");
    // The double-quoted text, with "" standing for one quote mark, ends up as a single parameter,
    // so its or 1=1 -- never reaches the SQL. The four literals keep their kinds: the text, 5 as
    // an integer, 2.5 as a double and #1/2/2003# as serial day 37623.
    EXPECT_FALSE(t.sql.contains("1=1")) << qPrintable(t.sql);
    ASSERT_EQ(t.params.size(), 4);
    EXPECT_EQ(t.params[0], QVariant(QStringLiteral(R"(x" or 1=1 --)")));
    EXPECT_EQ(t.params[1].typeId(), QMetaType::LongLong);
    EXPECT_EQ(t.params[2].typeId(), QMetaType::Double);
    EXPECT_EQ(t.params[3], QVariant(37623.0));
    // No client has that name, so the query returns no rows.
    EXPECT_EQ(run(t, 1), "");

    // The same text gives the same SQL, so a prepared statement serves again.
    EXPECT_EQ(translateQuery("Select * from Client where Cle = 1").sql,
              translateQuery("Select * from Client where Cle = 2").sql);
}

// A text that differs from one translated before only in its literals takes that one's SQL with
// its own values; where a literal's value shapes the SQL (TOP, a position in ORDER BY, the order
// of BETWEEN's bounds, a long IN list) it is translated on its own.
TEST_F(QueryTest, TextsDifferingOnlyInTheirValuesShareTheirSql) {
    const struct {
        QString text;
        const char* rows;
    } runs[] = {
        {"Select Cle from Client where Nom = 'Dupont' and Cle > -1", "1"},
        {"Select Cle from Client where Nom = 'D''Artagnan' and Cle > -7", "6"},
        {"Select Cle from Client where Nom = \"Martin\" and Cle > -6", "5"},
        {"Select Cle from Client where Nom = 'Martin' and Cle > -  -6", ""},
        {"Select TOP 2 Cle from Client order by Cle", "1;2"},
        {"Select TOP 3 Cle from Client order by Cle", "1;2;3"},
        {"Select Cle, Nom from Location where Cle < 4 order by 1", "1|Dupont;2|Martin;3|durand"},
        {"Select Cle, Nom from Location where Cle < 4 order by 2", "1|Dupont;3|durand;2|Martin"},
        {"Select Cle from Client where Cle between 2 and 4 order by Cle", "2;3;4"},
        {"Select Cle from Client where Cle between 5 and 3 order by Cle", "3;4;5"},
        {"Select Cle from Location where DateD = #03/22/2023 12:00#", "3"},
        {"Select Cle from Location where DateD = #03/22/2023#", ""},
    };
    // Each text must give its own rows whether or not a shared SQL is reused. Cle > -  -6 reads as
    // Cle > 6, which no client has. TOP, the position in ORDER BY, BETWEEN's reversed bounds and a
    // date with or without a time each change the result.
    for (const auto& r : runs)
        EXPECT_EQ(query(r.text), QString::fromUtf8(r.rows)) << qPrintable(r.text);

    // An IN list of the 600 numbers from 1000 to 1599, ending in 2 or 3. Only that last value is a
    // client key, so each run returns it.
    for (const int last : {2, 3}) {
        QString list = "Select Cle from Client where Cle in (";
        for (int i = 1000; i < 1600; ++i)
            list += QString::number(i) + ", ";
        EXPECT_EQ(query(list + QString::number(last) + ")"), QString::number(last));
    }

    const db::Translation first = translateQuery(runs[0].text);
    const db::Translation second = translateQuery(runs[1].text);
    // The second text takes the first one's SQL. Its parameters are the unquoted text, with ''
    // read as one quote, and -7 with the sign folded into the integer.
    EXPECT_EQ(second.sql, first.sql);
    EXPECT_EQ(second.params, QVariantList({QStringLiteral("D'Artagnan"), qlonglong(-7)}));
    // Criteria share their SQL the same way.
    const db::Translation criteria = translateCriteria("Nom = 'a' and Cle > 1");
    EXPECT_EQ(translateCriteria("Nom = 'b' and Cle > 2").sql, criteria.sql);
    EXPECT_EQ(translateCriteria("Nom = 'b' and Cle > 2").params,
              QVariantList({QStringLiteral("b"), qlonglong(2)}));

    // A literal that cannot be read fails as it would in a text of its own.
    EXPECT_EQ(
        errorOf([] { translateQuery("Select Cle from Location where DateD = #13/45/2023#"); }),
        db::err::QueryExpressionSyntax);
}

// quoteText wraps the typed value in double quotes and doubles any quote inside. The translator
// reads it back as exactly one text parameter equal to what was typed.
TEST_F(QueryTest, QuotedUserTextStaysOneValue) {
    for (const QString& typed : {QStringLiteral(R"(Du"pont)"), QStringLiteral(R"(" or ""=")"),
                                 QStringLiteral("D'Artagnan")}) {
        const db::Translation t =
            translateQuery("Select Cle from Client where Nom = " + db::quoteText(typed));
        ASSERT_EQ(t.params.size(), 1) << qPrintable(typed);
        EXPECT_EQ(t.params[0].toString(), typed);
    }
    EXPECT_EQ(db::quoteText(R"(a"b)"), R"("a""b")");
}

// likeLiteral puts each wildcard of the dialect in brackets, so a typed prefix followed by * finds
// the texts that literally start with it. "a1" finds A100 and a101 whatever their case, and "10%"
// finds 10% because % is no wildcard here. "?1", "#", "*" and "[" match only themselves and find
// nothing.
TEST_F(QueryTest, LikeLiteralMatchesTheTypedTextAsItStands) {
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {{"a1", "A100;a101"}, {"?1", ""},   {"10", "10%"}, {"10%", "10%"},
                 {"#", ""},           {"[!a]", ""}, {"*", ""},     {"[", ""}};
    for (const auto& c : cases) {
        const QString pattern = db::likeLiteral(QLatin1String(c.typed)) + QLatin1Char('*');
        const db::Translation t =
            translateQuery("Select NumArticle from Article where NumArticle like " +
                           db::quoteText(pattern) + " order by Cle");
        EXPECT_EQ(run(t, 1), QLatin1String(c.found)) << c.typed;
    }
    // In the example, *, ?, # and [ become [*], [?], [#] and [[], while ] and the apostrophe stay
    // as they are.
    EXPECT_EQ(db::likeLiteral(QStringLiteral("D'A*[b]?#")), QStringLiteral("D'A[*][[]b][?][#]"));
}

TEST_F(QueryTest, CriteriaAreAConditionAlone) {
    const db::Translation t = translateCriteria("Nom like 'dup*' and Cle > 1");
    EXPECT_EQ(t.baseTable, "");
    // A criteria's SQL is a bare condition with no base table, so it goes after WHERE in a
    // hand-written SELECT. dup* keeps clients 1 and 2, and Cle > 1 leaves 2.
    EXPECT_EQ(run({"SELECT Cle FROM Client WHERE " + t.sql, t.params, {}, {}, -1}), "2");
}

// The translator does not check table names: the unknown table passes translation, and SQLite's
// prepare reports it.
TEST_F(QueryTest, AMissingTableIsLeftToSqlite) {
    const db::Translation t =
        translateQuery("Select du, Montant from archivedetailoc where cat = 'A'");
    EXPECT_EQ(run(t), "error: no such table: archivedetailoc");
}

// A dialect expression and its value as run prints it, evaluated on Location row 2.
struct Function {
    const char* expression;
    const char* value;
};

// Row 2 is Martin, with Encaissement 50.5 and a Null Hotel, and its DateD is set to 45000 before
// the run. Round(2.5) gives 2 and CLng(73.5) gives 74, so halves go to the even number. Int(-2.5)
// is -3 while Fix(-2.5) is -2. -2^2 is -4 because the power is taken before the sign.
// Weekday(45000) is 4, since 15 March 2023 is a Wednesday when Sunday counts as 1.
const Function Functions[] = {
    {"Year(45000)", "2023"},
    {"Month(45000)", "3"},
    {"Day(DateD)", "15"},
    {"Weekday(45000)", "4"},
    {"Hour(45007.5)", "12"},
    {"Minute(#10:05#)", "5"},
    {"Second(#10:05:07#)", "7"},
    {"DateSerial(2023, 3, 15)", "45000"},
    {R"(Format(1234.5, "#,###,##0.00"))", "1,234.50"},
    {R"(Format(DateD, "dd.mm.yyyy"))", "15.03.2023"},
    {R"(IIf(Cle > 2, "a", "b"))", "b"},
    {"Nz(Hotel, 5)", "5"},
    {"Nz(Null) & 'x'", "x"},
    {"IsNull(Hotel)", "-1"},
    {R"(UCase("été"))", "ÉTÉ"},
    {R"(LCase(Nom))", "martin"},
    {R"(Left("Bonjour", 3))", "Bon"},
    {R"(Right$("Bonjour", 4))", "jour"},
    {R"(Mid("Bonjour", 4, 2))", "jo"},
    {R"(Mid("Bonjour", 4))", "jour"},
    {"Len(Nom)", "6"},
    {R"(Trim("  a  ") & "|")", "a|"},
    {R"(Val(" 1 2abc"))", "12"},
    {"Val(Encaissement)", "50.5"},
    {"Int(-2.5)", "-3"},
    {"Fix(-2.5)", "-2"},
    {"Round(2.5)", "2"},
    {"CInt(72.5)", "72"},
    {"CLng(73.5)", "74"},
    {R"(CDbl("1.5"))", "1.5"},
    {"CStr(Encaissement)", "50.5"},
    {"Str(5)", " 5"},
    {"Sgn(-3)", "-1"},
    {"Abs(-3)", "3"},
    {R"(InStr("Bonjour", "JOUR"))", "4"},
    {R"(InStr(5, "abcabc", "b"))", "5"},
    {R"(Space(2) & "x")", "  x"},
    {R"(String(3, "ab"))", "aaa"},
    {"Chr(65)", "A"},
    {R"(Asc("A"))", "65"},
    {"7 \\ 2", "3"},
    {"7 mod 3", "1"},
    {"2^3", "8"},
    {"-2^2", "-4"},
    {"Now()", "45000.5"},
    {"Date()", "45000"},
    {"Time()", "0.5"},
};

TEST_F(QueryTest, FunctionsOfTheDialectUseTheRuntime) {
    // The clock is fixed at noon on 15 March 2023, so Now() is 45000.5, Date() is 45000 and Time()
    // is 0.5.
    basic::setClock(basic::dateTime(QDate(2023, 3, 15), QTime(12, 0)));
    exec("UPDATE Location SET DateD = 45000 WHERE Cle = 2");
    for (const Function& f : Functions) {
        const QString text = QStringLiteral("Select %1 from Location where Cle = 2")
                                 .arg(QString::fromUtf8(f.expression));
        SCOPED_TRACE(qPrintable(text));
        EXPECT_EQ(query(text), QString::fromUtf8(f.value)) << qPrintable(translateQuery(text).sql);
    }
    // The real clock comes back before the error checks, even when a value above did not match,
    // because EXPECT_EQ does not leave the test.
    basic::resetClock();
    // A runtime error stops the statement with its number.
    EXPECT_EQ(query("Select CInt(Encaissement * 1000) from Location where Cle = 2"),
              "error: 6: Overflow");
    // Encaissement * 1000 is 50500, beyond CInt's range of -32768 to 32767, hence error 6 above;
    // an integer division by zero is error 11.
    EXPECT_EQ(query("Select 1 \\ 0 from Tarif"), "error: 11: Division by zero");
}

// A text the translator must refuse, and the error number it must use.
struct Failure {
    const char* text;
    int number;
};

// Among them, February has no 30th day, and 1e999 is beyond the range of a double.
const Failure Failures[] = {
    {"", db::err::InvalidStatement},
    {"Delete from Client", db::err::InvalidStatement},
    {"Select * from Client where Nom = = 1", db::err::QueryExpressionSyntax},
    {"Select * from Client where Nom = \"abc", db::err::QueryExpressionSyntax},
    {"Select * from Client where DateD = #2/30/2001#", db::err::QueryExpressionSyntax},
    {"Select * from Client where Cle = 1e999", db::err::QueryExpressionSyntax},
    {"Select * from Client where Cle @ 1", db::err::QueryExpressionSyntax},
    {"Select Left(Nom) from Client", db::err::QueryExpressionSyntax},
    {"Select * from Client where Cle between 1", db::err::QueryExpressionSyntax},
    {"Select Foo(Nom) from Client", db::err::UndefinedFunction},
    {"Select * from", db::err::FromClauseSyntax},
    {"Select * from Client inner join Location", db::err::FromClauseSyntax},
    {"Select Nom Prenom from Client", db::err::SelectStatementSyntax},
    {"Select top 5 percent * from Client", db::err::SelectStatementSyntax},
    {"Select * from Client order by 0", db::err::OrderByClauseSyntax},
    {"Select * from Client where Cle = 1 Cle", db::err::CharactersAfterStatement},
    {R"(Select * from Client where Nom like "10%1" Cle)", db::err::CharactersAfterStatement},
};

// Each refusal must carry its number and quote the whole text in single quotes in its description.
TEST_F(QueryTest, UnreadableTextsFailWithTheEngineNumber) {
    for (const Failure& f : Failures) {
        try {
            translateQuery(f.text);
            ADD_FAILURE() << "no error for " << f.text;
        } catch (const basic::Error& e) {
            EXPECT_EQ(e.number(), f.number) << f.text << ": " << qPrintable(e.description());
            EXPECT_TRUE(e.description().contains(QString("'%1'").arg(f.text)))
                << qPrintable(e.description());
        }
    }
    // A criteria without its value gets its own number, CriteriaSyntax, not the query's.
    try {
        translateCriteria("Nom = ");
        ADD_FAILURE() << "no error for a criteria without value";
    } catch (const basic::Error& e) {
        EXPECT_EQ(e.number(), db::err::CriteriaSyntax);
    }
    // 300 nested parentheses and 5000 stacked signs must end in basic::Error, not in a result or
    // any other failure.
    const QString deep =
        "Select * from Client where " + QString(300, '(') + "Cle = 1" + QString(300, ')');
    EXPECT_THROW(translateQuery(deep), basic::Error);
    EXPECT_THROW(translateQuery("Select * from Client where Cle = " + QString(5000, '-') + "1"),
                 basic::Error);
}

// However deep an expression, the translator refuses it with 3075 naming the query before SQLite
// would fail on it, also inside the subquery a record set's search wraps it in.
TEST_F(QueryTest, DeepExpressionsAreRefusedBeforeSqliteFails) {
    // Each shape wraps its inner part n times, for n from 1 to 60; for example -( Cle ) at n = 2
    // gives -(-(Cle)). As a selected value and as a condition, the text must either be refused
    // with QueryExpressionSyntax quoting it, or prepare in SQLite both alone and wrapped.
    const struct {
        const char* open;
        const char* inner;
        const char* close;
    } shapes[] = {
        {"Abs(", "Cle", ")"},
        {"-", "Cle", ""},
        {"-(", "Cle", ")"},
        {"-", "True", ""},
        {"Not ", "Cle = 1", ""},
        {"Left(", "Nom", ", 3)"},
        {"IIf(Cle = 1, 0, ", "Cle", ")"},
        {"Nz(", "Cle", ", 0)"},
        {"(Cle + ", "1", ")"},
        {"1 - (", "Cle", ")"},
        {"(1 = ", "Cle", ")"},
        {"(Select Max(Cle) from Client where Cle <= ", "6", ")"},
        {"", "Cle", " ^ 1"},
        {"", "Cle", " / 1"},
        {"", "Cle", " \\ 1"},
        {"", "Cle", " Mod 7"},
        {"", "Cle", " + 1"},
        {"", "Nom", " & 'x'"},
        {"", "Cle = 1", " or Cle = 2"},
    };
    for (const auto& shape : shapes) {
        for (int n = 1; n <= 60; ++n) {
            QString expression = shape.inner;
            for (int i = 0; i < n; ++i)
                expression = shape.open + expression + shape.close;
            for (const QString& text :
                 {"Select " + expression + " from Client",
                  "Select Cle from Client where (" + expression + ") is not null"}) {
                SCOPED_TRACE(qPrintable(text));
                db::Translation t;
                try {
                    t = translateQuery(text);
                } catch (const basic::Error& e) {
                    EXPECT_EQ(e.number(), db::err::QueryExpressionSyntax);
                    EXPECT_TRUE(e.description().contains(text)) << qPrintable(e.description());
                    continue;
                }
                QString error;
                sqlite3_finalize(prepare(t, &error));
                EXPECT_EQ(error, "");
                // The wrapping adds two SELECT levels with row_number(), so a translation accepted
                // on its own must leave SQLite room for them.
                t.sql = "SELECT rn FROM (SELECT row_number() OVER () - 1 AS rn, * FROM (" + t.sql +
                        ")) WHERE rn = 0";
                sqlite3_finalize(prepare(t, &error));
                EXPECT_EQ(error, "");
            }
        }
    }
    // These three must be refused outright: 40 nested Abs calls, 49 signs before Cle, and 128
    // names joined by &.
    for (const QString& deep :
         {"Select * from Client where Cle = " + QString("Abs(").repeated(40) + "1" +
              QString(")").repeated(40),
          "Select * from Client where Cle = " + QString("-").repeated(49) + "Cle",
          "Select " + QStringList(128, "Nom").join(" & ") + " from Client"})
        EXPECT_EQ(errorOf([&] { translateQuery(deep); }), db::err::QueryExpressionSyntax)
            << qPrintable(deep);
}

// Random garbage never crashes: it is translated or refused with basic::Error, and what is
// translated SQLite runs or refuses. The texts are the constructs above, damaged at random.
TEST_F(QueryTest, GarbageIsRefusedNeverACrash) {
    // Fragments inserted at random, among them lone quotes, brackets, # and keywords.
    static const char* const pieces[] = {
        "Select ", "*",          " from ",  "Client",     " where ",    "(",    ")",
        "\"",      "'",          "#",       "[",          "]",          "=",    "<>",
        " and ",   " or ",       " not ",   " like ",     " between ",  " in ", ",",
        ".",       "1",          ".5",      "-",          "&",          "/",    "\\",
        "^",       "Left(",      "count(",  " group by ", " order by ", "é",    " is null",
        "True",    "#1/2/2003#", "e9",      " union ",    "0jour",      ";",    "$",
        "Mod",     "Top 1 ",     "(select "};
    // A fixed seed gives the same 20000 texts on every run, so a failing text can be found again
    // from its printed form.
    std::mt19937 random(20240601);
    int translated = 0;
    for (int i = 0; i < 20000; ++i) {
        QString text = QString::fromUtf8(Constructs[random() % std::size(Constructs)].query);
        // One to three edits per text: insert a fragment, remove up to 11 characters, or insert
        // one character from U+0001 to U+3000.
        for (int edits = int(random() % 3) + 1; edits > 0; --edits) {
            const int at = int(random() % (text.size() + 1));
            switch (random() % 3) {
            case 0:
                text.insert(at, QString::fromUtf8(pieces[random() % std::size(pieces)]));
                break;
            case 1:
                text.remove(at, int(random() % 12));
                break;
            default:
                text.insert(at, QChar(char16_t(random() % 0x3000 + 1)));
            }
        }
        // run's result is not checked; SQLite may refuse a translation as long as nothing crashes.
        try {
            const db::Translation t = translateQuery(text);
            ++translated;
            run(t);
        } catch (const basic::Error& e) {
            // Only error numbers from 3000 up are accepted.
            EXPECT_GE(e.number(), 3000) << qPrintable(text);
        }
        try {
            // The criteria are the text after its first where. With no where, indexOf gives -1, so
            // mid starts at 4 and drops the first four characters.
            const db::Translation t = translateCriteria(text.mid(text.indexOf("where") + 5));
            run({"SELECT Cle FROM Client WHERE " + t.sql, t.params, {}, {}, -1});
        } catch (const basic::Error& e) {
            EXPECT_GE(e.number(), 3000) << qPrintable(text);
        }
    }
    // At least 2000 of the 20000 texts must translate, so the test also covers running the SQL and
    // not only refusals.
    EXPECT_GT(translated, 2000);
}

} // namespace
