#pragma once

#include "platform/ui/dialogs.h"

#include <functional>

namespace ui {

// The dialogs of a test: each question is answered from a script written beforehand, and
// every dialog is recorded with its text, title and buttons.
//
//     ScriptedDialogs dialogs([](const QString& fault) { ADD_FAILURE() << fault.toStdString(); });
//     UseDialogs use(dialogs);
//     dialogs.answer("Creation de : Client", vbYes).answerEvery("Creation du champ", vbOK);
//     ... drive the window ...
//     EXPECT_TRUE(dialogs.unused().isEmpty());
//
// A message or input box is matched by a piece of its text. The one-time answers are used in
// the order written: a dialog that is not the next one of its kind, nor one that an
// answerEvery covers, is unexpected. Unexpected dialogs and answers that are not among the
// dialog's buttons are reported to the failure handler; the dialog then gets Cancel where it
// has one (else its first button), "" or no file. A dialog shown while a connection to a
// database is inside a transaction is a fault too: a transaction never waits on a window; and
// so is one shown while a window shows the hourglass.
class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Input, File, Printer };
    struct Shown {
        Kind kind;
        QString text; // prompt, or the file dialog's title
        QString title;
        int buttons = 0;
        QString answer;        // the answer given: a MsgBox code as a number, or the text
        QString defaultAnswer; // an input box's proposed answer
    };

    explicit ScriptedDialogs(std::function<void(const QString& fault)> fail);

    // The next message box whose text holds `fragment` gets `reply` (vbYes, vbOK, ...).
    ScriptedDialogs& answer(const QString& fragment, int reply);
    // Every message box whose text holds `fragment` gets `reply`.
    ScriptedDialogs& answerEvery(const QString& fragment, int reply);
    // The next input box whose prompt holds `fragment` gets `reply` ("" is Cancel).
    ScriptedDialogs& type(const QString& fragment, const QString& reply);
    // The next file dialog gets `path` ("" is Cancel).
    ScriptedDialogs& chooseFile(const QString& path);
    // The next printer choice gets `printer`, which must be among those offered.
    ScriptedDialogs& choosePrinter(const QString& printer);

    const QList<Shown>& shown() const { return shown_; }
    // Whether a dialog's text held `fragment`, and how many did.
    bool wasShown(const QString& fragment) const { return count(fragment) > 0; }
    int count(const QString& fragment) const;
    // The proposed answers of the input boxes shown, in order.
    QStringList inputDefaults() const;
    // The one-time answers that no dialog used.
    QStringList unused() const;

    int message(const QString& prompt, int buttons, const QString& title) override;
    QString input(const QString& prompt, const QString& title,
                  const QString& defaultAnswer) override;
    QString file(const FileRequest& request) override;
    QString printer(const QStringList& printers, const QString& current) override;

private:
    struct Entry {
        Kind kind;
        QString fragment;
        int reply = 0;
        QString text;
        bool every = false;
    };
    // The answer for a dialog, after the transaction check.
    const Entry* take(Kind kind, const QString& text);

    std::function<void(const QString&)> fail_;
    QList<Entry> script_;
    Entry taken_;
    QList<Shown> shown_;
};

} // namespace ui
