#include "platform/ui/dialogs.h"

#include "platform/basic/userwait.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

Dialogs*& installed() {
    static QtDialogs onScreen;
    static Dialogs* current = &onScreen;
    return current;
}

QString programTitle(const QString& title) {
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

// Qt shows a line break for LF only: a CR alone, as the program writes them, is one too.
QString shownText(const QString& text) {
    QString shown = text;
    return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

QMessageBox::StandardButton standardButton(int answer) {
    switch (answer) {
    case vbOK:
        return QMessageBox::Ok;
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

QMessageBox::Icon icon(int buttons) {
    switch (buttons & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QList<int> buttonAnswers(int buttons) {
    switch (buttons & 0x0f) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

Dialogs::~Dialogs() = default;

int QtDialogs::message(const QString& prompt, int buttons, const QString& title) {
    QMessageBox box(icon(buttons), title, shownText(prompt), QMessageBox::NoButton,
                    QApplication::activeWindow());
    const QList<int> answers = buttonAnswers(buttons);
    for (const int answer : answers)
        box.addButton(standardButton(answer));
    const int defaultIndex =
        std::min<int>((buttons & 0xf00) / vbDefaultButton2, answers.size() - 1);
    box.setDefaultButton(standardButton(answers[defaultIndex]));
    // Esc and the close button give the set's Cancel, or OK where OK is the only button.
    if (answers.contains(vbCancel)) {
        box.setEscapeButton(standardButton(vbCancel));
    } else if (answers == QList<int>{vbOK}) {
        box.setEscapeButton(QMessageBox::Ok);
    }
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const int answer : answers) {
        if (standardButton(answer) == clicked) return answer;
    }
    return answers.contains(vbCancel) ? vbCancel : answers.first();
}

QString QtDialogs::input(const QString& prompt, const QString& title,
                         const QString& defaultAnswer) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), title, shownText(prompt),
                              QLineEdit::Normal, defaultAnswer, &ok);
    return ok ? answer : QString();
}

QString QtDialogs::file(const FileRequest& request) {
    QWidget* parent = QApplication::activeWindow();
    return request.save
               ? QFileDialog::getSaveFileName(parent, request.title, request.folder, request.filter)
               : QFileDialog::getOpenFileName(parent, request.title, request.folder,
                                              request.filter);
}

QString QtDialogs::printer(const QStringList& printers, const QString& current) {
    bool ok = false;
    const QString chosen = QInputDialog::getItem(
        QApplication::activeWindow(), QApplication::translate("ui", "Printer"),
        QApplication::translate("ui", "Printer:"), printers,
        std::max<int>(0, printers.indexOf(current)), false, &ok);
    return ok ? chosen : QString();
}

Dialogs& dialogs() {
    // Whoever reaches the service is about to show something and wait on the answer.
    basic::beforeUserWait();
    return *installed();
}

UseDialogs::UseDialogs(Dialogs& dialogs) : previous_(installed()) {
    installed() = &dialogs;
}

UseDialogs::~UseDialogs() {
    installed() = previous_;
}

int MsgBox(const QString& prompt, int buttons, const QString& title) {
    return dialogs().message(prompt, buttons, programTitle(title));
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultAnswer) {
    return dialogs().input(prompt, programTitle(title), defaultAnswer);
}

} // namespace ui
