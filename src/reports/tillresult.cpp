/*
 * Builds the till result of one day or a span: sums of the journal Caisse by department type and
 * department, and by payment type, for one till or all, with gift vouchers left out.
 * ResultatCaisse asks the till, picks the printer, asks the day or span and whether to print, then
 * reads the data once with litResultatCaisse, shows it as text and copies it to the clipboard.
 * When printing, imprimeSections prints both sections and feeds one line per department to the
 * result file. imprimeTotalGeneral must follow it, as it prints the grand total and ends the
 * document, with the message box shown between the two calls.
 */
#include "reports/tillresult.h"

#include "common/globals.h"
#include "common/language.h"
#include "common/printing.h"
#include "common/settings.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <algorithm>

namespace reports {

namespace {

// Converted by sys::toLinuxPath before it is opened.
const QString FichierResultat =
    QStringLiteral("c:\\userdat\\magasin\\location\\Resultat caisse.txt");

// montant formats every line figure; total and sousTotal give the discount totals and the type
// subtotals with patterns of their own.
QString montant(double valeur) {
    return basic::Format(valeur, QStringLiteral("#,###,##0.00"));
}
QString total(double valeur) {
    return basic::Format(valeur, QStringLiteral("#,###0.00"));
}
QString sousTotal(double valeur) {
    return basic::Format(valeur, QStringLiteral("#0.00"));
}

double ouZero(const QVariant& valeur) {
    return valeur.isNull() ? 0 : valeur.toDouble();
}

// The rows of the selection, gift vouchers left out; the numbers as the query dialect writes
// them (a leading blank), so that the day's index serves.
QString condition(const SelectionCaisse& s) {
    QString texte = QStringLiteral(" where ");
    // For one till and a single day the clause tests NumCaisse and Date by equality; a span uses
    // between, so both end days are included.
    if (!s.toutesCaisses) texte += QStringLiteral("NumCaisse = ") + basic::Str(s.numero) + " and ";
    if (s.debut == s.fin)
        texte += QStringLiteral("Date = ") + basic::Str(s.debut);
    else
        texte += QStringLiteral("Date between ") + basic::Str(s.debut) + QStringLiteral(" and ") +
                 basic::Str(s.fin);
    // The Is Null test keeps rows without a payment type, which a plain <> comparison would drop,
    // since Null compares as unknown.
    return texte + QStringLiteral(" and (TypePaiement Is Null or TypePaiement <> 'Bon Cadeau')");
}

} // namespace

SelectionCaisse caisseDemandee(const QString& reponse) {
    SelectionCaisse selection;
    // Only the exact answer "0" keeps all tills; any other text, an empty one from a cancelled box
    // included, selects the till numbered by Val of the answer.
    if (reponse == QLatin1String("0")) return selection;
    selection.toutesCaisses = false;
    selection.numero = basic::Val(reponse);
    return selection;
}

PeriodeResultat periodeDemandee(const QString& debut, const QString& fin) {
    PeriodeResultat periode;
    // The end is checked first, so when both dates are bad the state is FinInvalide.
    if (!basic::IsDate(fin)) {
        periode.etat = EtatPeriode::FinInvalide;
        return periode;
    }
    if (!basic::IsDate(debut)) {
        periode.etat = EtatPeriode::DebutInvalide;
        return periode;
    }
    periode.fin = basic::toSerial(basic::DateValue(fin));
    // A start after the end is pulled back to it: 20.05 to 10.05 becomes the single day 10.05.
    periode.debut = std::min(basic::toSerial(basic::DateValue(debut)), periode.fin);
    return periode;
}

// Each total adds the groups that were read, so it follows the same selection; with no groups it
// is 0.
double DonneesResultat::totalRabais() const {
    double somme = 0;
    for (const GroupeRayon& g : rayons)
        somme += g.rabais;
    return somme;
}
double DonneesResultat::totalMontantRayons() const {
    double somme = 0;
    for (const GroupeRayon& g : rayons)
        somme += g.montant;
    return somme;
}
double DonneesResultat::totalFrais() const {
    double somme = 0;
    for (const GroupePaiement& g : paiements)
        somme += g.frais;
    return somme;
}
double DonneesResultat::totalMontantPaiements() const {
    double somme = 0;
    for (const GroupePaiement& g : paiements)
        somme += g.montant;
    return somme;
}

DonneesResultat litResultatCaisse(db::Database& base, const SelectionCaisse& selection) {
    const QString ou = condition(selection);
    DonneesResultat donnees;
    // Groups come ordered by department type, then department, the order imprimeSections needs to
    // close each type with one subtotal. Sgn makes pieces of rows with a negative total count
    // negatively: 3 sold and 1 returned give 2.
    db::Recordset rayons = base.openRecordset(
        QStringLiteral("Select Caisse.Rayon, Caisse.TypeRayon, Sum(NbrePce*Sgn(PrixTotalPce)), "
                       "Sum(RabaisFr), Sum(PrixTotalPce) From Caisse") +
        ou +
        QStringLiteral(" Group By Caisse.TypeRayon, Caisse.Rayon Order By Caisse.TypeRayon, "
                       "Caisse.Rayon"));
    for (; !rayons.eof(); rayons.moveNext()) {
        GroupeRayon g;
        g.rayon = rayons.value(0);
        // A Null type counts as 0, the type the printed subtotals start from.
        g.typeRayon = qint64(ouZero(rayons.value(1)));
        const QVariant quantite = rayons.value(2);
        // quantite stays empty on a Null sum; the printed and file lines show it as 0.
        if (!quantite.isNull()) g.quantite = quantite.toDouble();
        g.rabais = ouZero(rayons.value(3));
        g.montant = ouZero(rayons.value(4));
        donnees.rayons << g;
    }
    db::Recordset paiements = base.openRecordset(
        QStringLiteral("Select Caisse.TypePaiement, Sum(FraisCaisse), Sum(PrixTotalPce) From "
                       "Caisse") +
        ou + QStringLiteral(" Group By Caisse.TypePaiement Order By Caisse.TypePaiement"));
    for (; !paiements.eof(); paiements.moveNext())
        donnees.paiements << GroupePaiement{paiements.value(0), ouZero(paiements.value(1)),
                                            ouZero(paiements.value(2))};
    return donnees;
}

EnteteResultat enteteJournalier(const QDate& jour, const QTime& heure) {
    const QDateTime date = basic::dateTime(jour);
    // The time is set on the serial epoch so that only its clock part is formatted.
    const QDateTime moment = basic::dateTime(basic::serialEpoch(), heure);
    // magasin is the place name with GlbMarqueTest appended; the shown and printed date lines use
    // their own date and time patterns.
    return {GlbNomPlace.text() + GlbMarqueTest,
            basic::Format(date, QStringLiteral("dd.mm.yyyy")) + u' ' +
                basic::Format(moment, QStringLiteral("hh.mm.ss")),
            basic::Format(date, QStringLiteral("dd.MM.yyyy")) + u' ' +
                basic::Format(moment, QStringLiteral("hh:mm:ss"))};
}

EnteteResultat entetePeriode(const QString& debutTape, const QString& finTape) {
    const QString du = common::resourceText(129);
    const QString au = common::resourceText(130);
    // The dates stay as typed, even when periodeDemandee pulled the start back; the printed form
    // adds a blank after each of resources 129 and 130.
    return {GlbNomPlace.text() + GlbMarqueTest, du + debutTape + au + finTape,
            du + u' ' + debutTape + au + u' ' + finTape};
}

QString texteResultat(const EnteteResultat& entete, const DonneesResultat& donnees) {
    using common::resourceText;
    const QChar tab = u'\t';
    const QChar cr = u'\r';
    // Head: place, date, title 131 and the column heads 132 to 134; fields are tab-separated and
    // lines end with carriage returns.
    QString texte = entete.magasin + cr + entete.dateTexte + cr + resourceText(131) + cr +
                    resourceText(132) + tab + resourceText(133) + tab + resourceText(134) + cr;
    for (const GroupeRayon& g : donnees.rayons)
        texte += g.rayon.toString() + tab + montant(g.rabais) + tab + montant(g.montant) + cr;
    // The discount total uses the total pattern, the amount total the line pattern.
    texte += QStringLiteral("Total") + tab + total(donnees.totalRabais()) + tab +
             montant(donnees.totalMontantRayons()) + cr + cr;
    texte += resourceText(135) + cr + resourceText(136) + tab + resourceText(137) + tab +
             resourceText(134) + cr;
    for (const GroupePaiement& g : donnees.paiements)
        texte += (g.typePaiement.isNull() ? QStringLiteral("???") : g.typePaiement.toString()) +
                 tab + montant(g.frais) + tab + montant(g.montant) + cr;
    texte += QStringLiteral("Total") + tab + total(donnees.totalFrais()) + tab +
             montant(donnees.totalMontantPaiements()) + cr + cr;
    return texte;
}

QString ligneFichier(const GroupeRayon& groupe) {
    // One semicolon-separated file line per department: quantity, name, discount, amount.
    return basic::Str(groupe.quantite.value_or(0)) + u';' + groupe.rayon.toString() + u';' +
           montant(groupe.rabais) + u';' + montant(groupe.montant);
}

namespace {

// Texts printed side by side: each starts on the line's top, at the left edge or ending at a
// fraction of the page width.
struct Colonne {
    double fraction; // 0: at the left edge
    QString texte;
    QString mesure; // the word whose width places the text, when not the text itself
};

void ligne(print::Printer& p, std::initializer_list<Colonne> colonnes) {
    // Each column starts again from the saved top, so all share one line. A fraction above 0
    // right-aligns the text at that share of the width: width 1000, fraction 0.4 and a measured
    // width of 60 give x = 340.
    const double haut = p.CurrentY();
    for (const Colonne& c : colonnes) {
        p.setCurrentY(haut);
        p.setCurrentX(c.fraction == 0 ? 0
                                      : c.fraction * p.Width() -
                                            p.TextWidth(c.mesure.isNull() ? c.texte : c.mesure));
        p.Print(c.texte);
    }
}

// A department or payment line that starts low on the page sends the next one to a new page.
void testePage(print::Printer& p, double haut) {
    // haut is the top of the line just printed; past 90 % of the page height, the next line starts
    // at 5 % of a new page.
    if (haut > 0.9 * p.Height()) {
        p.NewPage();
        p.setCurrentY(0.05 * p.Height());
    }
}

// Prints the type's discount and amount subtotals, then resets both for the next type.
void sousTotaux(print::Printer& p, double& rabais, double& montantType) {
    ligne(p, {{0.4, sousTotal(rabais), {}}, {0.6, sousTotal(montantType), {}}});
    rabais = 0;
    montantType = 0;
}

} // namespace

void imprimeSections(print::Printer& p, const EnteteResultat& entete,
                     const DonneesResultat& donnees,
                     const std::function<void(const GroupeRayon&)>& ligneRayon) {
    using common::resourceText;
    p.setFontSize(25);
    p.Print(entete.magasin);
    p.setFontSize(12);
    p.Print(entete.dateImprimee);
    p.setFontSize(10);
    p.Print();
    p.Print(resourceText(131));
    p.Print();
    // The heads are placed by the widths of Rabais and Encaissé, so their place does not move with
    // the resource texts.
    ligne(p, {{0.4, resourceText(133), QStringLiteral("Rabais")},
              {0.6, resourceText(134), QStringLiteral("Encaissé")}});
    p.Print();
    p.setFontSize(8);

    double rabaisType = 0, montantType = 0;
    qint64 typePrecedent = 0;
    bool premier = true;
    for (const GroupeRayon& g : donnees.rayons) {
        // Bold toggles on each department line, alternating their look.
        p.setFontBold(!p.FontBold());
        // A new type first closes the previous one with its subtotals, except before the first
        // group, then prints its name when it is 1 to 12, and a blank line. typePrecedent starts
        // at 0, so leading groups of type 0 get no heading.
        if (g.typeRayon != typePrecedent) {
            p.setFontSize(10);
            if (!premier) sousTotaux(p, rabaisType, montantType);
            if (g.typeRayon >= 1 && g.typeRayon <= 12)
                p.Print(GlbTypeArticle.value(int(g.typeRayon)));
            p.Print();
            typePrecedent = g.typeRayon;
            p.setFontSize(8);
        }
        premier = false;
        rabaisType += g.rabais;
        montantType += g.montant;
        const double haut = p.CurrentY();
        ligne(p, {{0, basic::Str(g.quantite.value_or(0)) + u' ' + g.rayon.toString(), {}},
                  {0.4, montant(g.rabais), {}},
                  {0.6, montant(g.montant), {}}});
        // The test uses the line's top, so the line that crossed 90 % stays on the current page.
        testePage(p, haut);
        // The callback gets each group right after its line, so the file follows the print order.
        ligneRayon(g);
    }
    p.setFontSize(10);
    // Closes the last type; with no department at all, its subtotals print as 0.00.
    sousTotaux(p, rabaisType, montantType);
    p.setFontBold(true);
    p.setFontSize(12);
    p.Print();
    // The listing order does not matter here, as each column starts from the same top.
    ligne(p, {{0.6, montant(donnees.totalMontantRayons()), {}},
              {0.4, montant(donnees.totalRabais()), {}}});
    p.Print();
    p.setFontBold(false);
    p.setFontSize(8);

    // The payment section's fixed texts and the heads' places are the same in every language.
    p.setFontSize(10);
    p.Print();
    p.Print(QStringLiteral("Résultat par type de paiement"));
    p.Print();
    p.Print();
    // The places of the heads are measured on Frais, Total brut and Total net, while Sub Total and
    // Total are what is printed.
    ligne(p, {{0, resourceText(136), {}},
              {0.4, resourceText(137), QStringLiteral("Frais")},
              {0.6, QStringLiteral("Sub Total"), QStringLiteral("Total brut")},
              {0.8, QStringLiteral("Total"), QStringLiteral("Total net")}});
    p.Print();
    p.setFontSize(8);
    for (const GroupePaiement& g : donnees.paiements) {
        p.setFontBold(!p.FontBold());
        const double haut = p.CurrentY();
        ligne(p,
              {{0, g.typePaiement.isNull() ? QStringLiteral("0") : g.typePaiement.toString(), {}},
               {0.4, montant(g.frais), {}},
               {0.6, montant(g.montant), {}},
               {0.8, montant(g.montant - g.frais), {}}});
        testePage(p, haut);
    }
}

// Prints the gross, fee and net grand totals of the payments, then ends the document that
// imprimeSections began.
void imprimeTotalGeneral(print::Printer& p, const DonneesResultat& donnees) {
    const double montantTotal = donnees.totalMontantPaiements();
    const double frais = donnees.totalFrais();
    p.setFontBold(true);
    p.setFontSize(12);
    p.Print();
    ligne(p, {{0.6, montant(montantTotal), {}},
              {0.4, montant(frais), {}},
              {0.8, montant(montantTotal - frais), {}}});
    p.Print();
    p.setFontBold(false);
    p.setFontSize(8);
    p.EndDoc();
}

} // namespace reports

