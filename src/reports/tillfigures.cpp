/*
 * Reads the till journal Caisse through grouped SQL sums and turns them into tab- and
 * carriage-return-separated texts for message boxes. The figures are a single day's turnover and
 * discounts, the best day of a span, and a progression by periods, either as one line per period
 * or as a grid of departments by period. The reports functions only query and format. The three
 * menu handlers ask the dates and the step with input boxes, stop on a cancelled or invalid
 * answer, and show the result. The progression also goes to the clipboard, and its query to the
 * main window's status text.
 */
#include "reports/tillfigures.h"

#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/textorder.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

// Sums over no rows come back Null; they count as 0 here.
double ouZero(const QVariant& valeur) {
    return valeur.isNull() ? 0 : valeur.toDouble();
}

// Gives Min(Caisse.Date) as a serial day number whether the driver returns a date-time or a
// number, so it can be compared with the period bounds.
double serie(const QVariant& valeur) {
    return valeur.typeId() == QMetaType::QDateTime ? basic::toSerial(valeur.toDateTime())
                                                   : valeur.toDouble();
}

QString jourTexte(double jour, const char* motif) {
    return basic::Format(basic::fromSerial(jour), QString::fromLatin1(motif));
}

// The period of each row, counted from 0, computed by the query.
QString numeroPeriode(const Progression& p) {
    // Example: with debut 45000 and pas 10, a row of day 45013 gives Int(13 / 10) = 1, the second
    // period.
    return QStringLiteral("Int((Caisse.Date -") + basic::Str(p.debut) + QStringLiteral(") /") +
           basic::Str(p.pas) + u')';
}

} // namespace

TotalJour litTotalJour(db::Database& base, double jour) {
    // One row holding both sums; a day without till rows gives Null sums and so a total of 0 and
    // 0.
    db::Recordset rs = base.openRecordset(
        QStringLiteral("Select Sum(PrixTotalPce), Sum(RabaisFr) from Caisse where Caisse.Date =") +
        basic::Str(jour));
    return {ouZero(rs.value(0)), ouZero(rs.value(1))};
}

QString texteTotalJour(const TotalJour& total) {
    const QString motif = QStringLiteral("#,###,##0.00");
    // Resource 124 labels the turnover; the double carriage return puts a blank line between the
    // two figures.
    return common::resourceText(124) + u'\t' + basic::Format(total.montant, motif) +
           QStringLiteral("\r\rTotal rabais\t") + basic::Format(total.rabais, motif);
}

QList<JourCaisse> litJours(db::Database& base, double debut, double fin) {
    db::Recordset rs = base.openRecordset(
        QStringLiteral("Select Sum(PrixTotalPce), Sum(RabaisFr), Caisse.Date from Caisse where "
                       "Caisse.Date between") +
        basic::Str(debut) + QStringLiteral(" and") + basic::Str(fin) +
        QStringLiteral(" group by Caisse.Date"));
    QList<JourCaisse> jours;
    // One entry per day that has till rows, in the order the query returns the groups; days
    // without rows are absent.
    for (; !rs.eof(); rs.moveNext())
        jours << JourCaisse{rs.value(2).toDateTime().date(), ouZero(rs.value(0)),
                            ouZero(rs.value(1))};
    return jours;
}

TextesRecord texteRecord(const QList<JourCaisse>& jours) {
    const QString motif = QStringLiteral("#0.00");
    TextesRecord textes;
    double meilleur = 0;
    // Each day adds a line to the list, but the record only moves on a strictly greater turnover,
    // so of two equal days the earlier in the list keeps it. With turnovers 100, 250, 250 the
    // record is the second day; with none above 0 the record text stays empty.
    for (const JourCaisse& j : jours) {
        const QString ligne = basic::Format(basic::dateTime(j.jour), QStringLiteral("dd.MM.yyyy")) +
                              u'\t' + basic::Format(j.montant, motif) + u'\t' +
                              basic::Format(j.rabais, motif);
        textes.jours += ligne + u'\r';
        if (j.montant > meilleur) {
            meilleur = j.montant;
            textes.record = QStringLiteral("Le record est : \rDate\tMontant\tRabais\r") + ligne;
        }
    }
    return textes;
}

