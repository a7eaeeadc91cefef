#include "platform/ui/dialogs.h"

#include "platform/basic/clipboard.h"
#include "platform/basic/userwait.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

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
    return basic::withLineEnds(text, basic::LineEnd::LF);
}

// A run of characters without a blank longer than this gets places where a line may break (a
// file's path, a number string), so that no word is wider than the box.
constexpr qsizetype LongestUnbroken = 30;

QString breakable(const QString& text) {
    static const QChar zeroWidthSpace(0x200B);
    QString out;
    qsizetype run = 0;
    for (const QChar c : text) {
        out += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run >= LongestUnbroken || c == u'/' || c == u'\\') {
            out += zeroWidthSpace;
            run = 0;
        }
    }
    return out;
}

// A message as the box shows it: its lines wrapped to the box's width, and each run of lines
// holding tabs set as a table, so that what follows a tab starts at the same place on every
// line of the run (the till's result lists its amounts so).
QString messageHtml(const QString& text) {
    const QStringList lines = shownText(text).split(u'\n');
    QString html;
    bool inTable = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const bool tabbed = line.contains(u'\t');
        if (tabbed && !inTable)
            html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
        if (!tabbed && inTable) html += QStringLiteral("</table>");
        inTable = tabbed;
        if (tabbed) {
            html += QStringLiteral("<tr>");
            for (const QString& cell : line.split(u'\t'))
                html += QStringLiteral("<td style=\"padding-right: 12px\">") +
                        breakable(cell).toHtmlEscaped() + QStringLiteral("</td>");
            html += QStringLiteral("</tr>");
        } else {
            html += breakable(line).toHtmlEscaped();
            const bool beforeTable = i + 1 < lines.size() && lines[i + 1].contains(u'\t');
            if (i + 1 < lines.size() && !beforeTable) html += QStringLiteral("<br>");
        }
    }
    if (inTable) html += QStringLiteral("</table>");
    return QStringLiteral("<div style=\"white-space: pre-wrap\">") + html +
           QStringLiteral("</div>");
}

// The message as written, kept on a box for those who read it otherwise than on screen.
constexpr char PlainMessage[] = "plainMessage";

// A message box read aloud gives its message as written, not the markup that sets it out.
class MessageBoxReader : public QAccessibleWidget {
public:
    explicit MessageBoxReader(QWidget* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? widget()->property(PlainMessage).toString()
                                       : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* messageBoxReader(const QString& className, QObject* object) {
    if (className != QLatin1String("QMessageBox") || !object->property(PlainMessage).isValid())
        return nullptr;
    return new MessageBoxReader(static_cast<QWidget*>(object));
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
    QMessageBox box(icon(buttons), title, QString(), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::RichText);
    box.setText(messageHtml(prompt));
    // The table cells and the places where a path may break are for the eye: a screen reader
    // and Ctrl+C get the message as written, with its tabs and line breaks. A selection of the
    // shown text would copy them, so the text is not selectable and Ctrl+C copies it whole.
    [[maybe_unused]] static const bool readable =
        (QAccessible::installFactory(messageBoxReader), true);
    const QString plain = shownText(prompt);
    box.setProperty(PlainMessage, plain);
    box.setTextInteractionFlags(Qt::NoTextInteraction);
    new QShortcut(QKeySequence::Copy, &box, &box,
                  [plain] { basic::setClipboardText(plain, basic::LineEnd::LF); });
    // A long text wraps within two thirds of the screen instead of reaching past its edge.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QScreen* screen = box.screen();
        label->setWordWrap(true);
        label->setMaximumWidth(screen->availableGeometry().width() * 2 / 3);
        label->setAccessibleName(plain);
    }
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
