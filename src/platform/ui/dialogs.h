#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// Button sets of MsgBox, plus one icon, plus one default button.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbAbortRetryIgnore = 2;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbRetryCancel = 5;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;
constexpr int vbDefaultButton1 = 0;
constexpr int vbDefaultButton2 = 256;
constexpr int vbDefaultButton3 = 512;

// What MsgBox returns.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbAbort = 3;
constexpr int vbRetry = 4;
constexpr int vbIgnore = 5;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// The answers a button set offers, in the order of its buttons.
QList<int> buttonAnswers(int buttons);

// A file to open or to write, chosen in a file dialog.
struct FileRequest {
    QString title;
    QString folder;
    QString filter; // "Bases (*.mdb);;All (*)"
    bool save = false;
};

// Every question and message of the program goes through the one installed Dialogs: the Qt
// one on screen, a scripted one in tests (tests/support). Texts keep their CR and LF.
class Dialogs {
public:
    virtual ~Dialogs();
    // The title is already the program's name when the caller gave none.
    virtual int message(const QString& prompt, int buttons, const QString& title) = 0;
    // The answer typed, or "" when cancelled.
    virtual QString input(const QString& prompt, const QString& title,
                          const QString& defaultAnswer) = 0;
    // The chosen path, or "" when cancelled.
    virtual QString file(const FileRequest& request) = 0;
    // The chosen printer among those offered, or "" when cancelled.
    virtual QString printer(const QStringList& printers, const QString& current) = 0;
};

// Real dialogs, modal over the active window.
class QtDialogs : public Dialogs {
public:
    int message(const QString& prompt, int buttons, const QString& title) override;
    QString input(const QString& prompt, const QString& title,
                  const QString& defaultAnswer) override;
    QString file(const FileRequest& request) override;
    QString printer(const QStringList& printers, const QString& current) override;
};

// The installed service; the Qt one until another is installed. What must be whole while the
// user looks (basic::beforeUserWait) is finished first.
Dialogs& dialogs();

// Installs a service for as long as it lives, then puts the previous one back.
class UseDialogs {
public:
    explicit UseDialogs(Dialogs& dialogs);
    ~UseDialogs();
    UseDialogs(const UseDialogs&) = delete;
    UseDialogs& operator=(const UseDialogs&) = delete;

private:
    Dialogs* previous_;
};

// The original's calls. An empty title shows the program's name (the application's
// display name).
int MsgBox(const QString& prompt, int buttons = vbOKOnly, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {},
                 const QString& defaultAnswer = {});

} // namespace ui
