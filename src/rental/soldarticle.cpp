/*
 * Archives an article sold with a rental line in two steps. ArchiveArticleVendu only asks the
 * clerk and returns the answers. archiveArticle later copies the stock row into the archive
 * database's Article table and deletes it from the stock. Both find the article through the same
 * query on its trimmed number.
 */
#include "rental/soldarticle.h"

#include "common/articlemove.h"
#include "common/fieldtext.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"
#include "rental/rowvalues.h"

namespace rental {

namespace {

// The number is trimmed and quoted as text, so a line cell carrying blanks around the number still
// finds its stock row.
db::Recordset articleEnStock(db::Database& base, const QString& article) {
    return base.openRecordset(QStringLiteral("Select * from Article where numArticle = ") +
                              db::quoteText(basic::Trim(article)));
}

// A Null total reads as 0, so this rental's days and incomes are added to an empty total instead
// of being lost.
double ouZero(const db::Field& champ) {
    return champ.isNull() ? 0 : champ.value().toDouble();
}

} // namespace

std::optional<VenteArticle> ArchiveArticleVendu(db::Database& base, const QString& article,
                                                double revenu, qint16 jours, double revenuTest,
                                                const QString& nom, const QString& prenom) {
    if (articleEnStock(base, article).eof()) return std::nullopt;
    if (ui::MsgBox(common::resourceText(555) + article, ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
        return std::nullopt;
    const QString prix = ui::InputBox(common::resourceText(556), {}, QStringLiteral("0"));
    // An empty answer, as a cancelled InputBox gives, ends the questions with nothing stored; a
    // price that is no number is not refused here.
    if (prix.isEmpty()) return std::nullopt;
    const QString remarque = ui::InputBox(common::resourceText(557), {}, nom + u' ' + prenom);
    if (remarque.isEmpty()) return std::nullopt;
    return VenteArticle{article, revenu, jours, revenuTest, basic::Val(prix), remarque};
}

void archiveArticle(db::Database& base, const VenteArticle& vente) {
    db::Recordset stock = articleEnStock(base, vente.article);
    if (stock.eof()) return;
    // The new archive row is filled from the stock row by common::copieArticle; the totals and
    // sale fields set next replace what it copied.
    db::Recordset archive = base.openRecordset(AliasArchiveArticles + QStringLiteral(".Article"));
    archive.addNew();
    common::copieArticle(stock, archive);
    archive["JoursLoc"] = ouZero(stock["JoursLoc"]) + vente.jours;
    archive["Montantrap"] = ouZero(stock["Montantrap"]) + vente.revenu;
    archive["MontantTest"] = ouZero(stock["MontantTest"]) + vente.revenuTest;
    archive["VentePrix"] = basic::CStr(vente.prix);
    archive["VenteDate"] = basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy"));
    common::texteCoupe(archive["VenteRemarques"], vente.remarque);
    archive.update();
    // The stock row is deleted only after the archive row has been updated.
    stock.remove();
}

} // namespace rental
