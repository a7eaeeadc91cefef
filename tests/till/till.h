#pragma once

#include "common/maintexts.h"
#include "common/pickedchoice.h"
#include "platform/db/recordset.h"
#include "support/window.h"
#include "till/caisse.h"
#include "till/registration.h"

#include <QVariant>

namespace tilltest {

// The till's cases: the window fixture's installation, the till's opener, its departments and
// payment types, and the till settings that the start-up reads.
class Installed : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        registerTillOpeners();
        GlbModeAppel = 40;
        GlbOptionCaisse = 1;
        GlbNumTypePaiement = 0;
        GlbCaisseEnregistrer.clear();
        GlbCaisseCredit.clear();
        GlbLocationJournaliere = QStringLiteral("Location journalière");
        GlbNumLocationJournaliere = QStringLiteral("3");
        GlbLocationSaison = QStringLiteral("Location saison");
        GlbNumLocationSaison = QStringLiteral("4");
        GlbNumCaisse = QStringLiteral("1");
        GlbNumStock = QStringLiteral("7");
        for (int i = 0; i < 6; ++i) {
            GlbNomDevise[i] = QStringLiteral("Devise%1").arg(i);
            GlbCoursDevise[i] = 1 + i / 10.0;
        }
        rayon(QStringLiteral("Ski service"), 12.5, 1);
        rayon(QStringLiteral("Location journalière"), 0, 3);
        paiement(QStringLiteral("Comptant"), 0);
        paiement(QStringLiteral("Carte"), 3);
        database = common::mainDatabase();
    }
    void TearDown() override {
        database.reset();
        pickTargets() = {};
        WindowTest::TearDown();
    }

    // The main database, held open while the case runs.
    std::shared_ptr<db::Database> database;
    db::Database& base() const { return *database; }

    // The main window's texts, as the till writes them.
    struct MainTexts : common::MainTextDisplay {
        QString texts[3];
        void showMainText(common::MainText which, const QString& text) override {
            texts[static_cast<int>(which)] = text;
        }
        QString shownMainText(common::MainText which) const override {
            return texts[static_cast<int>(which)];
        }
        QString caption() const { return texts[static_cast<int>(common::MainText::Caption)]; }
    } main;

    // A department or a payment type appended to its table; Null for a missing value.
    static void rayon(const QVariant& nom, const QVariant& prix, const QVariant& type) {
        db::Recordset rs = common::mainDatabase()->openRecordset(QStringLiteral("Rayon"));
        rs.addNew();
        rs["Rayons"] = nom;
        rs["MontantDefaut"] = prix;
        rs["TypeRayon"] = type;
        rs.update();
    }
    static void paiement(const QVariant& nom, const QVariant& pourcent) {
        db::Recordset rs = common::mainDatabase()->openRecordset(QStringLiteral("TypePaiement"));
        rs.addNew();
        rs["TypePaiement"] = nom;
        rs["Pourcent"] = pourcent;
        rs.update();
    }

    // The till loaded and shown as the opener shows it, but without waiting for it to close.
    static Caisse& till() { return uitest::shown<Caisse>(); }

    // The till opened by `open` (see WindowTest::whileOpen).
    static void whileOpen(const std::function<void()>& open,
                          const std::function<void(Caisse&)>& look) {
        WindowTest::whileOpen<Caisse>(QStringLiteral("Caisse"), open, look);
    }

    // The entries of a list or combo box.
    template <class List> static QStringList entries(const List& list) {
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
};

} // namespace tilltest
