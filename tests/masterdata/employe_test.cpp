/*
 * Drives the employee list EmployeSS and the employee editor EmployeED with key presses, clicks
 * and queued dialog answers. It then checks the Employe table, the shared globals GlbModeEmploye,
 * GlbCleEmploye and GlbRequeteEmploye, and the status line. The fixture inserts rows straight into
 * the main database and reads them back ordered by Cle, so expected lists follow insertion order.
 * The editor reads its mode and key from those globals when it is shown, so each test sets them
 * before calling uitest::shown. A parameterised suite repeats the layout checks for languages 1, 2
 * and 3.
 */
#include "masterdata.h"
#include "support/casename.h"
#include "support/maintexts.h"

#include "common/editor.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "masterdata/employeed.h"
#include "masterdata/employess.h"
#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

class EmployeTest : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // Every case starts from this query, so the second test can clear it and then prove that
        // the editor's Ok writes the same text back.
        GlbRequeteEmploye = QStringLiteral(" select * from Employe");
    }
    static qint32 employe(const char* nom, const char* prenom) {
        db::Recordset row = common::mainDatabase()->openRecordset(QStringLiteral("Employe"));
        row.addNew();
        row["Nom"] = QString::fromUtf8(nom);
        row["Prenom"] = QString::fromUtf8(prenom);
        // The key is read after addNew and before update, so it is the value the recordset gave
        // the new row; the tests use it to expect GlbCleEmploye and the editor's key.
        const qint32 cle = row["Cle"].value().toInt();
        row.update();
        return cle;
    }
    static QStringList employes() {
        QStringList lignes;
        for (db::Recordset r = common::mainDatabase()->openRecordset(
                 QStringLiteral("Select * from Employe order by Cle"));
             !r.eof(); r.moveNext())
            lignes << r["Nom"].text() + u'|' + r["Prenom"].text();
        return lignes;
    }
    // What a key opened: "EmployeED mode key", closed at once; "" when nothing opened.
    static QString opened(const std::function<void()>& action) {
        return ouvertPar(
            action,
            {{"EmployeED",
              [] {
                  return QStringLiteral("EmployeED %1 %2").arg(GlbModeEmploye).arg(GlbCleEmploye);
              }}},
            "EmployeSS");
    }

    testsupport::MainTexts status;
};

// One row of the key table: lignes says whether the two employees exist when the key is pressed,
// and ouvert and statut are the expected opened text and status line, both empty when the key does
// nothing.
struct EmployeKey {
    bool lignes;
    Qt::Key touche;
    const char* ouvert; // "%1": the first seller's key
    const char* statut;
};

TEST_F(EmployeTest, EachKeyDoesWhatTheActionTableGivesIt) {
    const EmployeKey cases[] = {
        {false, Qt::Key_F2, "", ""},
        {false, Qt::Key_Return, "", ""},
        {false, Qt::Key_F3, "EmployeED 1 1", "Fonction d'ajout"},
        {false, Qt::Key_Insert, "EmployeED 1 1", "Fonction d'ajout"},
        {false, Qt::Key_F4, "", ""},
        {false, Qt::Key_F5, "", ""},
        {true, Qt::Key_F2, "EmployeED 0 %1", "Fonction d'édition"},
        {true, Qt::Key_Return, "EmployeED 0 %1", "Fonction d'édition"},
        {true, Qt::Key_F3, "EmployeED 1 %1", "Fonction d'ajout"},
        {true, Qt::Key_Delete, "EmployeED 2 %1", "Fonction de suppression"},
        {true, Qt::Key_F5, "", ""},
        {true, Qt::Key_F6, "", ""},
    };
    // Stays 0 through the empty-table cases, none of which use %1, and is set once, when the first
    // case with rows inserts Rey and Mottier.
    qint32 premier = 0;
    for (const EmployeKey& c : cases) {
        // The cases list every empty-table key first, so the two employees are inserted just once
        // and kept for the remaining cases.
        if (c.lignes && employes().isEmpty()) {
            premier = employe("Rey", "Anne");
            employe("Mottier", "Luc");
        }
        // Cleared so only the text set by this key press is compared.
        status.status.clear();
        EmployeSS& liste = uitest::shown<EmployeSS>();
        // One header row plus one row per employee: 1 when the table is empty, 3 with Rey and
        // Mottier.
        EXPECT_EQ(liste.Grid1->Rows(), c.lignes ? 3 : 1);
        EXPECT_EQ(
            opened([&] { press(liste.Grid1, c.touche); }),
            QString::fromUtf8(c.ouvert).replace(QStringLiteral("%1"), QString::number(premier)))
            << c.touche;
        EXPECT_EQ(status.status, QString::fromUtf8(c.statut)) << c.touche;
        // With rows the current row is Rey's, so F3 and Delete also carry Rey's key; on the empty
        // table the key is 1 in every case, including those that open nothing.
        EXPECT_EQ(GlbCleEmploye, c.lignes ? premier : 1) << c.touche;
        // Unloaded so the next case shows a fresh list that reads the table again.
        liste.Unload();
    }
    EmployeSS& liste = uitest::shown<EmployeSS>();
    // Columns 1 and 2 hold the name and first name, and row 0 is the header.
    EXPECT_EQ(gridRows(*liste.Grid1, {1, 2}),
              (QStringList{"Nom|Prénom", "Rey|Anne", "Mottier|Luc"}));
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Employés"));
    EXPECT_FALSE(liste.Find->isVisible());
    press(liste.Grid1, Qt::Key_Escape);
    EXPECT_EQ(ui::loadedForm(QStringLiteral("EmployeSS")), nullptr);
}

