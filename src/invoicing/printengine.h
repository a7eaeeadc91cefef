#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The invoice and account-statement print engine: one document per values line of the merge
// file, laid out in centimetres of a portrait A4 sheet taken as fractions of the printer's
// page, with the payment slip in the lower part of the sheet when asked for.
namespace invoice {

// What the engine takes of the invoice print window while it is open.
struct FenetreImpression {
    QString imprimante;                       // a printer's device name, or a part of it
    QString logo;                             // the logo file shown, a Windows path; empty for none
    QString SautPage = QStringLiteral("90");  // break below this % of the page height
    QString DebutPage = QStringLiteral("20"); // and go on at this %
};

// Prints the merge file. `Origine` 0 asks for the slip and prints with the print window's
// printer and logo (the current printer and no logo while it is closed); any other value takes
// them from the credit-account search (impressionReleve()), or, while that is not loaded, uses
// layout 1, the current printer, the logo of layout 1 and no slip. `Releve` -1 puts the
// statement texts of the settings in place of the invoice's. A missing merge file or a failing
// printer is said, naming it.
void ImprimeFacture(qint16 Origine, qint16 Releve, const std::optional<FenetreImpression>& fenetre);

// The logo of a layout: "logoimp" with its number, in the invoice folder.
QString logoImpression(int numero);

} // namespace invoice
