/*
 * Counts the rented article lines by type, once for the season records and once for the daily
 * records, and builds the message that shows both counts. The menu action asks whether to count
 * all lines or only those due back on a chosen day. It runs the two counts, clearing the main
 * window's panel text after each, and then shows the text.
 */
#include "reports/rentedbytype.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

namespace reports {

QList<CompteType> lignesParType(db::Database& base, bool saison, std::optional<qint32> jour) {
    // Concatenating an empty string turns a null type into empty text, so null and empty types
    // fall into the same group.
    QString requete = QStringLiteral(
        "Select Article.Type & \"\", Count(*) from Article, DetaiLoc, Location where "
        "Article.NumArticle = DetaiLoc.Article and DetaiLoc.CleLoc = Location.Cle and "
        "Location.TypeLoc = ");
    requete += saison ? QStringLiteral("-1") : QStringLiteral("0");
    // With a day, only lines whose return day equals that serial day number are counted.
    if (jour) requete += QStringLiteral(" and DetaiLoc.Au = ") + QString::number(*jour);
    // Counted by the type as written, in the type's order; spellings that differ only in
    // letter case then join the run of the first.
    requete += QStringLiteral(" group by Article.Type & \"\"");
    QList<CompteType> comptes;
    for (db::Recordset r = base.openRecordset(requete); !r.eof(); r.moveNext()) {
        const QString type = r.text(0);
        const qint64 lignes = r.value(1).toLongLong();
        // Only neighbouring rows merge. Rows "Ski" 4 then "SKI" 2 become one "Ski" entry of 6,
        // while two such spellings with another type between them stay apart.
        if (!comptes.isEmpty() && comptes.last().type.toUpper() == type.toUpper())
            comptes.last().lignes += lignes;
        else
            comptes << CompteType{type, lignes};
    }
    return comptes;
}

namespace {

// The section's type lines and its total line, or none when it has no line.
std::optional<QString> section(const QList<CompteType>& comptes, const QString& total) {
    if (comptes.isEmpty()) return std::nullopt;
    QString texte;
    qint64 lignes = 0;
    for (const CompteType& c : comptes) {
        texte += c.type + u'\t' + QString::number(c.lignes) + u'\r';
        lignes += c.lignes;
    }
    // For Ski 6 and Luges 3 the section is "Ski\t6\rLuges\t3\rNombre total\t9", with no CR after
    // the total.
    return texte + total + u'\t' + QString::number(lignes);
}

} // namespace

QString texteParType(const QList<CompteType>& saison, const QList<CompteType>& journalier,
                     const QString& titreJournalier) {
    QString texte = common::resourceText(97) + u'\r';
    const std::optional<QString> sectionSaison = section(saison, QStringLiteral("Nombre total"));
    // Without season lines, resource text 98 stands in for the section, followed by a single CR.
    texte +=
        sectionSaison ? *sectionSaison + QStringLiteral("\r\r") : common::resourceText(98) + u'\r';
    texte += titreJournalier + u'\r';
    const std::optional<QString> sectionJour = section(journalier, common::resourceText(99));
    return texte + (sectionJour ? *sectionJour : common::langue("MsgPasArtLocJour"));
}

} // namespace reports

void MnuArtJourEnloc_Click() {
    std::optional<qint32> jour;
    // Answering yes counts every line, leaving the day unset.
    if (ui::MsgBox(common::resourceText(624), ui::vbYesNo + ui::vbQuestion) != ui::vbYes) {
        const QString reponse = ui::InputBox(
            common::resourceText(623), QStringLiteral("Date"),
            basic::Format(basic::dateTime(basic::Date()), QStringLiteral("dd.MM.yyyy")));
        // An empty reply ends the action without counting.
        if (reponse.isEmpty()) return;
        if (!basic::IsDate(reponse)) {
            ui::MsgBox(common::resourceText(121));
            return;
        }
        jour = qint32(basic::toSerial(basic::DateValue(reponse).date()));
    }
    const auto base = common::mainDatabase();
    const QList<reports::CompteType> saison = reports::lignesParType(*base, true, jour);
    common::setMainText(common::MainText::Panel, QString());
    const QList<reports::CompteType> journalier = reports::lignesParType(*base, false, jour);
    common::setMainText(common::MainText::Panel, QString());
    ui::MsgBox(reports::texteParType(saison, journalier, GlbLocationJournaliere));
}
