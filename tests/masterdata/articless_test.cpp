/*
 * Checks the article list window: the buttons, columns and rows it shows in modes 10 and 20, what
 * each key and button on its grid opens, which row's key it passes, and that it reloads after a
 * child window closes. The fixture puts two articles in the main table and one in the archive.
 * opened() catches whichever child window an action loads, records its name, for the editor also
 * GlbModeArticle and GlbCleArticle, then unloads it so the test goes on.
 */
#include "masterdata.h"
#include "support/maintexts.h"

#include "common/editor.h"
#include "common/maintexts.h"
#include "masterdata/articless.h"

#include <QTimer>

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The main window's status label, which the list writes its functions into.
class List : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        // The keys article() returns are kept for the expected editor keys.
        cle7_ = article({{"NumArticle", "7"}, {"Type", "SKI"}, {"CatPrix", "A"}});
        cle9_ = article({{"NumArticle", "9"}, {"Type", "SKI"}, {"CatPrix", "B"}});
        cle500_ = article({{"NumArticle", "500"}, {"Type", "SKI"}, {"VenteRemarques", "Rey"}},
                          *archive());
        // An add from the list sets GlbOperateur1 to 1, so each test starts from 0.
        GlbOperateur1 = 0;
    }

    // Mode and query are set before the window is shown, since both already decide what it
    // displays when it opens.
    static ArticleSS& list(qint16 appel, const QString& requete) {
        GlbModeAppel = appel;
        GlbRequeteArticle = requete;
        return uitest::shown<ArticleSS>();
    }
    static bool isOpen() { return ui::loadedForm(QStringLiteral("ArticleSS")) != nullptr; }

    // What a key or click opened: the window with the editor's mode and key, closed again at
    // once; "" when nothing opened.
    static QString opened(const std::function<void()>& action) {
        QString vu;
        // The zero-delay timer runs at the next event processing, inside the loop of a window the
        // action opens or at the processEvents below, and looks through the four forms in turn.
        QTimer::singleShot(0, [&] {
            for (const char* nom : {"ArticleED", "ArticleRE", "ListeSup", "ListeCat"})
                if (ui::Form* window = ui::loadedForm(QLatin1String(nom))) {
                    vu = QLatin1String(nom);
                    if (vu == QLatin1String("ArticleED"))
                        vu += QStringLiteral(" %1 %2").arg(GlbModeArticle).arg(GlbCleArticle);
                    window->Unload();
                }
        });
        action();
        // A key that opened nothing leaves the timer for the events that follow; the list is
        // active again for the next key.
        QCoreApplication::processEvents();
        if (QWidget* liste = ui::loadedForm(QStringLiteral("ArticleSS"))) {
            liste->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(liste));
        }
        return vu;
    }

    // status.status receives the function name the list writes to the main window.
    testsupport::MainTexts status;
    qint32 cle7_ = 0;
    qint32 cle9_ = 0;
    // Listed only by the mode 20 list, which reads the archive.
    qint32 cle500_ = 0; // archived
};

// Both main articles are SKI, so in mode 10 this lists 7 and 9, and in mode 20 only the archived
// 500.
const QString Tous =
    QStringLiteral("Select * From Article where Type = \"SKI\" order by NumArticle");

TEST_F(List, EachModeShowsItsButtonsColumnsAndFile) {
    ArticleSS& live = list(10, Tous);
    EXPECT_EQ(live.windowTitle(), QStringLiteral("Article"));
    for (QWidget* bouton : std::initializer_list<QWidget*>{live.Editer, live.Add, live.Del,
                                                           live.Command3d1, live.Command3d2})
        EXPECT_TRUE(bouton->isVisible()) << bouton->objectName().toStdString();
    EXPECT_FALSE(live.Command3d4->isVisible());
    // Columns 1 to 5 and 7 hold the visible fields; an empty field shows as nothing between the
    // bars.
    EXPECT_EQ(gridRows(*live.Grid1, {1, 2, 3, 4, 5, 7}),
              (QStringList{"Numéro|Type|Marque|Modèle|Grandeur|Catégorie prix", "7|SKI||||A",
                           "9|SKI||||B"}));
    EXPECT_EQ(live.Grid1->Cols(), 14);
    // Column 0 holds the article's key under the header "Cle".
    EXPECT_EQ(live.Grid1->TextMatrix(1, 0), QString::number(cle7_));
    EXPECT_EQ(live.Grid1->TextMatrix(0, 0), QStringLiteral("Cle"));
    // Exactly columns 0, 6 and 8 to 13 are hidden with a width of 1 or less.
    for (int col = 0; col < 14; ++col)
        EXPECT_EQ(live.Grid1->ColWidth(col) <= 1, col == 0 || col == 6 || col >= 8) << col;
    live.Unload();

    // The archive list runs the same query against the article archive.
    ArticleSS& archived = list(20, Tous);
    for (QWidget* bouton : std::initializer_list<QWidget*>{
             archived.Editer, archived.Add, archived.Del, archived.Command3d1, archived.Command3d2})
        EXPECT_FALSE(bouton->isVisible()) << bouton->objectName().toStdString();
    EXPECT_TRUE(archived.Command3d4->isVisible());
    EXPECT_TRUE(archived.Command1->isVisible());
    // From row 1 on, only 500 appears: the same query read the archive.
    EXPECT_EQ(gridRows(*archived.Grid1, {1}, 1), QStringList{"500"});
    archived.Unload();

    // An empty query lists nothing.
    ArticleSS& empty = list(10, QString());
    // An empty query leaves the header row alone, yet the headers are still written.
    EXPECT_EQ(empty.Grid1->Rows(), 1);
    EXPECT_EQ(empty.Grid1->TextMatrix(0, 1), QStringLiteral("Numéro"));
}

