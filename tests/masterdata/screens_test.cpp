/*
 * Opens the article editor, list and search windows in each of the three languages. It checks that
 * no caption is cut or spills over its border and saves a picture of each window. Each window is
 * shown in call modes 10 and 20, set through GlbModeAppel before it opens, and is unloaded before
 * the next one opens. A last test reads a few editor captions per language.
 */
#include "masterdata.h"
#include "support/casename.h"

#include "masterdata/articlere.h"
#include "masterdata/articless.h"
#include "support/layoutcheck.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// The editor in each language (1 French, 2 German, 3 English), with and without its sale frame.
class Screens : public Editor, public ::testing::WithParamInterface<qint16> {};

TEST_P(Screens, TheEditorShowsEveryCaptionWhole) {
    // The language is selected and applied before any window opens, so the windows load with its
    // captions; the callback passed does nothing.
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    for (const qint16 appel : {10, 20}) {
        GlbModeAppel = appel;
        ArticleED& window = open(1);
        // Only call mode 20 shows the sale frame Panel3D1.
        EXPECT_EQ(window.Panel3D1->isVisible(), appel == 20);
        const QString name = QStringLiteral("ArticleED-%1-%2").arg(GetParam()).arg(appel);
        EXPECT_EQ(uitest::layoutFaults(&window), QStringList()) << name.toStdString();
        // borderFaults checks the same window against the picture saved under a name built from
        // the language and the mode.
        EXPECT_EQ(uitest::borderFaults(&window, uitest::pictureOf(&window, name)), QStringList());
        window.Unload();
    }
}

TEST_P(Screens, TheListAndTheSearchShowEveryCaptionWhole) {
    common::selectLanguage(GetParam());
    AppliqueLangue([](const QString&, const QString&) {});
    for (const qint16 appel : {10, 20}) {
        GlbModeAppel = appel;
        const QString suffix = QStringLiteral("-%1-%2").arg(GetParam()).arg(appel);
        ArticleSS& list = uitest::shown<ArticleSS>();
        EXPECT_EQ(uitest::layoutFaults(&list), QStringList()) << suffix.toStdString();
        uitest::pictureOf(&list, QStringLiteral("ArticleSS") + suffix);
        list.Unload();
        // Each click on an operator box moves its row one state on; from 0, three clicks land on
        // 3, which is Entre.
        ArticleRE& search = uitest::shown<ArticleRE>();
        // Every row in a range state, its second box shown.
        for (ui::PictureBox* bouton :
             {search.Picture2, search.Picture3, search.Picture4, search.Picture5, search.Picture6,
              search.Picture7, search.Picture8, search.Picture9, search.Picture10,
              search.Picture11})
            for (int i = 0; i < 3; ++i)
                QTest::mouseClick(bouton, Qt::LeftButton);
        EXPECT_EQ(uitest::layoutFaults(&search), QStringList()) << suffix.toStdString();
        uitest::pictureOf(&search, QStringLiteral("ArticleRE") + suffix);
        search.Unload();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Screens, ::testing::Values(1, 2, 3),
                         testsupport::LanguageNames());

TEST_F(Editor, TheCaptionsFollowTheLanguage) {
    // A label, a field caption, the sale date caption and the cancel button for each language.
    const std::pair<qint16, QStringList> langues[] = {
        {1, {"Numéro", "Fixation", "Date de la vente", "&Quitter"}},
        {2, {"Nummer", "Sicherheitsbindung", "Verkaufsdatum", "&Verlassen"}},
        {3, {"Number", "Binding", "Sell Date", "&Cancel"}}};
    for (const auto& [langue, textes] : langues) {
        common::selectLanguage(langue);
        ArticleED& window = open(1);
        EXPECT_EQ((QStringList{window.Label1->text(), window.Label10->text(),
                               window.Label23->text(), window.CANCEL->text()}),
                  textes);
        // The title stays "h" whatever the language.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("h"));
        window.Unload();
    }
}

} // namespace
