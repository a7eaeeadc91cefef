#pragma once

#include "common/helpers.h"
#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/registration.h"
#include "support/installed.h"
#include "support/startsettings.h"

#include <QRegularExpression>
#include <QTimer>

namespace rentaltest {

// Every question and the till must come outside a save's transaction. The default answers of
// the input boxes are kept, in order.
class OutsideTransaction : public ui::Dialogs {
public:
    explicit OutsideTransaction(ui::Dialogs& inner) : inner_(inner) {}
    int message(const QString& prompt, int buttons, const QString& title) override {
        check(prompt);
        return inner_.message(prompt, buttons, title);
    }
    QString input(const QString& prompt, const QString& title, const QString& answer) override {
        check(prompt);
        defaults << answer;
        return inner_.input(prompt, title, answer);
    }
    QString file(const ui::FileRequest& request) override { return inner_.file(request); }
    QString printer(const QStringList& printers, const QString& current) override {
        return inner_.printer(printers, current);
    }
    static void check(const QString& what) {
        EXPECT_FALSE(common::mainDatabase()->inTransaction()) << what.toStdString();
    }

    QStringList defaults;

private:
    ui::Dialogs& inner_;
};

// The rental window's cases: an installation with its settings read as the start-up reads
// them, and the rental openers.
class Installed : public testsupport::Installed {
protected:
    void SetUp() override {
        testsupport::Installed::SetUp();
        testsupport::readStartSettings();
        registerRentalOpeners();
        GlbModeAppel = 40;
    }

    // The window loaded and shown in a mode, active, as the rental list shows it.
    static Location& open(qint16 mode, qint16 typeLoc = 0) {
        GlbModeLocation = mode;
        GlbTypeLoc = typeLoc;
        Location& window = ui::form<Location>();
        window.Show();
        uitest::showActive(&window);
        return window;
    }

    // Typing into the grid: each character of `keys` is one key; "\r" is Enter, "\b" Backspace,
    // another control character Ctrl with its letter.
    static void type(Location& window, const QString& keys) {
        for (const QChar c : keys) {
            if (c == u'\r')
                QTest::keyClick(window.Grid1, Qt::Key_Return);
            else if (c == u'\b')
                QTest::keyClick(window.Grid1, Qt::Key_Backspace);
            else if (c < u' ')
                QTest::keyClick(window.Grid1, Qt::Key(Qt::Key_A + c.unicode() - 1),
                                Qt::ControlModifier);
            else
                QTest::keyClicks(window.Grid1, QString(c));
        }
    }

    // A key on a control, which takes the focus first as the clerk's keys go to the focus.
    static void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        control->setFocus();
        QTest::keyClick(control, key, modifiers);
    }

    // A stored rental record, flagged open, and its key.
    static qint32 storedRecord(bool open = true) {
        db::Recordset fiche = common::mainDatabase()->openRecordset(QStringLiteral("Location"));
        fiche.addNew();
        fiche["Nom"] = QStringLiteral("Muster");
        fiche["FicheOuverte"] = open;
        const qint32 cle = fiche["Cle"].value().toInt();
        fiche.update();
        return cle;
    }
};

} // namespace rentaltest
