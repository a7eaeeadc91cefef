// Rental cards: typing "WX" and a card number into a line's article column rents the card's
// whole set of equipment, one line an article.
#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "rental/lines.h"
#include "rental/location.h"

void Location::ListeCartes(const QString& carte) {
    // Mid from the third character skips the two letters, and Val keeps only the leading number:
    // "wx12b" gives 12, and "WX" alone gives 0.
    const double numero = basic::Val(basic::Mid(carte, 3));
    QStringList articles;
    // Every article number is read before the first line is added, so a read that fails partway
    // leaves the grid as it was.
    try {
        db::Recordset cartes =
            db::Database::open(sys::toLinuxPath(GlbBaseArticleZ))
                ->openRecordset(QStringLiteral("Select * from Articlez where Numfiche = ") +
                                basic::Str(numero));
        for (; !cartes.eof(); cartes.moveNext())
            articles.append(cartes["NumArticle"].text());
    } catch (const basic::Error& error) {
        // The grid keeps its lines and the entry ends as usual.
        ui::showUncaught(error);
        return;
    }
    for (const QString& article : articles)
        AjouteArticle(article);
}

void Location::AjouteArticle(const QString& numero) {
    // A number of 0 to 2 characters, the empty one included, adds no line and leaves the grid
    // untouched.
    if (numero.size() < 3) return;
    ligneArticle(numero);
}

void Location::ligneArticle(const QString& numero) {
    const int derniere = Grid1->Rows() - 1;
    if (Grid1->Rows() < 2) {
        Grid1->setTextMatrix(derniere, rental::ColDu, MaskedEditDateD->Text());
        Grid1->setTextMatrix(derniere, rental::ColAu, MaskedEditDateF->Text());
        Grid1->setTextMatrix(derniere, rental::ColJours, Label9->Text());
    }
    // SaisieArticle fills the grid's current row, so the last row must be made current and given
    // the number before it runs.
    Grid1->setRow(derniere);
    Grid1->setCol(rental::ColArticle);
    Grid1->setText(numero);
    SaisieArticle(numero, 0);
    // Any state of the box other than unchecked zeroes the amount, after SaisieArticle has priced
    // the line.
    if (CheckLocMN->Value() != ui::vbUnchecked)
        Grid1->setTextMatrix(derniere, rental::ColMontant, QStringLiteral("0.00"));
    CalculeTotauxFiche();
    // The totals are taken while the filled line is still the last one; the empty line appended
    // here is where the next article goes.
    AjouteLigne();
}
