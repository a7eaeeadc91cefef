/*
 * Fills the pick lists of the article windows from two sources: the reference list files, and the
 * distinct models of a brand in the Article table. A missing file gives an empty list quietly,
 * while other read errors are shown and also give an empty list. rempliModeles refills a combo box
 * from the main database.
 */
#include "masterdata/referencelists.h"

#include "common/listfile.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/boundary.h"
#include "platform/ui/lists.h"

namespace masterdata {

QStringList listeFichier(const QString& fichier) {
    try {
        return entreesListe(fichier);
    } catch (const basic::Error& error) {
        if (error.number() != basic::err::FileNotFound) ui::showUncaught(error);
    }
    return {};
}

void rempliListes(const QString& fichier, std::initializer_list<ui::ItemList*> listes) {
    const QStringList items = listeFichier(fichier);
    for (ui::ItemList* liste : listes)
        for (const QString& item : items)
            liste->AddItem(item);
}

QStringList modelesDeMarque(db::Database& base, const QString& marque) {
    QStringList modeles;
    if (marque.isEmpty()) return modeles;
    for (db::Recordset r =
             base.openRecordset(QStringLiteral("Select modele from Article where marque = ") +
                                db::quoteText(marque) + QStringLiteral(" order by modele"));
         !r.eof(); r.moveNext()) {
        const QString modele = r["modele"].text();
        // contains compares with letter case, so "ABC" and "abc" are both kept. Rows with an empty
        // model are skipped.
        if (!modele.isEmpty() && !modeles.contains(modele)) modeles << modele;
    }
    return modeles;
}

void rempliModeles(ui::ComboBox& modele, const QString& marque) {
    // The typed text is read before Clear and set back after the refill, so the user's entry
    // survives a change of brand.
    const QString tape = modele.Text();
    const QStringList modeles = modelesDeMarque(*common::mainDatabase(), marque);
    modele.Clear();
    for (const QString& m : modeles)
        modele.AddItem(m);
    modele.setText(tape);
}

} // namespace masterdata
