#include "till/stock.h"

#include "common/globals.h"
#include "common/language.h"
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

// A field's text, or `vide` when it is Null or empty.
QString texteOu(db::Recordset& rs, const char* champ, const QString& vide) {
    const QString texte = rs[champ].text();
    return texte.isEmpty() ? vide : texte;
}

} // namespace

bool AllNumerique(const QString& text) {
    return text.size() > 11 && !text.endsWith(u')') && basic::Val(text) > 0;
}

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
    a.Montant = texteOu(stock, "PrixVente", QStringLiteral("0"));
    const double prix = stock.value("PrixVente").toDouble();

    double rabais = 0;
    if (stock.value("SoldePeriode").toDouble() != 0) {
        // Without a last day the sale is over; without a first day it never began.
        const QDate du = stock.value("DateDu").toDateTime().date();
        const QVariant au = stock.value("DateAu");
        const QDate fin = au.isNull() ? today.addDays(-100) : au.toDateTime().date();
        if (du.isValid() && du <= today && today <= fin) {
            rabais = stock.value("SoldePeriode").toDouble();
            a.Rabais = stock["SoldePeriode"].text();
        } else {
            a.Rabais = QStringLiteral("0.00");
        }
    } else {
        rabais = stock.value("SoldeFixe").toDouble();
        a.Rabais = texteOu(stock, "SoldeFixe", QStringLiteral("0"));
    }
    // The unit price is rounded to 0.05 before the quantity multiplies it.
    const double unitaire = basic::Int((100 - rabais) * prix / 100 * 20 + 0.5) / 20;
    a.Encaisse = basic::Format(unitaire * quantite, QStringLiteral("#,###,###.00"));
    a.rubrique = texteOu(stock, "Cat3", QStringLiteral("Accessoires"));
    return a;
}

} // namespace till