// A key pressed on the grid of a list in a mode, with articles listed or the header row alone:
// what opened, the status text, and whether the list is still open.
struct KeyCase {
    qint16 appel;
    // True lists the two articles; false gives an empty query and the header row alone.
    bool lignes;
    Qt::Key touche;
    // The expected opened() result, "" when nothing opened.
    const char* ouvert; // "%7": the key of the current article
    const char* statut;
    // Whether the list is still loaded after the key.
    bool reste = true;
};

TEST_F(List, EachKeyDoesWhatTheModeGivesIt) {
    // In mode 10, F2 and Return edit (mode 0), F3 and Insert add (1), F4 and Delete delete (2);
    // with the header row alone, edit and delete only write the status and add opens with key 1.
    // In mode 20 F5, Escape and Return on a listed row act; the other keys open nothing and write
    // no status.
    const KeyCase cases[] = {
        {10, true, Qt::Key_F2, "ArticleED 0 %7", "Fonction d'édition"},
        {10, true, Qt::Key_Return, "ArticleED 0 %7", "Fonction d'édition"},
        {10, true, Qt::Key_F3, "ArticleED 1 %7", "Fonction d'ajout"},
        {10, true, Qt::Key_Insert, "ArticleED 1 %7", "Fonction d'ajout"},
        {10, true, Qt::Key_F4, "ArticleED 2 %7", "Fonction de suppression"},
        {10, true, Qt::Key_Delete, "ArticleED 2 %7", "Fonction de suppression"},
        {10, true, Qt::Key_F5, "ArticleRE", "Fonction de recherche"},
        {10, true, Qt::Key_F7, "ListeSup", "Fonction de suppression"},
        {10, true, Qt::Key_F8, "ListeCat", "Fonction de changement de catégorie"},
        {10, true, Qt::Key_Escape, "", "", false},
        {10, false, Qt::Key_F2, "", "Fonction d'édition"},
        {10, false, Qt::Key_Return, "", ""},
        {10, false, Qt::Key_F3, "ArticleED 1 1", "Fonction d'ajout"},
        {10, false, Qt::Key_F4, "", "Fonction de suppression"},
        {10, false, Qt::Key_F5, "ArticleRE", "Fonction de recherche"},
        {20, true, Qt::Key_Return, "ArticleED 0 %7", "Fonction d'édition"},
        {20, true, Qt::Key_F2, "", ""},
        {20, true, Qt::Key_F3, "", ""},
        {20, true, Qt::Key_Insert, "", ""},
        {20, true, Qt::Key_F4, "", ""},
        {20, true, Qt::Key_Delete, "", ""},
        {20, true, Qt::Key_F5, "ArticleRE", "Fonction de recherche"},
        {20, true, Qt::Key_F7, "", ""},
        {20, true, Qt::Key_F8, "", ""},
        {20, true, Qt::Key_Escape, "", "", false},
        {20, false, Qt::Key_Return, "", ""},
        {20, false, Qt::Key_F3, "", ""},
    };
    for (const KeyCase& c : cases) {
        const QString nom = QStringLiteral("%1 %2 %3").arg(c.appel).arg(c.lignes).arg(c.touche);
        status.status.clear();
        GlbOperateur1 = 0;
        ArticleSS& window = list(c.appel, c.lignes ? Tous : QString());
        const QString ouvert = opened([&] { press(window.Grid1, c.touche); });
        // "%7" becomes the first listed row's key: 7 in mode 10, 500 in mode 20.
        EXPECT_EQ(ouvert, QString::fromUtf8(c.ouvert).replace(
                              "%7", QString::number(c.appel == 10 ? cle7_ : cle500_)))
            << nom.toStdString();
        EXPECT_EQ(status.status, QString::fromUtf8(c.statut)) << nom.toStdString();
        EXPECT_EQ(isOpen(), c.reste) << nom.toStdString();
        // An add from the list stays open for the next one.
        EXPECT_EQ(GlbOperateur1, ouvert.startsWith("ArticleED 1") ? 1 : 0) << nom.toStdString();
        // The Escape cases have already closed the list.
        if (isOpen()) window.Unload();
    }
}

