/*
 * Rewrites the lines of a stored rental record and decides which sold articles its save archives.
 * casLignes compares the grid's count of lines holding an article with the count kept at load;
 * ventesAArchiver runs before the save's transaction and MetAJourLignes takes its result, so that
 * each archived sale belongs to the same grid row index.
 */
#include "rental/linesrewrite.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"
#include "platform/db/recordset.h"
#include "rental/lines.h"
#include "rental/recordnumber.h"
#include "rental/rowvalues.h"

namespace rental {

// Example: three article lines now and NbreArtL "2" give Plus; "3" gives Meme.
CasLignes casLignes(const FicheSaisie& fiche) {
    const double maintenant = CompteArticles(fiche.lignes);
    const double auChargement = common::valeurTexte(fiche.NbreArtL);
    if (maintenant == auChargement) return CasLignes::Meme;
    return maintenant > auChargement ? CasLignes::Plus : CasLignes::Moins;
}

QHash<int, VenteArticle> ventesAArchiver(db::Database& base, const FicheSaisie& fiche) {
    QHash<int, VenteArticle> ventes;
    // A record whose line count changed offers no sale at all, even for lines that were there at
    // load.
    if (GlbArticleVenduAuto != 1 || casLignes(fiche) != CasLignes::Meme) return ventes;
    for (int row = 0; row < fiche.lignes.size(); ++row) {
        const QStringList& c = fiche.lignes[row];
        // Lines without article, and those whose sold column is GlbNon, are not archived.
        if (c[ColArticle].isEmpty() || c[ColVend] == GlbNon) continue;
        const double montant = common::valeurTexte(c[ColMontant]);
        const bool test = c[ColTest] == GlbOui;
        // A line amount of 120 on a test line is passed as rental 0 and test 120; otherwise as
        // rental 120 and test 0. Only lines for which ArchiveArticleVendu gives a sale are kept.
        if (auto vente = ArchiveArticleVendu(base, c[ColArticle], test ? 0 : montant,
                                             joursCellule(c[ColJours]), test ? montant : 0,
                                             fiche.client.Nom, fiche.client.Prenom))
            ventes.insert(row, *vente);
    }
    return ventes;
}

void MetAJourLignes(db::Database& base, const FicheSaisie& fiche, qint32 cle,
                    const QHash<int, VenteArticle>& ventes) {
    const bool memeNombre = casLignes(fiche) == CasLignes::Meme;
    for (int row = 0; row < fiche.lignes.size(); ++row) {
        // A copy, so the trim below leaves the input record untouched.
        QStringList cellules = fiche.lignes[row];
        if (cellules[ColArticle].isEmpty()) continue;
        if (memeNombre) cellules[ColRendu] = basic::Trim(cellules[ColRendu]);
        const qint32 cleLigne = basic::CLng(common::valeurTexte(cellules[ColCleDetail]));
        db::Recordset ligne =
            base.openRecordset(QStringLiteral("Select * from Detailoc where CleDetailLoc = ") +
                               QString::number(cleLigne));
        // No stored row under that key: a new row is added; otherwise the row found is edited in
        // place.
        if (ligne.eof())
            ligne.addNew();
        else
            ligne.edit();
        ecritLigne(ligne, cellules, cle);
        // The archive is written while the line's row is still open for editing, on the same
        // database, before update stores the line.
        if (const auto vente = ventes.constFind(row); vente != ventes.cend())
            archiveArticle(base, *vente);
        ligne.update();
    }
}

} // namespace rental
