/*
 * Looks up and prices one stock article for the till, splits 12-character stock codes, and applies
 * sold lines to the stock database. ChercheArticleStock opens the stock database on its own and
 * only reads. MouvementStock attaches that database to the caller's connection under the alias
 * BaseStock when constructed. Each MajStockVente then updates Stock and DetailStock through the
 * alias and queues one VenteStockAttente row per unit. Codes without a Stock row are collected for
 * messageAbsents. ligneStock turns a till line into the LigneStock that MajStockVente takes.
 */
#include "till/stock.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/saleline.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

namespace till {

namespace {

// The name under which the stock database is attached to the caller's connection.
const QString Alias = QStringLiteral("BaseStock");

// A field's text, or `vide` when it is Null or empty.
QString texteOu(db::Recordset& rs, const char* champ, const QString& vide) {
    const QString texte = rs[champ].text();
    return texte.isEmpty() ? vide : texte;
}

} // namespace

// Example: "312345678904" passes; "Jackets (12)" fails on its ")", and any text of 11 characters
// or fewer fails.
bool AllNumerique(const QString& text) {
    return text.size() > 11 && !text.endsWith(u')') && basic::Val(text) > 0;
}

// Mid counts from 1: "312345678904" gives shop 3, article 123456789 and size 4.
StockCode decoupeCodeStock(const QString& code) {
    return {basic::CInt(basic::Val(basic::Mid(code, 1, 1))),
            basic::CLng(basic::Val(basic::Mid(code, 2, 9))),
            basic::CLng(basic::Val(basic::Mid(code, 11, 2)))};
}

std::optional<ArticleStock> ChercheArticleStock(qint32 article, qint16 magasin, qint16 quantite,
                                                const QDate& today) {
    db::Recordset stock;
    try {
        stock = db::Database::open(sys::toLinuxPath(GlbBaseDonneeStock))
                    ->openRecordset(QStringLiteral("Select Marques, Modele, Cat3, PrixVente, "
                                                   "SoldePeriode, DateDu, DateAu, SoldeFixe, "
                                                   "TypeRayon from Stock where numero = %1 and "
                                                   "numMagasin = %2")
                                        .arg(article)
                                        .arg(magasin));
        stock.eof(); // reads the row here, where a failure is the database's
    } catch (const basic::Error& e) {
        ui::MsgBox(QStringLiteral("La base de données du stock ") + GlbBaseDonneeStock +
                       QStringLiteral(" ne peut pas être lue : ") + e.description(),
                   ui::vbCritical, QStringLiteral("Error"));
        return std::nullopt;
    }
    if (stock.eof()) {
        ui::MsgBox(common::resourceText(59), ui::vbCritical, QStringLiteral("Error"));
        return std::nullopt;
    }

    ArticleStock a;
    a.Description = stock["Marques"].text() + QStringLiteral(", ") + stock["Modele"].text();
    a.TypeRayon = texteOu(stock, "TypeRayon", QStringLiteral("0"));
    a.Prixpce = texteOu(stock, "PrixVente", QStringLiteral("0"));
    const double prix = stock.value("PrixVente").toDouble();

    double rabais = 0;
    if (stock.value("SoldePeriode").toDouble() != 0) {
        // Without a last day the sale is over; without a first day it never began.
        const QDate du = stock.value("DateDu").toDateTime().date();
        const QVariant au = stock.value("DateAu");
        const QDate fin = au.isNull() ? today.addDays(-100) : au.toDateTime().date();
        // Example: DateDu ten days ago and DateAu tomorrow apply SoldePeriode; a Null DateDu gives
        // an invalid date, so no discount applies.
        if (du.isValid() && du <= today && today <= fin) {
            rabais = stock.value("SoldePeriode").toDouble();
            a.RabaisPourcent = stock["SoldePeriode"].text();
        } else {
            a.RabaisPourcent = QStringLiteral("0.00");
        }
    } else {
        // With no period discount, the fixed one applies whatever the dates say.
        rabais = stock.value("SoldeFixe").toDouble();
        a.RabaisPourcent = texteOu(stock, "SoldeFixe", QStringLiteral("0"));
    }
    // The unit price is rounded to 0.05 before the quantity multiplies it.
    const double unitaire = basic::Int((100 - rabais) * prix / 100 * 20 + 0.5) / 20;
    a.PrixTotalPce = basic::Format(unitaire * quantite, QStringLiteral("#,###,###.00"));
    a.rubrique = texteOu(stock, "Cat3", QStringLiteral("Accessoires"));
    return a;
}

std::optional<LigneStock> ligneStock(const QString& stockList, const QString& totaux,
                                     const QString& detailArticle) {
    if (basic::Trim(stockList).size() <= 5) return std::nullopt;
    return LigneStock{stockList, decoupeCodeStock(stockList), basic::Val(totaux),
                      basic::CInt(common::lireLigne(detailArticle).quantite)};
}

// The attachment lives as long as the object, and the day text is fixed here, so every unit of
// this sale goes to the same day's file.
MouvementStock::MouvementStock(db::Database& base, const QDateTime& moment)
    : base_(base), stock_(base, sys::toLinuxPath(GlbBaseDonneeStock), Alias),
      jour_(basic::Format(moment, QStringLiteral("dd.mm.yyyy"))) {}

// Stock is matched on the article number only; DetailStock narrows the match by size and shop.
void MouvementStock::MajStockVente(const LigneStock& ligne) {
    const StockCode& code = ligne.article;
    db::Recordset stock = base_.openRecordset(
        QStringLiteral("Select QuantiteVendue, PrixMoyenVente, Stock1 from %1.Stock where "
                       "numero = %2")
            .arg(Alias)
            .arg(code.article));
    if (stock.eof()) {
        absents_ << ligne.code;
        return;
    }
    const int vendues = stock.value("QuantiteVendue").toInt();
    const double moyenne = stock.value("PrixMoyenVente").toDouble();
    const int total = vendues + ligne.quantite;
    stock.edit();
    stock["QuantiteVendue"] = total;
    // Example: 10 sold at an average of 50 plus a line of 2 units for 90 gives 12 sold and (500 +
    // 90) / 12 ≈ 49.17; a total below 1 resets the average to 0.
    stock["PrixMoyenVente"] = total < 1 ? 0.0 : (vendues * moyenne + ligne.total) / total;
    // A Null Stock1 stays Null; otherwise it is lowered by the quantity, even below 0.
    if (!stock["Stock1"].isNull())
        stock["Stock1"] = stock["Stock1"].value().toInt() - ligne.quantite;
    stock.update();
    // A line with quantity 0 or below queues no unit, though the counts above still change by its
    // quantity.
    if (ligne.quantite > 0) {
        db::Recordset unites = base_.openRecordset(QStringLiteral("VenteStockAttente"));
        for (int unite = 0; unite < ligne.quantite; ++unite) {
            unites.addNew();
            unites["Jour"] = jour_;
            unites["Magasin"] = code.magasin;
            unites["Article"] = code.article;
            unites["Taille"] = code.taille;
            unites.update();
        }
    }

    db::Recordset detail = base_.openRecordset(
        QStringLiteral("Select Stock, mag1, mag2, mag3, QV from %1.DetailStock where "
                       "Proprietaire = %2 and NoTaille = %3 and numMagasin = %4")
            .arg(Alias)
            .arg(code.article)
            .arg(code.taille)
            .arg(code.magasin));
    // Without a DetailStock row, the Stock row and the queued units are still changed.
    if (detail.eof()) return;
    // The whole quantity comes from the first count that holds any.
    for (const char* compte : {"Stock", "mag1", "mag2", "mag3"}) {
        const int reste = detail.value(compte).toInt();
        // Example: Stock 0 and mag1 3 with 2 sold leave mag1 at 1; with none of the four above 0,
        // DetailStock is left as it was.
        if (reste <= 0) continue;
        detail.edit();
        detail[compte] = reste - ligne.quantite;
        if (!detail["QV"].isNull()) detail["QV"] = detail["QV"].value().toInt() + ligne.quantite;
        detail.update();
        return;
    }
}

QString messageAbsents(const QStringList& absents) {
    return QStringLiteral("Ces articles ne sont plus dans le stock ; leur stock n'a pas été "
                          "changé :\n") +
           absents.join(u'\n');
}

} // namespace till
