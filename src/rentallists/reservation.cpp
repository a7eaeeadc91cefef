/*
 * Holds the reservation rules apart from the window: the article description read from the main
 * database, the stepping of the date boxes, the field bindings, the write through
 * common::stockeParMode and the ticket printed line by line. The editor window calls each of
 * these. liaisonsReservation is the one field list that loading, validation and storing all share,
 * so a column added there reaches all three.
 */
#include "rentallists/reservation.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "platform/basic/datetime.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"
#include "rentallists/reservationarticleed.h"

namespace rentallists {

namespace {

using E = ReservationArticleED;
using common::controle;

// A null field shows as "-", so one missing part of the description still keeps its place between
// the commas.
QString texteOuTiret(const QVariant& champ) {
    return champ.isNull() ? QStringLiteral("-") : champ.toString();
}

} // namespace

QString JourDate(const QDate& date) {
    return NomJour(date, GlbNumLangue == 1 ? 1 : 2);
}

std::optional<QString> descriptionArticle(db::Database& base, const QString& numero) {
    const db::Recordset article = base.openRecordset(
        QStringLiteral("Select * from ARticle where numarticle = ") + db::quoteText(numero));
    // Only the first matching row is read.
    if (article.eof()) return std::nullopt;
    const QVariant grandeur = article.value("Grandeur");
    return texteOuTiret(article.value("marque")) + QStringLiteral(", ") +
           texteOuTiret(article.value("Modele")) + QStringLiteral(", ") +
           (grandeur.isNull() ? QStringLiteral("-") : QString::number(grandeur.toInt()));
}

std::optional<Periode> toucheDate(const Periode& periode, bool premier, int sens) {
    const QString& texte = premier ? periode.du : periode.au;
    if (!basic::IsDate(texte)) return std::nullopt;
    // A box is moved by whole days through QDate, so month and year ends roll over.
    const QDate jour = basic::DateValue(texte).date().addDays(sens);
    Periode resultat = periode;
    (premier ? resultat.du : resultat.au) = common::texteDate(jour);
    const QString& autre = premier ? periode.au : periode.du;
    if (basic::IsDate(autre)) {
        const QDate autreJour = basic::DateValue(autre).date();
        // Only moving the first day forward can pass the last day, and only moving the last day
        // back can pass the first. For example, with both boxes on day 10, "+" in the first box
        // gives day 11, the last day 10 is then earlier, and so it becomes 11 too. The other box
        // is touched only when it holds a date.
        if (premier && sens > 0 && autreJour < jour) resultat.au = resultat.du;
        if (!premier && sens < 0 && autreJour >= jour) resultat.du = resultat.au;
    }
    return resultat;
}

std::span<const common::Liaison<ReservationArticleED>> liaisonsReservation() {
    using common::Texte;
    // The array is static and built on the first call, so the span returned stays valid for the
    // rest of the program.
    static const common::Liaison<E> liaisons[] = {
        {"Article1", controle<&E::TextArticle1>, Texte},
        {"DateDu", controle<&E::TextDateDu>, common::Date},
        {"DateAu", controle<&E::TextDateAu>, common::Date},
        {"Commentaire", controle<&E::TextCommentaire>, Texte},
        {"Nom", controle<&E::TextNom>, Texte},
        // The label holds what the article table gave: cut to the field rather than refused.
        {"Description", controle<&E::Description>, Texte, common::CoupeLargeur},
    };
    return liaisons;
}

QString requeteCleReservation(qint32 cle) {
    return QStringLiteral("Select * from resArticle where cle = ") + QString::number(cle);
}

common::IssueMode stockeReservation(db::Database& base, qint16 mode, qint32 cle,
                                    const std::optional<QVariantList>& commeCharge,
                                    const common::Saisie& saisie) {
    return common::stockeParMode(base, QStringLiteral("resArticle"), requeteCleReservation(cle),
                                 mode, commeCharge, liaisonsReservation(), saisie);
}

void imprimeTicket(print::Printer& p, const Ticket& ticket) {
    const QString grand = QStringLiteral("8 cpi");
    const QString petit = QStringLiteral("16 cpi");
    // Each line pairs a pitch font with its text, and an empty text prints a blank line. The font
    // is held by reference to the two locals above, which outlive the loop.
    const std::pair<const QString&, QString> lignes[] = {
        {grand, QString::fromUtf8("Réservation")},
        {grand, {}},
        {petit, QStringLiteral("Numero d'article")},
        {grand, ticket.article},
        {petit, {}},
        {petit, QStringLiteral("Description")},
        {grand, ticket.description},
        {petit, {}},
        {petit, QString::fromUtf8("Reservé par")},
        {grand, ticket.nom},
        {petit, {}},
        {petit, QStringLiteral("Date Debut")},
        {grand, ticket.du},
        {petit, {}},
        {petit, QStringLiteral("Date de fin")},
        {grand, ticket.au},
        {petit, {}},
        {petit, QStringLiteral("Commentaire")},
        {grand, ticket.commentaire},
        {petit, QStringLiteral(" ")},
        {petit, QStringLiteral(" ")},
    };
    for (const auto& [police, texte] : lignes) {
        p.setFontName(police);
        p.Print(texte);
    }
    // Ending the document after the last line makes each call produce one ticket.
    p.EndDoc();
}

} // namespace rentallists
