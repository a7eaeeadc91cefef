/*
 * Builds the three availability lists of a criterion from two queries over the same condition, and
 * stores the criteria table through the shared editor helpers. litDisponibilite cuts the condition
 * out of the stored query and runs requeteStock and requeteLoues. It turns both result sets into
 * tab-separated items with itemDisponible and keeps as available each stock item whose article key
 * is absent from the rented keys. The bindings of liaisonsCritere serve both the editor's controls
 * and stockeCritere's write through common::stockeParMode.
 */
#include "rentallists/availability.h"

#include "common/binding.h"
#include "common/querycondition.h"
#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"
#include "platform/db/recordset.h"
#include "rentallists/artdised.h"

#include <algorithm>

namespace rentallists {

namespace {

using E = ArtDisEd;
using common::controle;

// An item's article key: its text up to and including the first tab.
QString cleItem(const QString& item) {
    // With no tab, indexOf gives -1 and the key is empty; an item such as "123\t42\tBrand Model"
    // gives "123\t".
    return item.left(item.indexOf(u'\t') + 1);
}

// The items of a query's rows, whose columns are the number, the brand, and the model and the
// size in the order given.
QStringList items(db::Recordset r, int modele, int grandeur) {
    QStringList liste;
    // The number is column 0 and the brand column 1 in both queries; only the model and size
    // columns differ, hence the two indexes.
    for (; !r.eof(); r.moveNext())
        liste << itemDisponible(r.value(0), r.value(grandeur), r.value(1), r.value(modele));
    return liste;
}

} // namespace

QString itemDisponible(const QVariant& numero, const QVariant& grandeur, const QVariant& marque,
                       const QVariant& modele) {
    // A null size shows as 0 rather than as an empty field.
    return numero.toString() + u'\t' + basic::Str(grandeur.isNull() ? 0 : grandeur.toDouble()) +
           u'\t' + marque.toString() + u' ' + modele.toString();
}

QString requeteStock(const QString& condition) {
    return basic::UCase(
        QStringLiteral("Select NumArticle, Marque, Modele, Grandeur from article ") +
        (condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition));
}

QString requeteLoues(const QString& condition) {
    // The condition in parentheses, so that an OR in it stays within the join.
    return QStringLiteral("Select Article.NumArticle, Article.Marque, Article.Grandeur, "
                          "Article.modele from article , DetaiLoc where "
                          "Article.NumArticle=DetaiLoc.Article and (DetaiLoc.Rendu = 0)") +
           (condition.isEmpty() ? QString() : QStringLiteral(" and (") + condition + u')');
}

Disponibilite litDisponibilite(db::Database& base, const QString& requete) {
    const QString condition = common::conditionRequete(requete);
    Disponibilite d;
    // The stock query selects the model at 2 and the size at 3; the rented query swaps them, hence
    // 3, 2 below.
    d.enStock = items(base.openRecordset(requeteStock(condition)), 2, 3);
    d.loues = items(base.openRecordset(requeteLoues(condition)), 3, 2);
    QStringList cles;
    for (const QString& item : d.loues)
        cles << cleItem(item);
    // Sorted once so that each stock item costs one binary search; the same key from several
    // unreturned lines does no harm.
    std::sort(cles.begin(), cles.end());
    for (const QString& item : d.enStock)
        if (!std::binary_search(cles.cbegin(), cles.cend(), cleItem(item))) d.disponibles << item;
    return d;
}

std::span<const common::Liaison<ArtDisEd>> liaisonsCritere() {
    using common::Texte;
    static const common::Liaison<E> liaisons[] = {
        {"Critere", controle<&E::TextCritere>, Texte},
        {"Description", controle<&E::TextDescription>, Texte},
        {"Requete", controle<&E::TextRequete>, Texte},
        {"CatPrix", controle<&E::TextCatPrix>, Texte},
        {"Assurance", controle<&E::CheckAssurance>, common::Case},
        {"Controle", controle<&E::CheckControle>, common::Case},
    };
    return liaisons;
}

QString requeteCleCritere(qint32 cle) {
    return QStringLiteral("Select * from ArticleDisponible where Cle = ") + QString::number(cle);
}

common::IssueMode stockeCritere(db::Database& base, qint16 mode, qint32 cle,
                                const std::optional<QVariantList>& commeCharge,
                                const common::Saisie& saisie) {
    return common::stockeParMode(base, QStringLiteral("ArticleDisponible"), requeteCleCritere(cle),
                                 mode, commeCharge, liaisonsCritere(), saisie);
}

} // namespace rentallists
