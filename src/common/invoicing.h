#pragma once

#include "common/clientblock.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

// The invoicing part's commands that the till and the credit-account search run, filled by the
// invoicing library's registration when the program starts (empty until then).
struct Invoicing {
    // Writes the invoice merge file print.txt from the till as it stands, the credit slip's or
    // debtor's number and the invoice number in its head. False, once it has said why, when it
    // wrote nothing.
    std::function<bool(qint32 NumAbonne, qint32 NumFacture)> EcritFichierFacture;
    // Prints one document per values line of print.txt. `Origine` 0 from the invoice print
    // window (the clerk is asked for the payment slip), any other value from the credit-account
    // search (its slip box, printer and logo); `Releve` -1 prints the account statement.
    std::function<void(qint16 Origine, qint16 Releve)> ImprimeFacture;
};
Invoicing& invoicing();

// The sale on the till as an invoice takes it: the client block, the invoice's title and two
// paragraphs, the line texts and their parallel lists (one entry per line at the same index),
// the total labels and the loaded credit slip's key.
struct VenteFacture {
    common::BlocClient client;
    QString titre, paragraphe1, paragraphe2;
    QStringList lignes;          // the shown line texts: quantity, department, price, %, total
    QStringList lignesCompletes; // the hidden twins: quantity, then the whole department text
    QStringList descriptions;    // brand and model, or exactly "Acompte" for a deposit line
    QStringList dates;           // "dd.mm.yyyy"
    QStringList acheteurs;       // blank for a line without buyer
    QString encaissementTotal = QStringLiteral("0.00");
    QString acompte = QStringLiteral("0.00"); // the deposits of the sale
    QString resteDu = QStringLiteral("0.00");
    QString cleFiche = QStringLiteral("0"); // the credit slip loaded, "0" when none
};

// The till's side, filled by the till library: the sale of the open till; with the till closed
// an empty sale whose paragraphs are those a till opens with. The two setters write into the
// open till and do nothing while it is closed.
struct TillInvoice {
    std::function<VenteFacture()> vente;
    std::function<void(const QString&)> setNumFacture;
    std::function<void(const QString&)> setDateDerniereImpression;
};
TillInvoice& tillInvoice();

// What a statement run of the credit-account search prints with: whether the payment slip is
// ticked, the printer's name (or a part of it) and the logo file (a Windows path).
struct ImpressionReleve {
    bool avecBvr = false;
    QString imprimante;
    QString logo;
};
// Filled by the credit-account search: its choices while it is loaded, nothing otherwise.
using ImpressionReleveSource = std::function<std::optional<ImpressionReleve>()>;
ImpressionReleveSource& impressionReleve();