qint64 Progression::periodes() const {
    // Example: debut 45000, fin 45025, pas 10 gives floor(2.5) + 1 = 3 periods starting 45000,
    // 45010 and 45020; the third runs to 45029, past fin. fin equal to debut gives 1 period.
    return fin < debut ? 0 : qint64(std::floor((fin - debut) / pas)) + 1;
}

std::optional<double> pasDemande(const QString& reponse) {
    if (reponse.isEmpty()) return std::nullopt;
    // Int drops the fraction and the result is raised to 5 when lower, so "12.7" gives 12 and "3"
    // gives 5.
    return std::max(5.0, basic::Int(basic::Val(reponse)));
}

TexteProgression progressionParPas(db::Database& base, const Progression& p) {
    const qint64 n = p.periodes();
    TexteProgression resultat{{}, QStringLiteral("Jour\tRabais\tCA\r")};
    // An end before the start leaves no period: only the header line and an empty query, so the
    // caller leaves the status text unchanged.
    if (n == 0) return resultat;
    const QString periode = numeroPeriode(p);
    // The upper bound is debutPeriode(n) - 1, the last day of the last period, so that period is
    // summed in full even past fin.
    resultat.requete = QStringLiteral("Select ") + periode +
                       QStringLiteral(", Sum(PrixTotalPce), Sum(RabaisFr) from Caisse where "
                                      "Caisse.Date between") +
                       basic::Str(p.debut) + QStringLiteral(" and") +
                       basic::Str(p.debutPeriode(n) - 1) + QStringLiteral(" group by ") + periode;
    QHash<qint64, std::pair<double, double>> sommes; // period: turnover, discounts
    db::Recordset rs = base.openRecordset(resultat.requete);
    for (; !rs.eof(); rs.moveNext())
        sommes.insert(rs.value(0).toLongLong(), {ouZero(rs.value(1)), ouZero(rs.value(2))});
    // Every period from 0 to n - 1 gets a line with its first day, discounts, then turnover; a
    // period without a group takes the default pair, 0 and 0.
    for (qint64 k = 0; k < n; ++k) {
        const auto [montant, rabais] = sommes.value(k);
        resultat.texte += jourTexte(p.debutPeriode(k), "dd.mm.yyyy") + u'\t' + basic::Str(rabais) +
                          u'\t' + basic::Str(montant) + u'\r';
    }
    return resultat;
}

TexteProgression progressionParRayon(db::Database& base, const Progression& p) {
    const qint64 n = p.periodes();
    // The departments are those of the days asked; their sums run to the end of the last
    // period, which may pass the end date. An end before the start lists the departments of
    // the days between the two, without a period.
    const double premier = std::min(p.debut, p.fin);
    const double dernierListe = std::max(p.debut, p.fin);
    // With no period, debutPeriode(0) - 1 is debut - 1, so dernier falls back to debut and the
    // query spans the days from fin to debut.
    const double dernier = std::max(p.debut, p.debutPeriode(n) - 1);
    const QString periode = numeroPeriode(p);
    TexteProgression resultat;
    resultat.requete = QStringLiteral("Select Caisse.Rayon, ") + periode +
                       QStringLiteral(", Sum(PrixTotalPce), Min(Caisse.Date) from Caisse where "
                                      "Caisse.Date between") +
                       basic::Str(premier) + QStringLiteral(" and") + basic::Str(dernier) +
                       QStringLiteral(" group by Caisse.Rayon, ") + periode;

    // One department: liste tells whether any of its groups has a first day no later than
    // dernierListe; sommes maps a period number to its turnover.
    struct Rayon {
        QVariant nom;
        bool liste = false;
        QHash<qint64, double> sommes;
    };
    QList<Rayon> rayons;
    db::Recordset rs = base.openRecordset(resultat.requete);
    // The groups come by department in the database's text order, which also tells which
    // spellings are one department.
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant nom = rs.value(0);
        // A new entry starts when the name turns from or to Null, or compares different in the
        // database text order; otherwise the group joins the last department.
        if (rayons.isEmpty() || rayons.last().nom.isNull() != nom.isNull() ||
            (!nom.isNull() &&
             basic::compareText(rayons.last().nom.toString(), nom.toString()) != 0))
            rayons.append({nom, false, {}});
        Rayon& rayon = rayons.last();
        // Once set, liste stays true; groups lying wholly after dernierListe add sums but cannot
        // list the department by themselves.
        rayon.liste = rayon.liste || serie(rs.value(3)) <= dernierListe;
        rayon.sommes.insert(rs.value(1).toLongLong(), ouZero(rs.value(2)));
    }

    // Header row: an empty first cell, then the first day of each period.
    for (qint64 k = 0; k < n; ++k)
        resultat.texte += u'\t' + jourTexte(p.debutPeriode(k), "dd.mm.yyyy");
    resultat.texte += u'\r';
    for (const Rayon& rayon : rayons) {
        // Departments with sales only after the end date are left out of the grid.
        if (!rayon.liste) continue;
        resultat.texte += rayon.nom.isNull() ? QStringLiteral("0") : rayon.nom.toString();
        for (qint64 k = 0; k < n; ++k)
            resultat.texte += u'\t' + basic::Str(rayon.sommes.value(k));
        resultat.texte += u'\r';
    }
    return resultat;
}

} // namespace reports