namespace {

// The printer the result goes to, chosen before the dates whether or not it is printed.
void choisitImprimante() {
    // With setting 1 the user picks among the installed printers, with the current one proposed,
    // and an empty choice keeps it; otherwise BasculeImprimante switches to GlbImprimanteLoc.
    if (GlbFixeImprimanteResCaisse == 1) {
        QStringList noms;
        for (const print::PrinterInfo& info : print::Printers())
            noms << info.DeviceName;
        const QString choisie = ui::dialogs().printer(noms, print::printer().DeviceName());
        if (!choisie.isEmpty()) print::setPrinter(choisie);
    } else {
        BasculeImprimante(GlbImprimanteLoc);
    }
    // The orientation is set on whichever printer is current after either branch.
    print::printer().setOrientation(1);
}

} // namespace

void ResultatCaisse(int mode) {
    using namespace reports;
    const QDateTime maintenant = basic::Now();
    const QString aujourdhui = basic::Format(maintenant, QStringLiteral("dd.mm.yyyy"));
    // The till answer is taken as it stands, with no check.
    SelectionCaisse selection = caisseDemandee(ui::InputBox(
        QStringLiteral("Pour quelle caisse désirez vous le résultat (0 pour toutes les caisses)"),
        QStringLiteral("Résultat de caisse"), QStringLiteral("0")));
    // The file is rewritten on every run and stays empty unless the result is printed.
    basic::SeqWriter fichier(sys::toLinuxPath(FichierResultat));
    // The printer is chosen before any date, even when the result ends up not printed.
    choisitImprimante();

    EnteteResultat entete;
    QString jour;
    // Mode 1 asks a single day; any other mode asks a start and an end.
    if (mode == 1) {
        jour = ui::InputBox(common::resourceText(123), {}, aujourdhui);
    } else {
        const QString debut =
            ui::InputBox(common::resourceText(125), QStringLiteral("Total"), aujourdhui);
        const QString fin =
            ui::InputBox(common::resourceText(126), QStringLiteral("Total"), aujourdhui);
        const PeriodeResultat periode = periodeDemandee(debut, fin);
        // A bad end stops silently and a bad start with an error box; each early exit closes the
        // file, which then stays empty.
        if (periode.etat == EtatPeriode::FinInvalide) {
            fichier.close();
            return;
        }
        if (periode.etat == EtatPeriode::DebutInvalide) {
            ui::MsgBox(common::resourceText(127), ui::vbCritical + ui::vbOKOnly,
                       QStringLiteral("Erreur de saisie"));
            fichier.close();
            return;
        }
        selection.debut = periode.debut;
        selection.fin = periode.fin;
        entete = entetePeriode(debut, fin);
    }
    // Asked before the day of mode 1 is checked, so an invalid day still brings this question and
    // then stops silently.
    const bool imprime =
        ui::MsgBox(common::resourceText(128), ui::vbYesNo + ui::vbQuestion) == ui::vbYes;
    if (mode == 1) {
        if (!basic::IsDate(jour)) {
            fichier.close();
            return;
        }
        const QDate date = basic::DateValue(jour).date();
        // Start and end are the same day, so the query tests the date by equality.
        selection.debut = selection.fin = basic::toSerial(date);
        // The header time is the moment the command started.
        entete = enteteJournalier(date, maintenant.time());
    }

    const DonneesResultat donnees = litResultatCaisse(*common::mainDatabase(), selection);
    const QString texte = texteResultat(entete, donnees);
    if (imprime) {
        // The file gets the two head lines, then one line per department through the callback.
        fichier.print(entete.magasin);
        fichier.print(entete.dateImprimee);
        imprimeSections(print::printer(), entete, donnees,
                        [&](const GroupeRayon& g) { fichier.print(ligneFichier(g)); });
    }
    basic::setClipboardText(texte, basic::LineEnd::CR);
    // The printed document stays open while this box is shown; its grand total and its end come
    // only after the box is closed.
    ui::MsgBox(common::resourceText(138) + QStringLiteral("\r\r") + texte);
    if (imprime) imprimeTotalGeneral(print::printer(), donnees);
    fichier.close();
}