TEST_F(EmployeTest, TheEditorCapitalisesAddsChangesAndKeepsASellerARentalNames) {
    // The query is cleared so the check after Ok shows that saving writes it back.
    GlbModeEmploye = common::ModeAjout;
    GlbRequeteEmploye.clear();
    EmployeED& ajout = uitest::shown<EmployeED>();
    EXPECT_EQ(ajout.windowTitle(), QStringLiteral("Skimen"));
    ajout.Text1->setFocus();
    type(ajout.Text1, QStringLiteral("DE LA CROIX-BLANCHE"));
    ajout.Text2->setFocus();
    type(ajout.Text2, QStringLiteral("jean-marc et paul"));
    ajout.Ok->setFocus();
    click(ajout.Ok);
    // Both boxes come back capitalised word by word, hyphenated parts included, while the joining
    // word "et" stays lower case.
    EXPECT_EQ(employes(), QStringList{"De La Croix-Blanche|Jean-Marc et Paul"});
    EXPECT_EQ(GlbRequeteEmploye, QStringLiteral(" select * from Employe"));

    const qint32 lie = employe("Rey", "Anne");
    const qint32 libre = employe("Mottier", "Luc");
    {
        // A rental line naming Rey keeps that employee from being deleted.
        db::Recordset location = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
        location.addNew();
        location["Employe"] = lie;
        location.update();
    }
    GlbModeEmploye = common::ModeModification;
    // GlbCleEmploye is 16-bit, so the key is narrowed; the few keys made in this test fit.
    GlbCleEmploye = qint16(libre);
    EmployeED& edite = uitest::shown<EmployeED>();
    EXPECT_EQ(edite.Text1->Text(), QStringLiteral("Mottier"));
    edite.Text2->setText(QStringLiteral("Marc"));
    click(edite.Ok);

    // Queued before the deletion attempt, because the editor must show this message while a rental
    // line still names the employee.
    dialogs.answer(QStringLiteral("La suppression est impossible"), ui::vbOK);
    GlbModeEmploye = common::ModeSuppression;
    GlbCleEmploye = qint16(lie);
    click(uitest::shown<EmployeED>().Ok);
    ASSERT_FALSE(dialogs.shown().isEmpty());
    EXPECT_EQ(dialogs.shown().last().title, QStringLiteral("Suppression impossible"));
    EXPECT_EQ(dialogs.shown().last().buttons, ui::vbCritical);
    // The same flow on the free employee succeeds, so Mottier, renamed Marc just above, leaves the
    // table.
    GlbCleEmploye = qint16(libre);
    click(uitest::shown<EmployeED>().Ok);
    EXPECT_EQ(employes(), (QStringList{"De La Croix-Blanche|Jean-Marc et Paul", "Rey|Anne"}));
    EXPECT_EQ(ui::loadedForm(QStringLiteral("EmployeED")), nullptr);
    // Every queued answer was consumed, which shows the refusal message really appeared.
    EXPECT_TRUE(dialogs.unused().isEmpty());
}

class EmployeScreens : public EmployeTest, public ::testing::WithParamInterface<qint16> {};

TEST_P(EmployeScreens, BothWindowsShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    const QString suffix = QStringLiteral("-%1").arg(GetParam());
    EmployeSS& liste = uitest::shown<EmployeSS>();
    // layoutFaults lists each caption that is not shown whole; the suffix names the language in
    // the failure output.
    EXPECT_EQ(uitest::layoutFaults(&liste), QStringList()) << suffix.toStdString();
    // Saves a picture named after the form and the language, for example EmployeSS-2.
    uitest::pictureOf(&liste, QStringLiteral("EmployeSS") + suffix);
    liste.Unload();
    // Add mode needs no stored employee, and the table is empty here.
    GlbModeEmploye = common::ModeAjout;
    EmployeED& edite = uitest::shown<EmployeED>();
    EXPECT_EQ(uitest::layoutFaults(&edite), QStringList()) << suffix.toStdString();
    uitest::pictureOf(&edite, QStringLiteral("EmployeED") + suffix);
    edite.Unload();
}

INSTANTIATE_TEST_SUITE_P(Languages, EmployeScreens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

} // namespace VELLORA_TEST_FILE
