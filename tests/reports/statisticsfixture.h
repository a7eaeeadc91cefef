#pragma once

#include "common/language.h"
#include "platform/sys/paths.h"
#include "reports/graphwindow.h"
#include "reports/statisticswindow.h"
#include "reportsfixture.h"

namespace statisticstest {

inline const QString Archive = "c:\\userdat\\magasin\\location\\Archive\\2023.mdb";

using Champs = QList<std::pair<const char*, QVariant>>;

// One row written into a table; its counter `Cle` when it has one.
inline QVariant ecrit(db::Database& base, const QString& table, const Champs& champs) {
    db::Recordset rs = base.openRecordset(table);
    rs.addNew();
    for (const auto& [nom, valeur] : champs)
        rs[nom] = valeur;
    const QVariant cle = table == "Location" ? rs.value("Cle") : QVariant();
    rs.update();
    return cle;
}

inline QVariant jour(int j, int m, int a = 2024, QTime heure = QTime(0, 0)) {
    return basic::dateTime(QDate(a, m, j), heure);
}

// The statistics window over the installation's main database and its season archive 2023, in
// French.
class Statistics : public reportstest::TillReports {
protected:
    void SetUp() override {
        TillReports::SetUp();
        GlbBaseArchive = Archive;
        GlbFichierLangue = FichierFrancais;
    }

    static std::shared_ptr<db::Database> archive() {
        return db::Database::open(sys::toLinuxPath(Archive));
    }

    static statistiques& ouvre(int mode) {
        GlbModeAppel = qint16(mode);
        return uitest::shown<statistiques>();
    }

    static QStringList entrees(const ui::ComboBox& liste) {
        QStringList textes;
        for (int i = 0; i < liste.ListCount(); ++i)
            textes << liste.List(i);
        return textes;
    }

    // The window active again, as after a chart has closed.
    static void active(statistiques& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // F7 on the analysis button, which every mode leaves enabled.
    static void analyse(statistiques& w) {
        active(w);
        press(w.Command1, Qt::Key_F7);
    }

    // The chart of the window's choice: `look` runs while it is open, then Esc in the chart
    // closes it.
    static void graphique(statistiques& w, const std::function<void(Graphiques&)>& look = {}) {
        active(w);
        whileOpen<Graphiques>(
            "Graphiques", [&] { press(w.Command1, Qt::Key_F7); },
            [&](Graphiques& g) {
                if (look) look(g);
                g.Graph1->setFocus();
            });
    }
};

} // namespace statisticstest
