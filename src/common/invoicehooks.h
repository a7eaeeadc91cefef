#pragma once

#include "common/clientblock.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// The invoice merge file and the invoice print engine, which the invoicing part fills in its
// registration function. The till and the credit search hand over what these read, as values:
// invoicing never reads their windows. An empty slot leaves the commands that need it greyed.

// The till's sale as the merge file takes it.
struct FactureCaisse {
    common::BlocClient client; // with its billing address
    QString TextTitre, TextPar1, TextPar2;
    // The till's ten line lists by their names (DetailArticle, DetailArticle2, DetailTypeRayon,
    // ListAcheteur, LstDate, Listrabais, ListNet, Totaux, StockList, ListDesc), one entry a line.
    QHash<QString, QStringList> listes;
    // The totals and deposits as the till shows them, by their names (TotalNet, TotalRabais,
    // TotalAEncaisser, TotalEuro, MontantAcompteDirect, AcompteResteDu).
    QHash<QString, QString> totaux;
};

// The print options of the credit search window.
struct OptionsFacture {
    QString imprimante; // the first installed printer whose device name contains it
    bool bvr = false;   // the payment slip is printed
    QPixmap logo;
};

struct CommandesFacture {
    // Rewrites the merge file "print.txt" from the sale, the two numbers written "000000".
    std::function<void(qint32 NumAbonne, qint32 NumFacture, const FactureCaisse& facture)>
        EcritFichierFacture;
    // Prints the document of "print.txt" in the layout GlbSectionImpression: `mise` -1 the
    // account statement, 0 the invoice, with the given options (the credit search's).
    std::function<void(qint16 mise, const OptionsFacture& options)> ImprimeFacture;
};

// The program's one set.
CommandesFacture& facturation();
