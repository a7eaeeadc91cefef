/*
 * Checks, in each of the three languages, that the main window and the About window show every
 * caption whole, through layout faults and border faults found on a picture of each window.
 * Screens::showMain starts the main window, shows it and sizes it to the whole design. Languages
 * then picks the language by triggering the menu item named by the case's parameter. For a modal
 * window, whileShown must be armed before the action that opens it.
 */
#include "mainwindow.h"

#include "mainwindow/apropos.h"
#include "support/layoutcheck.h"

#include <QTimer>

#include <functional>

namespace VELLORA_TEST_FILE {

using mainwindowtest::Installed;
using uitest::borderFaults;
using uitest::layoutFaults;
using uitest::pictureOf;

class Screens : public Installed {
protected:
    MENU1& showMain() {
        MENU1& menu = start();
        ui::setMainForm(&menu);
        menu.Show();
        // The whole design, on a screen of any size.
        menu.showNormal();
        // The height adds the frame's top inset so that the contents get the design's full 10335
        // twips; the wait then confirms the width took effect.
        menu.resize(ui::toPixels(14565), menu.contentsRect().top() + ui::toPixels(10335));
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.width() == ui::toPixels(14565); }));
        return menu;
    }

    // Runs `look` on the modal window once it is on screen, then unloads it.
    static void whileShown(const char* name, const std::function<void(ui::Form&)>& look) {
        // A zero-delay timer runs only once the event loop turns, which happens inside the modal
        // window's own loop; unloading the form then lets the opening call return.
        QTimer::singleShot(0, [name, look] {
            ui::Form* form = ui::loadedForm(name);
            ASSERT_NE(form, nullptr) << name;
            look(*form);
            form->Unload();
        });
    }
};

// In each language, by its menu.
class Languages : public Screens, public ::testing::WithParamInterface<const char*> {
protected:
    MENU1& showIn() {
        MENU1& menu = showMain();
        menu.findChild<ui::MenuItem*>(GetParam())->trigger();
        return menu;
    }
    // For example "APROPOS" in case "Allemandmnu" gives "APROPOS-Allemandmnu".
    QString pictureName(const char* window) const { return QString(window) + '-' + GetParam(); }
};

TEST_P(Languages, TheMainWindowShowsEveryCaptionWhole) {
    set("LOCCONF.ini", "TEST", "Test", "1");
    // Six defined add-ons with captions make every add-on button visible, so their captions are
    // checked too.
    for (int i = 1; i <= 6; ++i) {
        const QByteArray key = QStringLiteral("BTN%1").arg(i).toLatin1();
        set("LOCCONF.ini", "ADDON", key.constData(), "1");
        set("LOCCONF.ini", "ADDON", (key + "CAPTION").constData(),
            QStringLiteral("Sauvegarde %1").arg(i));
    }
    // Test mode makes the start ask these two boxes in addition to the usual two.
    dialogs.answer("Voulez-vous vous connecter à la base de donnée de test", ui::vbYes)
        .answer("Base de test : TEST.INI", ui::vbOK);
    MENU1& menu = showIn();
    for (ui::CommandButton* addon : menu.addons())
        EXPECT_TRUE(addon->isVisible());

    EXPECT_EQ(layoutFaults(&menu), QStringList());
    EXPECT_EQ(borderFaults(&menu, pictureOf(&menu, pictureName("MENU1"))), QStringList());
}

TEST_P(Languages, TheAboutWindowShowsEveryCaptionWhole) {
    MENU1& menu = showIn();
    QStringList faults;
    whileShown("APROPOS", [this, &faults](ui::Form& form) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        faults << layoutFaults(&form)
               << borderFaults(&form, pictureOf(&form, pictureName("APROPOS")));
    });
    menu.MnuAide->trigger();
    EXPECT_EQ(faults, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Screens, Languages,
                         ::testing::Values("Francaismnu", "Allemandmnu", "AnglaisMnu"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
