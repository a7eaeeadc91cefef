#include "platform/basic/textorder.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/lists.h"
#include "support/tempdir.h"
#include "support/uitest.h"

namespace VELLORA_TEST_FILE {

using uitest::UiTest;

class SortOrder : public UiTest {};

class Liste : public ui::Form {
public:
    Liste() : Form("Liste") {}
    ui::ListBox* List1 = new ui::ListBox(this, "List1");
};

// A sorted list shows its entries in the order the database sorts the same texts.
TEST_F(SortOrder, ASortedListSortsAsTheDatabase) {
    const QStringList texts{"Zoé",   "Æther",  "Adler",  "_Divers", "Ærni",   "aeschi",
                            "école", "Ecole",  "ÉCU",    "Straße",  "Strass", "9 ski",
                            "Œuvre", "Oeuvre", "Zürich", "zurich",  "-",      "Ösch"};
    testsupport::TempDir dir;
    auto database = db::Database::create(dir.file("order.mdb"));
    database->createTable({"Liste", {{"Texte", db::dbText, 50}}});
    db::Recordset rows = database->openRecordset("Liste");
    Liste form;
    ui::ListBox* list = form.List1;
    list->setSorted(true);
    for (const QString& text : texts) {
        rows.addNew();
        rows["Texte"] = text;
        rows.update();
        list->AddItem(text);
    }
    QStringList listed;
    for (int i = 0; i < list->ListCount(); ++i)
        listed << list->List(i);
    // Texts equal in the order (école, Ecole) may stand either way round in the database: compare
    // the texts the order sees.
    QStringList sorted;
    for (db::Recordset rs = database->openRecordset("Select Texte from Liste order by Texte");
         !rs.eof(); rs.moveNext())
        sorted << rs["Texte"].value().toString();
    ASSERT_EQ(listed.size(), sorted.size());
    for (int i = 0; i < listed.size(); ++i)
        EXPECT_EQ(basic::compareText(listed[i], sorted[i]), 0)
            << i << ": " << qPrintable(listed[i]) << " / " << qPrintable(sorted[i]);
}

} // namespace
