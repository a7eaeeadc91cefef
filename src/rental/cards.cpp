#include "rental/cards.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "rental/articleentry.h"
#include "rental/lines.h"
#include "rental/location.h"

namespace rental {

void ListeCartes(Location& fenetre, const QString& carte) {
    const double numero = basic::Val(basic::Mid(carte, 3));
    QStringList articles;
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
        AjouteArticle(fenetre, article);
}

void AjouteArticle(Location& fenetre, const QString& numero) {
    if (numero.size() < 3) return;
    ligneArticle(fenetre, numero);
}

void ligneArticle(Location& fenetre, const QString& numero) {
    ui::FlexGrid& grille = *fenetre.Grid1;
    const int derniere = grille.Rows() - 1;
    if (grille.Rows() < 2) {
        grille.setTextMatrix(derniere, ColDu, fenetre.MaskedEditDateD->Text());
        grille.setTextMatrix(derniere, ColAu, fenetre.MaskedEditDateF->Text());
        grille.setTextMatrix(derniere, ColJours, fenetre.Label9->Text());
    }
    grille.setRow(derniere);
    grille.setCol(ColArticle);
    grille.setText(numero);
    SaisieArticle(fenetre, numero, 0);
    if (fenetre.CheckLocMN->Value() != ui::vbUnchecked)
        grille.setTextMatrix(derniere, ColMontant, QStringLiteral("0.00"));
    fenetre.CalculeTotauxFiche();
    fenetre.AjouteLigne();
}

} // namespace rental