TEST_F(List, TheKeyComesFromTheCurrentRowAndTheFirstRowForTheHeader) {
    ArticleSS& window = list(10, Tous);
    window.Grid1->setRow(2);
    // The current column does not matter; F4 takes row 2's key, which is 9.
    window.Grid1->setCol(3);
    EXPECT_EQ(opened([&] { press(window.Grid1, Qt::Key_F4); }),
              QStringLiteral("ArticleED 2 %1").arg(cle9_));
    window.Grid1->setRow(0);
    EXPECT_EQ(opened([&] { press(window.Grid1, Qt::Key_F2); }),
              QStringLiteral("ArticleED 0 %1").arg(cle7_));
    // The header row falls back to row 1 and makes it current.
    EXPECT_EQ(window.Grid1->Row(), 1);
    // The buttons take the current row themselves.
    window.Grid1->setRow(2);
    EXPECT_EQ(opened([&] { click(window.Editer); }), QStringLiteral("ArticleED 0 %1").arg(cle9_));
    window.Unload();

    // A key below 1 counts as 1, for a key and for the button Del; the button Editer opens
    // nothing for it.
    article({{"NumArticle", "11"}, {"Type", "SKI"}, {"Grandeur", 0}});
    // Grandeur comes first, so column 0, which the list reads as the key, holds 0.
    ArticleSS& sans = list(10, QStringLiteral("Select Grandeur, NumArticle From Article where "
                                              "NumArticle = \"11\""));
    // A key of 0 is passed as 1.
    EXPECT_EQ(opened([&] { press(sans.Grid1, Qt::Key_F4); }), QStringLiteral("ArticleED 2 1"));
    // A leftover 5 shows that Del passes 1 and not the earlier global key.
    GlbCleArticle = 5;
    EXPECT_EQ(opened([&] { click(sans.Editer); }), QString());
    EXPECT_EQ(opened([&] { click(sans.Del); }), QStringLiteral("ArticleED 2 1"));
}

TEST_F(List, TheListIsReadAgainAfterTheEditorAndTheSearch) {
    ArticleSS& window = list(10, QString());
    // Runs inside the search window that Find opens below.
    QTimer::singleShot(0, [] {
        // The search leaves its query, as a search does.
        auto* search = ui::loadedForm(QStringLiteral("ArticleRE"));
        ASSERT_TRUE(search);
        // Setting the query stands for a search the clerk ran.
        GlbRequeteArticle = QStringLiteral("Select * From Article where NumArticle = \"9\"");
        search->Unload();
    });
    click(window.Find);
    // The list was read again with the new query.
    EXPECT_EQ(gridRows(*window.Grid1, {1}, 1), QStringList{"9"});
    QTimer::singleShot(0, [] {
        auto* editor = ui::loadedForm(QStringLiteral("ArticleED"));
        ASSERT_TRUE(editor);
        GlbRequeteArticle = QStringLiteral("Select * From Article where NumArticle = \"7\"");
        editor->Unload();
    });
    click(window.Add);
    // The add left GlbOperateur1 at 1.
    EXPECT_EQ(GlbOperateur1, 1);
    EXPECT_EQ(gridRows(*window.Grid1, {1}, 1), QStringList{"7"});
    EXPECT_EQ(window.Grid1->TextMatrix(0, 1), QStringLiteral("Numéro"));
}

TEST_F(List, AQueryTheDatabaseRefusesIsToldAndTheListStaysOpen) {
    // Every message containing "Nowhere" is answered, so the refused query does not block.
    dialogs.answerEvery(QStringLiteral("Nowhere"), ui::vbOK);
    ArticleSS& window = list(10, QStringLiteral("Select * From Nowhere"));
    // The refused query is told once, when the list loads.
    EXPECT_EQ(dialogs.count(QStringLiteral("Nowhere")), 1);
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(window.Grid1->Rows(), 1);
    // The grid keeps its header row and all 14 columns.
    EXPECT_EQ(window.Grid1->Cols(), 14);
}

TEST_F(List, TheMainWindowsOpenerShowsTheList) {
    GlbModeAppel = 10;
    GlbRequeteArticle = Tous;
    // whileOpen runs the check while the window the opener showed is still loaded.
    whileOpen<ArticleSS>(
        QStringLiteral("ArticleSS"), [] { openers().ArticleSS(); },
        [](ArticleSS& window) { EXPECT_EQ(window.Grid1->Rows(), 3); });
    // The search opener is set as well.
    EXPECT_TRUE(static_cast<bool>(openers().ArticleRE));
}

} // namespace VELLORA_TEST_FILE
