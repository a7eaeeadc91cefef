/*
 * Decides whether the till's entry row may become a sale line. The amounts are checked first, then
 * the line's kind by its code. Only a department sale looks up its department in the main
 * database's Rayon table, where creeRayon may add it through three prompts.
 */
#include "till/departmentcheck.h"

#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <cmath>

namespace till {

namespace {

// The amounts agree when their difference rounds (halves to even) to no whole unit.
bool montantsConcordent(const QString& prix, const QString& rabais, const QString& total,
                        const QString& quantite) {
    // Example: a price of 10, a quantity of 2 and a discount of 5 give 19. A total of 19.30
    // differs by 0.3, rounds to 0 and agrees; a total of 20.50 differs by 1.5, rounds to 2 and
    // asks.
    const double p = basic::Val(prix), d = basic::Val(rabais), t = basic::Val(total);
    const double q = basic::Val(quantite);
    const double difference = t - (100 - d) * (p * q) / 100;
    // Any nonzero whole unit times 100 is over 4, so only a difference that rounds to 0 passes.
    return std::abs(std::nearbyint(difference) * 100) <= 4;
}

QString inviteType() {
    QString invite = common::resourceText(548) + u'\r';
    // Types are listed from 1, stopping at GlbNbreTypeArticle or at the end of GlbTypeArticle,
    // whichever comes first.
    for (int k = 1; k <= GlbNbreTypeArticle && k < GlbTypeArticle.size(); ++k)
        invite += u'\r' + basic::Str(k) + QStringLiteral(". ") + GlbTypeArticle[k];
    return invite + u'\r';
}

// Offers to create the missing department; the line goes on whatever the answer.
void creeRayon(db::Database& base, const QString& rubrique, const QString& prix) {
    if (ui::MsgBox(rubrique + QStringLiteral(": ") + common::resourceText(546),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Rayons")) != ui::vbYes)
        return;
    const double defaut =
        basic::Val(ui::InputBox(common::resourceText(547), QStringLiteral("Montant"),
                                basic::Format(basic::Val(prix), "#0.00")));
    const double type = basic::Val(
        ui::InputBox(inviteType(), QStringLiteral("Type de rayon"), QStringLiteral("1")));
    // A type of 0 or below adds no row, yet the line still goes on.
    if (type <= 0) return;
    db::Recordset rayon = base.openRecordset(QStringLiteral("Rayon"));
    rayon.addNew();
    // The department name is cut to its field by common::texteCoupe; the type is stored whole
    // through basic::CInt.
    common::texteCoupe(rayon["Rayons"], rubrique);
    rayon["MontantDefaut"] = defaut;
    rayon["TypeRayon"] = basic::CInt(type);
    rayon.update();
}

} // namespace

bool ControleRayon(QString& rubrique, const QString& prix, const QString& rabais,
                   const QString& total, const QString& quantite, const QString& codeBar) {
    // Done first, so the department lookup and the caller's field both use the changed text.
    rubrique.replace(u'"', QStringLiteral("''"));
    if (!montantsConcordent(prix, rabais, total, quantite) &&
        ui::MsgBox(common::resourceText(545), ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return false;
    const double stock = basic::Val(codeBar);
    // A stock article line is accepted without a lookup and a negative code is refused; only 0
    // goes on to the department check.
    if (stock > 0) return true;
    if (stock < 0) return false;
    try {
        const std::shared_ptr<db::Database> base = common::mainDatabase();
        db::Recordset existe = base->openRecordset(
            QStringLiteral("Select Rayons from Rayon where rayons = ") + db::quoteText(rubrique));
        // The answer to creeRayon does not change the result: the line is accepted either way.
        if (existe.eof()) creeRayon(*base, rubrique, prix);
    } catch (const basic::Error& e) {
        ui::MsgBox(QStringLiteral("Le rayon ") + rubrique +
                       QStringLiteral(" n'a pas pu être contrôlé dans la base de données : ") +
                       e.description(),
                   ui::vbCritical);
        return false;
    }
    return true;
}

} // namespace till
