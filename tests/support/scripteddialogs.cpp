/*
 * Stands in for the program's dialogs in tests. The builder methods append script entries, and
 * each dialog method asks take for an entry. take first reports a dialog shown inside a
 * transaction or under a visible form's hourglass. It then tries only the first one-time entry of
 * that kind, removing it on a match, and otherwise falls back to an every-entry whose fragment the
 * text holds. Every dialog, answered or not, is appended to shown_, which count and inputDefaults
 * read, while unused lists the one-time entries left.
 */
#include "support/scripteddialogs.h"

#include "support/connections.h"

#include "platform/ui/form.h"

#include <QApplication>

namespace ui {

namespace {

// Any kind not named above, Printer included, reads as the printer choice.
QString kindName(ScriptedDialogs::Kind kind) {
    switch (kind) {
    case ScriptedDialogs::Kind::Message:
        return QStringLiteral("message box");
    case ScriptedDialogs::Kind::Input:
        return QStringLiteral("input box");
    case ScriptedDialogs::Kind::File:
        return QStringLiteral("file dialog");
    default:
        return QStringLiteral("printer choice");
    }
}

} // namespace

ScriptedDialogs::ScriptedDialogs(std::function<void(const QString& fault)> fail)
    : fail_(std::move(fail)) {}

ScriptedDialogs& ScriptedDialogs::answer(const QString& fragment, int reply) {
    script_.append({Kind::Message, fragment, reply, {}, false});
    return *this;
}

// This entry stays in the script after use and is never listed by unused.
ScriptedDialogs& ScriptedDialogs::answerEvery(const QString& fragment, int reply) {
    script_.append({Kind::Message, fragment, reply, {}, true});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::type(const QString& fragment, const QString& reply) {
    script_.append({Kind::Input, fragment, 0, reply, false});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::chooseFile(const QString& path) {
    script_.append({Kind::File, {}, 0, path, false});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::choosePrinter(const QString& printer) {
    script_.append({Kind::Printer, {}, 0, printer, false});
    return *this;
}

int ScriptedDialogs::count(const QString& fragment) const {
    return static_cast<int>(std::count_if(
        shown_.begin(), shown_.end(), [&](const Shown& s) { return s.text.contains(fragment); }));
}

QStringList ScriptedDialogs::unused() const {
    QStringList left;
    for (const Entry& entry : script_) {
        // This is the fragment followed by the reply text; a file or printer entry has only the
        // text, and a message entry only the fragment.
        if (!entry.every) left.append(kindName(entry.kind) + ": " + entry.fragment + entry.text);
    }
    return left;
}

QStringList ScriptedDialogs::inputDefaults() const {
    QStringList defaults;
    for (const Shown& s : shown_) {
        if (s.kind == Kind::Input) defaults << s.defaultAnswer;
    }
    return defaults;
}

// The answer for a dialog: the next one-time answer of its kind when it matches, else an
// answer for every such dialog; null when the dialog was not expected.
const ScriptedDialogs::Entry* ScriptedDialogs::take(Kind kind, const QString& text) {
    // Faults are only reported, and the dialog is still answered.
    if (testsupport::transactionOpen())
        fail_(kindName(kind) + " inside a transaction: \"" + text + "\"");
    // Nor does a question come while a window says that it is busy.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* form = qobject_cast<const Form*>(window);
        if (form && form->isVisible() && form->MousePointer() == vbHourglass)
            fail_(kindName(kind) + " under the hourglass of " + form->objectName() + ": \"" + text +
                  "\"");
    }
    for (int i = 0; i < script_.size(); ++i) {
        const Entry& entry = script_[i];
        // Entries of other kinds and every-entries are passed over, so one-time answers keep their
        // order within each kind.
        if (entry.kind != kind || entry.every) continue;
        if (text.contains(entry.fragment)) {
            // The entry is copied out before removal, and the returned pointer stays good until
            // the next take.
            taken_ = script_.takeAt(i);
            return &taken_;
        }
        // With answer("A") then answer("B"), a box saying "B" meets "A" first and stops here, so
        // only an every-entry can answer it.
        break; // the next one-time answer is for another dialog
    }
    for (const Entry& entry : script_) {
        // This points into script_, which nothing changes while the caller reads the entry.
        if (entry.kind == kind && entry.every && text.contains(entry.fragment)) return &entry;
    }
    fail_("unexpected " + kindName(kind) + ": \"" + text + "\"");
    return nullptr;
}

int ScriptedDialogs::message(const QString& prompt, int buttons, const QString& title) {
    const QList<int> offered = buttonAnswers(buttons);
    const Entry* entry = take(Kind::Message, prompt);
    // Cancel if offered, else the first button; this is the reply when nothing or a wrong button
    // is scripted.
    int reply = offered.contains(vbCancel) ? vbCancel : offered.first();
    if (entry && offered.contains(entry->reply)) {
        reply = entry->reply;
    } else if (entry) {
        fail_(QStringLiteral("answer %1 is no button of the message box \"%2\"")
                  .arg(entry->reply)
                  .arg(prompt));
    }
    shown_.append({Kind::Message, prompt, title, buttons, QString::number(reply), {}});
    return reply;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title,
                               const QString& defaultAnswer) {
    const Entry* entry = take(Kind::Input, prompt);
    const QString reply = entry ? entry->text : QString();
    shown_.append({Kind::Input, prompt, title, 0, reply, defaultAnswer});
    return reply;
}

QString ScriptedDialogs::file(const FileRequest& request) {
    // File entries have an empty fragment, which every title contains, so the next chooseFile
    // answers any file dialog.
    const Entry* entry = take(Kind::File, request.title);
    const QString reply = entry ? entry->text : QString();
    shown_.append({Kind::File, request.title, request.title, 0, reply, {}});
    return reply;
}

QString ScriptedDialogs::printer(const QStringList& printers, const QString& current) {
    Q_UNUSED(current)
    const Entry* entry = take(Kind::Printer, {});
    QString reply = entry ? entry->text : QString();
    // A printer that was not offered is reported and answered as empty.
    if (!reply.isEmpty() && !printers.contains(reply)) {
        fail_("printer \"" + reply + "\" is not among " + printers.join(u','));
        reply.clear();
    }
    shown_.append({Kind::Printer, printers.join(u','), {}, 0, reply, {}});
    return reply;
}

} // namespace ui
