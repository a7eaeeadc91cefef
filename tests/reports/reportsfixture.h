#pragma once

#include "common/globals.h"
#include "common/openers.h"
#include "common/settings.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "reports/registration.h"
#include "support/tillprinters.h"
#include "support/window.h"

#include <QClipboard>
#include <QGuiApplication>

namespace reportstest {

// One line of the till journal.
struct Vente {
    QDate jour;
    QVariant caisse, paiement, rayon, type, nombre;
    double prix = 0, rabais = 0, frais = 0;
};

// The till reports on an installation of their own, reached through the main window's openers,
// with the till and rental printers recording into "Caisse.log" and "Location.log"; the till
// printer is current at the start, so that a switch shows.
class TillReports : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        testsupport::recordTillPrinters(root);
        print::setPrinter("record:" + root.path("Caisse.log"));
        GlbNomPlace = QStringLiteral("Vellora Sports");
        GlbMarqueTest.clear();
        GlbTypeArticle[3] = QStringLiteral("Ski alpin");
        registerReportsOpeners();
    }
    void TearDown() override {
        print::resetPrinters();
        WindowTest::TearDown();
    }

    static void ajoute(const QList<Vente>& ventes) {
        db::Recordset caisse = common::mainDatabase()->openRecordset(QStringLiteral("Caisse"));
        for (const Vente& v : ventes) {
            caisse.addNew();
            caisse["Date"] = basic::dateTime(v.jour);
            caisse["NumCaisse"] = v.caisse;
            caisse["TypePaiement"] = v.paiement;
            caisse["Rayon"] = v.rayon;
            caisse["TypeRayon"] = v.type;
            caisse["Nbrepce"] = v.nombre;
            caisse["PrixTotalPce"] = v.prix;
            caisse["RabaisFr"] = v.rabais;
            caisse["FraisCaisse"] = v.frais;
            caisse.update();
        }
    }

    static QString pressePapier() { return QGuiApplication::clipboard()->text(); }

    // The texts of the message boxes shown, in order.
    QStringList messages() const {
        QStringList textes;
        for (const auto& s : dialogs.shown())
            if (s.kind == ui::ScriptedDialogs::Kind::Message) textes << s.text;
        return textes;
    }
};

} // namespace reportstest
