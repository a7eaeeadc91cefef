#pragma once

#include "common/globals.h"
#include "common/invoicing.h"
#include "invoicing/mergefile.h"
#include "invoicing/registration.h"
#include "platform/basic/cp1252.h"
#include "platform/print/printers.h"
#include "support/window.h"

#include <QHash>

namespace invoicingtest {

// A line of the till as its lists hold it: the shown text (quantity, department, price,
// discount %, total), its hidden twin, brand and model, date and buyer.
struct LigneCaisse {
    QString quantite, rubrique, prix, rabais, total, description, date, acheteur;
};

inline common::BlocClient client() {
    common::BlocClient c;
    c.Titre = QStringLiteral(" Monsieur ");
    c.Nom = QStringLiteral("Dupont");
    c.Prenom = QStringLiteral("Jean");
    c.Adresse = QStringLiteral("Rue du Lac 4");
    c.Adresse3 = QStringLiteral("Case postale");
    c.Npa = QStringLiteral("1950");
    c.Localite = QStringLiteral("Sion");
    return c;
}

inline VenteFacture vente(const QList<LigneCaisse>& lignes) {
    VenteFacture v;
    v.client = client();
    v.titre = QStringLiteral("Facture du 05.03.2024");
    v.paragraphe1 = QStringLiteral("Merci de votre achat.");
    v.paragraphe2 = QStringLiteral("Payable à 30 jours.");
    for (const LigneCaisse& l : lignes) {
        const QString montants = u' ' + l.prix.rightJustified(8) + l.rabais.rightJustified(4) +
                                 u' ' + l.total.rightJustified(8);
        v.lignes << l.quantite + u' ' + l.rubrique.leftJustified(20).left(20) + montants;
        v.lignesCompletes << l.quantite + u' ' + l.rubrique.leftJustified(50) + montants;
        v.descriptions << l.description;
        v.dates << l.date;
        v.acheteurs << l.acheteur;
    }
    return v;
}

// One event of the recording printer's log: its kind and its fields by name.
struct Evenement {
    QString genre;
    QHash<QString, QString> champs;
    double x() const { return champs.value("x").toDouble(); }
    double y() const { return champs.value("y").toDouble(); }
    QString texte() const { return champs.value("text"); }
};

// The invoices of a case print on a recording printer of the installation, "Facture.log", while
// another recording printer is current; the till shows the sale `venteCaisse`.
class Invoices : public testsupport::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        print::resetPrinters();
        print::addDevice("record:" + root.path("Autre.log"));
        print::addDevice("record:" + root.path("Facture.log"));
        print::setPrinter("record:" + root.path("Autre.log"));
        registerInvoicingOpeners();
        tillInvoice().vente = [this] { return venteCaisse; };
    }
    void TearDown() override {
        invoicing() = {};
        tillInvoice() = {};
        impressionReleve() = {};
        print::resetPrinters();
        WindowTest::TearDown();
    }

    QByteArray fichier() const { return root.read("c/userdat/magasin/facture Magasin/print.txt"); }
    void ecritFichier(const QStringList& lignes) const {
        root.write("c/userdat/magasin/facture Magasin/print.txt",
                   basic::toCp1252(lignes.join("\r\n") + "\r\n"));
    }

    QList<Evenement> journal() const {
        QList<Evenement> events;
        for (const QString& line :
             QString::fromUtf8(root.read("Facture.log")).split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split('\t');
            Evenement e{f[0], {}};
            for (const QString& field : f.mid(1))
                e.champs.insert(field.section('=', 0, 0), field.section('=', 1));
            events << e;
        }
        return events;
    }
    QList<Evenement> textes() const {
        QList<Evenement> t;
        for (const Evenement& e : journal())
            if (e.genre == "text") t << e;
        return t;
    }

    VenteFacture venteCaisse;
};

// Positions of the recording printer's A4 sheet, in twips.
inline double X(double cm) {
    return 11906.0 * cm / 21;
}
inline double Y(double cm) {
    return 16838.0 * cm / 29.7;
}

} // namespace invoicingtest