namespace {

QString aujourdhui() {
    return basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy"));
}

// A date typed for the progression or the record day: its serial day number, or resource 121
// shown and none.
std::optional<double> dateVerifiee(const QString& reponse) {
    if (!basic::IsDate(reponse)) {
        ui::MsgBox(common::resourceText(121));
        return std::nullopt;
    }
    return basic::toSerial(basic::DateValue(reponse));
}

} // namespace

void MnuTotalCaisse_Click() {
    const QString reponse =
        ui::InputBox(common::resourceText(123), QStringLiteral("Total"), aujourdhui());
    // A cancelled box or any text that is not a date ends the command without a message.
    if (!basic::IsDate(reponse)) return;
    const double jour = basic::toSerial(basic::DateValue(reponse));
    ui::MsgBox(reports::texteTotalJour(reports::litTotalJour(*common::mainDatabase(), jour)));
}

void MnuRecord_Click() {
    QString reponses[2];
    const QString invites[2] = {QStringLiteral("Date de debut"), QStringLiteral("Date de fin")};
    // Both dates are asked before either is checked; an empty answer, as from a cancelled box,
    // stops at once without a message.
    for (int i = 0; i < 2; ++i) {
        reponses[i] = ui::InputBox(invites[i], QStringLiteral("Date"), aujourdhui());
        if (reponses[i].isEmpty()) return;
    }
    // The end is only checked once the start has passed; a bad date shows resource 121 and stops.
    const auto debut = dateVerifiee(reponses[0]);
    if (!debut) return;
    const auto fin = dateVerifiee(reponses[1]);
    if (!fin) return;
    const reports::TextesRecord textes =
        reports::texteRecord(reports::litJours(*common::mainDatabase(), *debut, *fin));
    // The record box comes first, then the list of the days; with no day above 0 the first box is
    // empty.
    ui::MsgBox(textes.record);
    ui::MsgBox(textes.jours);
}

void MnuResPerProg_Click() {
    reports::Progression progression;
    const auto debut =
        dateVerifiee(ui::InputBox(QStringLiteral("Date de début d'analyse"), {}, aujourdhui()));
    if (!debut) return;
    const auto fin =
        dateVerifiee(ui::InputBox(QStringLiteral("Date de fin d'analyse"), {}, aujourdhui()));
    if (!fin) return;
    const auto pas =
        reports::pasDemande(ui::InputBox(common::resourceText(122), {}, QStringLiteral("10")));
    if (!pas) return;
    progression.debut = *debut;
    progression.fin = *fin;
    progression.pas = *pas;
    // Yes to resource 478 gives the list by period, No the department grid.
    const bool parPas =
        ui::MsgBox(common::resourceText(478), ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
    const auto base = common::mainDatabase();
    const reports::TexteProgression resultat =
        parPas ? reports::progressionParPas(*base, progression)
               : reports::progressionParRayon(*base, progression);
    if (!resultat.requete.isEmpty())
        common::setMainText(common::MainText::Status, resultat.requete);
    // The text is copied with carriage-return line ends, the separator it is built with, before it
    // is shown.
    basic::setClipboardText(resultat.texte, basic::LineEnd::CR);
    ui::MsgBox(resultat.texte);
}
