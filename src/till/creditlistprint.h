#pragma once

#include <QDate>
#include <QList>
#include <QStringList>

namespace print {
class Printer;
}

namespace till {

// The credit or rental list of `mode` (GlbModeListeCredit) printed as an address list: each
// row (the list's cells from column 0 on) with its amounts, alternating bold, a new page with
// its header after a record that ends below nine tenths of the page, the totals of columns 9,
// 10 and, when `avecEncaissement`, 12 under the last record. A list without rows prints its
// page header alone. The document is ended.
void imprimeListeCredit(print::Printer& p, int mode, const QList<QStringList>& lignes,
                        bool avecEncaissement, const QDate& jour);

} // namespace till
