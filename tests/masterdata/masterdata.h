#pragma once

#include "common/globals.h"
#include "common/settings.h"
#include "masterdata/articleed.h"
#include "masterdata/registration.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "support/rows.h"
#include "support/window.h"

#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace masterdatatest {

using testsupport::Champs;
using testsupport::rangee;

// The article archive of the installation.
inline std::shared_ptr<db::Database> archive() {
    return db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
}

// A row of `base`'s Article table with those fields, and its key.
inline qint32 article(const Champs& champs, db::Database& base = *common::mainDatabase()) {
    return rangee(QStringLiteral("Article"), champs, base);
}

// The articles of a file, each as its fields joined by "|", in the order of their keys.
inline QStringList articles(std::initializer_list<const char*> champs,
                            db::Database& base = *common::mainDatabase()) {
    QStringList lignes;
    for (db::Recordset r = base.openRecordset(QStringLiteral("Select * from Article order by Cle"));
         !r.eof(); r.moveNext()) {
        QStringList valeurs;
        for (const char* champ : champs)
            valeurs << r[QLatin1String(champ)].text();
        lignes << valeurs.join(u'|');
    }
    return lignes;
}

// A window a list may open, and what the cases read of it while it is open.
struct Ouvrable {
    const char* nom;
    std::function<QString()> vu;
};

// What `action` opened of `fenetres` (the first one loaded), closed at once without saving, as
// its `vu` says; "" when none opened. The list `liste` is then made active again, as it is once
// the window it opened has closed.
inline QString ouvertPar(const std::function<void()>& action, std::vector<Ouvrable> fenetres,
                         const char* liste) {
    QString vu;
    QTimer::singleShot(0, [&] {
        for (const Ouvrable& fenetre : fenetres)
            if (ui::Form* ouverte = ui::loadedForm(QLatin1String(fenetre.nom))) {
                vu = fenetre.vu();
                ouverte->Unload();
                return;
            }
    });
    action();
    QCoreApplication::processEvents();
    if (QWidget* fenetre = ui::loadedForm(QLatin1String(liste))) {
        fenetre->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre));
    }
    return vu;
}

// The editor's cases: an installation with its settings read as the start-up reads them, the
// master-data openers, live articles, and an editor that stays open after an add.
class Editor : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerMasterDataOpeners();
        GlbModeAppel = 10;
        GlbOperateur1 = 1;
    }

    // The editor loaded and shown in a mode on the article of key `cle`, active.
    static ArticleED& open(qint16 mode, qint32 cle = 0) {
        GlbModeArticle = mode;
        GlbCleArticle = cle;
        return uitest::shown<ArticleED>();
    }

    // OK clicked, and the events it queued delivered, as before the clerk's next press.
    static void ok(ArticleED& window) {
        click(window.OK);
        QCoreApplication::processEvents();
    }

    static bool isOpen() { return ui::loadedForm(QStringLiteral("ArticleED")) != nullptr; }
};

} // namespace masterdatatest
