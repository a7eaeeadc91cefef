// The rental contract of a 20-line record whose lines all have a mounting sheet, printed with its
// binding rows to the recording printer in a season's shop made by the shop generator: the
// fastest of twenty prints against 100 ms (nothing raw does the same work).
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"
#include "rental/contract.h"
#include "rental/lines.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    // Nothing can be laid out without the temporary folder, so the bench stops with status 1.
    if (!root.isValid()) {
        std::fprintf(stderr, "bench_contract: no temporary folder\n");
        return 1;
    }
    makeBenchShop(root, QDate::currentDate());
    layOutInstallation(root);
    GlbImprimeReglage = 1;

    rental::Contrat contrat;
    contrat.reglages = rental::lisReglagesContrat();
    contrat.textes = rental::lisTextesImpression(ImpressionFrancais);
    contrat.numero = QStringLiteral("12345");
    contrat.fiche.Nom = QStringLiteral("Dupont");
    contrat.fiche.Encaissement = QStringLiteral("100.00");
    contrat.fiche.AEncaisse = QStringLiteral("20.00");
    contrat.fiche.Commentaire = QStringLiteral("Retour vendredi\r\nSkis fartés");
    // Sheets are taken newest first; each of the 20 lines gets one sheet's key through
    // texteCleFiche.
    db::Recordset sheets = common::mainDatabase()->openRecordset(
        QStringLiteral("Select DateFiche from FicheMontage order by DateFiche desc"));
    for (int line = 0; line < 20 && !sheets.eof(); ++line, sheets.moveNext()) {
        // A line is a row of NombreColonnes cells with only four filled; article numbers run 1000
        // to 1019.
        QStringList cells(rental::NombreColonnes);
        cells[rental::ColArticle] = QString::number(1000 + line);
        cells[rental::ColMarques] = QStringLiteral("Rossi Hero");
        cells[rental::ColMontant] = QStringLiteral("36.00");
        cells[rental::ColFicheMontage] = common::texteCleFiche(sheets.value(0));
        contrat.fiche.lignes << cells;
    }
    // The loop stops early when sheets run out, so a short shop is caught here.
    if (contrat.fiche.lignes.size() < 20) {
        std::fprintf(stderr, "bench_contract: the shop holds fewer than 20 sheets\n");
        return 1;
    }

    const QString log = root.filePath(QStringLiteral("contract.log"));
    // The "record:" device writes the pages to contract.log.
    print::Printer printer(QStringLiteral("record:") + log);
    // The page layout is computed once from the printer's size and reused by all twenty prints.
    contrat.page = rental::miseEnPage(printer.Width(), printer.Height(), false);
    // Twenty prints of the same copy; EndDoc closes each copy's document after its run.
    const double fastest = fastestRun(
        20, [] {}, [&] { rental::imprimeCopie(printer, *common::mainDatabase(), contrat); },
        [&] { printer.EndDoc(); });
    char line[100];
    // Ratio against 100 ms, so a fastest print of 42.0 ms gives 0.42.
    std::snprintf(line, sizeof line, "contract ours/100ms = %.2f (%.1f ms, 20 lines)",
                  fastest / 100, fastest);
    addFigure(line);
    return runAndPrintRatios(argc, argv);
}
