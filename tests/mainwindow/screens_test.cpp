#include "mainwindow.h"

#include "mainwindow/apropos.h"
#include "mainwindow/formpassword.h"

#include <QDir>
#include <QStyleOptionButton>
#include <QTimer>

#include <functional>

namespace {

using mainwindowtest::Installed;

// What a control shows, where it stands in its window.
struct Shown {
    QString name;
    QRect rect;
};

QString nameOf(const QWidget* widget) {
    return widget->parentWidget()->objectName() + '.' + widget->objectName();
}

// The room a caption needs: its text as the style draws it inside the control.
void expectCaptionFits(QWidget* widget, QStringList& faults) {
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QSize text = button->fontMetrics()
                               .boundingRect(QRect(), Qt::TextShowMnemonic, button->text())
                               .size();
        if (text.width() > inside.width() || text.height() > inside.height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                          .arg(nameOf(button), button->text())
                          .arg(text.width())
                          .arg(text.height())
                          .arg(inside.width())
                          .arg(inside.height());
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
        const QSize needed =
            label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            faults << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                          .arg(nameOf(label), label->text())
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(label->width())
                          .arg(label->height());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->minimumSizeHint().height() > edit->height())
            faults << nameOf(edit) + " is lower than its text";
    }
}

// No caption cut, no control outside its frame or window, no two controls over each other.
// Frames hold controls and may lie under buttons of the window; the rest must stand apart.
QStringList layoutFaults(QWidget* window) {
    QStringList faults;
    QList<Shown> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!dynamic_cast<ui::Control*>(widget) || !widget->isVisibleTo(window)) continue;
        if (!widget->parentWidget()->rect().contains(widget->geometry()))
            faults << nameOf(widget) + " reaches out of " + widget->parentWidget()->objectName();
        if (qobject_cast<QGroupBox*>(widget)) continue;
        expectCaptionFits(widget, faults);
        controls << Shown{nameOf(widget),
                          QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())};
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            if (controls[i].rect.intersects(controls[j].rect))
                faults << controls[i].name + " overlaps " + controls[j].name;
        }
    }
    return faults;
}

// A framed label shows its border on all four sides: the middle of each edge stands out from
// what lies just beyond it.
QStringList borderFaults(QWidget* window, const QImage& picture) {
    QStringList faults;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->frameShape() == QFrame::NoFrame || !label->isVisibleTo(window)) continue;
        const QRect box(label->mapTo(window, QPoint(0, 0)), label->size());
        const QPoint middle = box.center();
        const std::pair<QPoint, QPoint> edges[] = {
            {{middle.x(), box.top()}, {middle.x(), box.top() - 2}},
            {{middle.x(), box.bottom()}, {middle.x(), box.bottom() + 2}},
            {{box.left(), middle.y()}, {box.left() - 2, middle.y()}},
            {{box.right(), middle.y()}, {box.right() + 2, middle.y()}}};
        for (const auto& [edge, beyond] : edges) {
            if (picture.pixel(edge) == picture.pixel(beyond))
                faults << QStringLiteral("%1 shows no border at %2,%3")
                              .arg(nameOf(label))
                              .arg(edge.x())
                              .arg(edge.y());
        }
    }
    return faults;
}

// The picture of the window, kept for a look where VELLORA_SCREENSHOTS names a folder.
QImage pictureOf(QWidget* window, const QString& name) {
    const QImage picture = window->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    const QString folder = qEnvironmentVariable("VELLORA_SCREENSHOTS");
    if (!folder.isEmpty()) {
        EXPECT_TRUE(picture.save(QDir(folder).filePath(name + ".png")));
    }
    return picture;
}

class Screens : public Installed {
protected:
    MENU1& showMain() {
        MENU1& menu = start();
        ui::setMainForm(&menu);
        menu.Show();
        // The whole design, on a screen of any size.
        menu.showNormal();
        menu.resize(ui::toPixels(14565), menu.contentsRect().top() + ui::toPixels(10335));
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu.width() == ui::toPixels(14565); }));
        return menu;
    }

    // Runs `look` on the modal window once it is on screen, then unloads it.
    static void whileShown(const char* name, const std::function<void(ui::Form&)>& look) {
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
    QString pictureName(const char* window) const { return QString(window) + '-' + GetParam(); }
};

TEST_P(Languages, TheMainWindowShowsEveryCaptionWhole) {
    set("LOCCONF.ini", "TEST", "Test", "1");
    for (int i = 1; i <= 6; ++i) {
        const QByteArray key = QStringLiteral("BTN%1").arg(i).toLatin1();
        set("LOCCONF.ini", "ADDON", key.constData(), "1");
        set("LOCCONF.ini", "ADDON", (key + "CAPTION").constData(),
            QStringLiteral("Sauvegarde %1").arg(i));
    }
    dialogs.answer("Voulez-vous vous connecter à la base de donnée de test", ui::vbYes)
        .answer("Base de test : TEST.INI", ui::vbOK);
    MENU1& menu = showIn();
    for (ui::CommandButton* addon : menu.addons())
        EXPECT_TRUE(addon->isVisible());

    EXPECT_EQ(layoutFaults(&menu), QStringList());
    EXPECT_EQ(borderFaults(&menu, pictureOf(&menu, pictureName("MENU1"))), QStringList());
}

TEST_P(Languages, TheAboutAndPasswordWindowsShowEveryCaptionWhole) {
    MENU1& menu = showIn();
    QStringList faults;
    for (const auto& [name, command] :
         {std::pair{"APROPOS", menu.MnuAide}, std::pair{"FormPassword", menu.MotPasse}}) {
        whileShown(name, [this, &faults, name = name](ui::Form& form) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            faults << layoutFaults(&form)
                   << borderFaults(&form, pictureOf(&form, pictureName(name)));
        });
        if (command == menu.MotPasse) dialogs.answer("Mot de passe incorrect", ui::vbOK);
        command->trigger();
    }
    EXPECT_EQ(faults, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Screens, Languages,
                         ::testing::Values("Francaismnu", "Allemandmnu", "AnglaisMnu"));

} // namespace
