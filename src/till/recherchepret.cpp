/*
 * Searches the credit file for accounts and lists them for the clerk to pick from. The till
 * namespace builds the query text and the list entries as plain functions, and does the writes
 * (delete, counted print, cancel) on a database passed in. RecherchePret reads its boxes into
 * CriteresPret, opens the credit file named by GlbBasePret for each action, and lists rows through
 * its liste template. Every entry starts with the account key, which cleEntree reads back to hand
 * the account to the till through GlbClePret, or to delete or print it. The print run drives the
 * open till form, one listed account at a time.
 */
#include "till/recherchepret.h"

#include "common/globals.h"
#include "common/invoicing.h"
#include "common/qbe.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/print/printers.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "till/caisse.h"

#include <QCoreApplication>
#include <QStringBuilder>

namespace till {

namespace {

namespace qbe = common::qbe;

// The name where a typed "*" is a wildcard ("*" alone lists every account of the base), the
// address where it is not.
QString formeNom(int, const QString& nom, const QString&) {
    return qbe::motifDebutEtoile(nom);
}
QString formeAdresse(int, const QString& adresse, const QString&) {
    return qbe::motifDebut(adresse);
}
// The date goes into the query as its serial day number, so DateDerniereImpression is compared as
// a number, not as text.
QString formeDate(int, const QString& date, const QString&) {
    return QString::number(qint64(basic::toSerial(basic::DateValue(date))));
}
// basic::Val takes the number out of the typed text, and nombreEcrit writes it back as query text.
QString formeNombre(int, const QString& nombre, const QString&) {
    return qbe::nombreEcrit(basic::Val(nombre), true);
}

// The reminder count is the text's leading number, 0 without one.
const QString NbreImpression = QStringLiteral("Nbre Impression");

} // namespace

// An empty count is no criterion and needs no check. Otherwise a refusal from refusNombre is
// prefixed with the box's label and ": ", so the clerk knows which box to fix.
QString refusRecherchePret(const CriteresPret& c) {
    if (c.nbreImpression.isEmpty()) return {};
    const QString refus =
        qbe::refusNombre(qbe::Genre::Entier, basic::Val(c.nbreImpression), c.nbreImpression);
    return refus.isEmpty() ? refus : NbreImpression + QStringLiteral(": ") + refus;
}

QString requeteRecherchePret(const CriteresPret& c) {
    QString requete;
    // The checkboxes pick the base query: paid-up wins over history, which wins over the default
    // of accounts in force with a balance still owed. All three exclude written-off accounts
    // (PerteDeb = 0), and all three select the same six columns in the order the list entry reads
    // them by position.
    if (c.paye)
        requete = QStringLiteral("Select cle, NbreImpression,nom, Prenom, TotalFrs,TotalAcompte "
                                 "from pretclient where TotalFrs=TotalAcompte and PerteDeb = 0 ");
    else if (c.historique)
        requete = QStringLiteral("Select cle, NbreImpression,nom, Prenom, TotalFrs, TotalAcompte "
                                 "from pretclient where PerteDeb = 0 ");
    else
        requete = QStringLiteral("Select cle,NbreImpression, nom, Prenom, TotalFrs,TotalAcompte "
                                 "from pretclient where actif = -1 and (TotalFrs<>TotalAcompte) "
                                 "and PerteDeb = 0 ");
    using qbe::Genre;
    // A print date that is no date adds nothing, without a word.
    const QString date = basic::IsDate(c.dateImpression) ? c.dateImpression : QString();
    // Each entry gives a box's label, the SQL put before its value, its kind, the typed text and
    // the shaper that turns the text into the value. An empty text adds nothing, which the date
    // above relies on. Every condition starts with " and ", so it follows the base's where clause.
    requete += qbe::conditions({
                                   {QStringLiteral("Nom"),
                                    " and nom like ",
                                    " and nom like ",
                                    Genre::Texte,
                                    qbe::Egal,
                                    c.nom,
                                    {},
                                    formeNom},
                                   {QStringLiteral("Adresse"),
                                    " and adresse like ",
                                    " and adresse like ",
                                    Genre::Texte,
                                    qbe::Egal,
                                    c.adresse,
                                    {},
                                    formeAdresse},
                                   {QStringLiteral("Date derniere impression"),
                                    " and DateDerniereImpression < ",
                                    " and DateDerniereImpression < ",
                                    Genre::Date,
                                    qbe::Egal,
                                    date,
                                    {},
                                    formeDate},
                                   {NbreImpression,
                                    " and NbreImpression = ",
                                    " and NbreImpression = ",
                                    Genre::Texte,
                                    qbe::Egal,
                                    c.nbreImpression,
                                    {},
                                    formeNombre},
                               })
                   .texte;
    // Ordering by key after the names keeps accounts with the same name and first name in a stable
    // order.
    return requete + QStringLiteral(" order by nom,prenom, cle");
}

// The stock code is quoted with db::quoteText before it joins the text. A slip with several lines
// of that code comes back once per line.
QString requeteArticlePret(const QString& code) {
    return QStringLiteral("Select PretClient.Cle,PretClient.Nom,PretClient.Prenom,"
                          "PretClient.Actif,PretClient.NbreImpression From "
                          "DetailPretClient,PretClient Where (DetailPretClient.ListStock = ") +
           db::quoteText(code) +
           QStringLiteral(" ) And (PretClient.Actif = True) And "
                          "DetailPretClient.CleClient=PretClient.Cle");
}

QString entreeRecherche(qint32 cle, const QVariant& impressions, const QString& nom,
                        const QString& prenom, double totalFrs, double totalAcompte) {
    // Amounts always show two decimals. For key 12 with 100 of goods and 40 of deposits, the entry
    // ends with "40.00 100.00 60.00": deposits, goods, then the balance owed.
    const auto montant = [](double m) { return basic::Format(m, QStringLiteral("#0.00")); };
    // Built in one piece: the search lists thousands of accounts.
    return QString::number(cle) % QLatin1StringView(": ") % basic::Str(impressions.toDouble()) %
           u' ' % nom % u' ' % prenom % QLatin1StringView("   ") % montant(totalAcompte) % u' ' %
           montant(totalFrs) % u' ' % montant(totalFrs - totalAcompte);
}

QString entreeArticle(qint32 cle, const QVariant& impressions, const QString& nom,
                      const QString& prenom) {
    // A null count shows as "-". The key comes first, followed by a space, so cleEntree can read
    // it back.
    return QString::number(cle) + u' ' +
           (impressions.isNull() ? QStringLiteral("-") : basic::CStr(impressions.toDouble())) +
           u' ' + nom + u' ' + prenom;
}

qint32 cleEntree(const QString& entree) {
    // Counts the leading digits only: "12: 2 Dupont" gives 12. An entry that does not start with a
    // digit gives an empty prefix, which toInt turns into 0; callers treat 0 as no account.
    qsizetype chiffres = 0;
    while (chiffres < entree.size() && entree[chiffres].isDigit())
        ++chiffres;
    return entree.left(chiffres).toInt();
}

// Header and lines are deleted in one transaction, committed only after both loops. The lines are
// looked for even when the header is gone, so lines left without a header are cleared too, and the
// caller learns of that case through entete.
PretEfface effacePret(db::Database& credit, qint32 cle) {
    PretEfface efface;
    db::Transaction transaction(credit);
    db::Recordset entete = credit.openRecordset(
        QStringLiteral("Select * from PretCLient where Cle = ") + basic::Str(cle));
    if (!entete.eof()) {
        entete.remove();
        efface.entete = true;
    }
    db::Recordset lignes = credit.openRecordset(
        QStringLiteral("Select * from DetailPretCLient where CleClient =") + basic::Str(cle));
    // Each pass removes the current row and moves on; lignes counts the rows removed.
    for (; !lignes.eof(); lignes.moveNext()) {
        lignes.remove();
        ++efface.lignes;
    }
    transaction.commit();
    return efface;
}

// Only the two written columns are opened. Without nombre, a count of 2 becomes 3 and a null count
// becomes 0; with nombre 5 the count becomes 5 whatever it was. The last print date becomes today
// in every case.
bool compteImpression(db::Database& credit, qint32 cle, std::optional<qint16> nombre) {
    db::Recordset pret = credit.openRecordset(
        QStringLiteral(
            "Select NbreImpression, DateDerniereImpression from PretClient where cle = ") +
        basic::Str(cle));
    if (pret.eof()) return false;
    pret.edit();
    const QVariant avant = pret.value("NbreImpression");
    pret["NbreImpression"] = nombre ? *nombre : avant.isNull() ? 0 : avant.toInt() + 1;
    pret["DateDerniereImpression"] = basic::Date();
    pret.update();
    return true;
}

// Only Actif changes and the slip stays in the file. The default search (actif = -1) and the
// article search (Actif = True) no longer find it, while the history search still does.
bool annulePret(db::Database& credit, qint32 cle) {
    db::Recordset pret = credit.openRecordset(
        QStringLiteral("Select actif from PretClient where cle = ") + QString::number(cle));
    if (pret.eof()) return false;
    pret.edit();
    pret["Actif"] = false;
    pret.update();
    return true;
}

} // namespace till

namespace {

// The till whose slip the window hands over; the till opens this window.
Caisse* caisse() {
    // Null when no till form is loaded; the print run and Quit then skip their work on the till.
    return dynamic_cast<Caisse*>(ui::loadedForm(QStringLiteral("Caisse")));
}

// Each call opens the credit file named by GlbBasePret anew, with its path converted by
// sys::toLinuxPath; callers keep the result for one action only.
std::shared_ptr<db::Database> credit() {
    return db::Database::open(sys::toLinuxPath(GlbBasePret));
}

const QString LogoImpression =
    QStringLiteral("c:\\userdat\\magasin\\facture magasin\\logoimp1.bmp");

// Every failure on the credit file is reported the same way, with the file name and the error's
// description.
void signale(const basic::Error& e) {
    ui::MsgBox(QCoreApplication::translate("till", "The credit file %1 cannot be read: %2")
                   .arg(GlbBasePret, e.description()),
               ui::vbExclamation, QStringLiteral("Error"));
}

} // namespace

RecherchePret::RecherchePret() : Form(QStringLiteral("RecherchePret")) {
    setWindowTitle(QStringLiteral("Recherche de crédit"));
    setFocusColours(false);
    Nom->setToolTip(QStringLiteral("Tapez Return pour effectuer la recherche, * et RETURN pour "
                                   "tous les crédits ouverts. * + Return pour toutes les fiches "
                                   "de crédit"));
    TextAdresse->setToolTip(QStringLiteral("Tapez Return pour effectuer la recherche"));
    TextJourRappel->setToolTip(QStringLiteral("Nbre de jour avant rappel + ENTER"));
    ListNom->setToolTip(
        QStringLiteral("Selection le nom grâce au curseur et appuyer sur la touche ENTER"));
    ListNom->setVisible(false);
    // The logo is for the print-out, not to be seen.
    Picture1->setVisible(false);
    placeControls();

    // Return in any of the four criteria boxes runs the same search. The article box searches only
    // when it holds text.
    for (ui::TextBox* champ : {Nom, TextAdresse, TextDateImpression, TextNreImpression})
        champ->onKeyDown = [this](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyReturn) RechercheFicheCredit();
        };
    NoArticle->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn && !NoArticle->Text().isEmpty()) rechercheArticle();
    };
    TextJourRappel->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) jourRappel();
    };
    // In the list, Return takes the entry for the till and closes the window; Delete removes the
    // account after a confirmation.
    ListNom->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn) prend();
        if (KeyCode == ui::vbKeyDelete) efface();
    };
    ListNom->onDblClick = [this] { prend(); };
    Command1->onClick = [this] { RechercheFicheCredit(); };
    Command2->onClick = [this] { Command2_Click(); };
    Command3->onClick = [this] { Command3_Click(); };
    // The print run needs invoicing's merge file and print engine.
    Command3->setEnabled(invoicing().EcritFichierFacture && invoicing().ImprimeFacture);
    setFocusOrder({Nom, TextAdresse, NoArticle, TextDateImpression, TextJourRappel,
                   TextNreImpression, ListNom, CheckPaye, Historique, CheckBVR, ListImprimante,
                   Command1, Command2, Command3});
}

// Sizes are in twips. The six label and box rows go down 360 apart from 120, so the sixth row sits
// at 1920. ListNom's position is inside Frame1, its parent, not inside the window.
void RecherchePret::placeControls() {
    ui::placeTwips(this, 0, 0, 9000, 6600);
    setFixedSize(size());
    const std::pair<ui::Label*, ui::TextBox*> champs[] = {{Label1, Nom},
                                                          {Label2, TextAdresse},
                                                          {Label3, NoArticle},
                                                          {Label4, TextDateImpression},
                                                          {Label5, TextJourRappel},
                                                          {Label6, TextNreImpression}};
    for (int r = 0; r < 6; ++r) {
        ui::placeTwips(champs[r].first, 120, 120 + r * 360, 2280, 285);
        ui::placeTwips(champs[r].second, 2460, 120 + r * 360, 3000, 285);
    }
    ui::placeTwips({
        {CheckPaye, 5640, 120, 3240, 285},
        {Historique, 5640, 480, 3240, 285},
        {CheckBVR, 5640, 840, 3240, 285},
        {ListImprimante, 5640, 1200, 3240, 315},
        {Frame1, 120, 2340, 8760, 3540},
        {ListNom, 120, 270, 8520, 3150},
        {Command1, 120, 6000, 1800, 420},
        {Command2, 2040, 6000, 1800, 420},
        {Command3, 3960, 6000, 4920, 420},
    });
}

void RecherchePret::Form_Load() {
    // The print section is set and the printer box filled before any print run. The box lists what
    // print::Printers returns, with the current printer shown.
    GlbSectionImpression = QStringLiteral("IMPRESSION1");
    for (const print::PrinterInfo& imprimante : print::Printers())
        ListImprimante->AddItem(imprimante.DeviceName);
    ListImprimante->setText(print::printer().DeviceName());
    try {
        // When the logo fails to load, Picture1 stays empty, and optionsImpression then passes no
        // logo file.
        Picture1->setPicture(ui::LoadPicture(sys::toLinuxPath(LogoImpression)));
    } catch (const basic::Error&) {
        // Without the logo the invoices print without it.
    }
}

// Rows are gathered first and added in one call at the end. ListNom is cleared only once the query
// has opened, so a file that cannot be opened leaves the earlier results shown. The list becomes
// visible on the first search that returns a row, and nothing here hides it again.
template <class Entree> void RecherchePret::liste(const QString& requete, Entree entree) {
    QStringList entrees;
    try {
        const auto base = credit();
        db::Recordset rs = base->openRecordset(requete);
        ListNom->Clear();
        if (!rs.eof()) ListNom->setVisible(true);
        for (; !rs.eof(); rs.moveNext())
            entrees.append(entree(rs));
    } catch (const basic::Error& e) {
        signale(e);
    }
    // What was read before a failure stays listed.
    ListNom->AddItems(entrees);
}

void RecherchePret::RechercheFicheCredit() {
    till::CriteresPret criteres;
    criteres.nom = Nom->Text();
    criteres.adresse = TextAdresse->Text();
    criteres.dateImpression = TextDateImpression->Text();
    criteres.nbreImpression = TextNreImpression->Text();
    criteres.paye = CheckPaye->Value() == ui::vbChecked;
    criteres.historique = Historique->Value() == ui::vbChecked;
    // A refused count stops the search and puts the focus back in the count box, the only box
    // refusRecherchePret checks.
    if (const QString refus = till::refusRecherchePret(criteres); !refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbExclamation);
        TextNreImpression->setFocus();
        return;
    }
    // With GlbControle at 1, the file about to be searched is shown first.
    if (GlbControle == 1)
        ui::MsgBox(QStringLiteral("Base de pret ") + basic::Trim(GlbBasePret), ui::vbOKOnly);
    liste(till::requeteRecherchePret(criteres), [](db::Recordset& rs) {
        // By position: cle, NbreImpression, nom, Prenom, TotalFrs, TotalAcompte.
        return till::entreeRecherche(rs.value(0).toInt(), rs.value(1), rs.text(2), rs.text(3),
                                     rs.value(4).toDouble(), rs.value(5).toDouble());
    });
}

void RecherchePret::rechercheArticle() {
    // Columns by position: 0 key, 1 name, 2 first name, 4 count. Column 3, Actif, is not shown.
    liste(till::requeteArticlePret(NoArticle->Text()), [](db::Recordset& rs) {
        return till::entreeArticle(rs.value(0).toInt(), rs.value(4), rs.value(1).toString(),
                                   rs.value(2).toString());
    });
}

void RecherchePret::jourRappel() {
    // Fills the print date with the date that many days back: typing 30 gives today minus 30 days
    // as dd.MM.yyyy, so the next search lists the accounts last printed before it.
    const QDateTime date = basic::Now().addDays(-qint64(basic::Val(TextJourRappel->Text())));
    TextDateImpression->setText(basic::Format(date, QStringLiteral("dd.MM.yyyy")));
}

ImpressionReleve RecherchePret::optionsImpression() const {
    return {CheckBVR->Value() == ui::vbChecked, ListImprimante->Text(),
            Picture1->Picture().isNull() ? QString() : LogoImpression};
}

void RecherchePret::AppelFiche() {
    if (ListNom->ListCount() == 0) return;
    // Any index not above 0, including -1 for no current entry, takes the first entry.
    const int index = ListNom->ListIndex() > 0 ? ListNom->ListIndex() : 0;
    GlbClePret = till::cleEntree(ListNom->List(index));
}

void RecherchePret::prend() {
    // GlbClePret is set before the window unloads; Caisse::Command5_Click reads it once this modal
    // window returns.
    AppelFiche();
    Unload();
}

void RecherchePret::efface() {
    const int index = ListNom->ListIndex();
    // Only a selected current entry with a positive key is deleted.
    if (index < 0 || !ListNom->Selected(index)) return;
    const qint32 cle = till::cleEntree(ListNom->List(index));
    if (cle <= 0) return;
    if (ui::MsgBox(QStringLiteral("Etes-vous sur de vouloir effacer l'enregistrement"),
                   ui::vbYesNo | ui::vbQuestion, QStringLiteral("Credit")) != ui::vbYes)
        return;
    try {
        const auto base = credit();
        const till::PretEfface efface = till::effacePret(*base, cle);
        // A header that was already gone is reported with the count of lines just removed; a
        // normal deletion is silent.
        if (!efface.entete)
            ui::MsgBox(QCoreApplication::translate("till", "The credit account %1 was already "
                                                           "deleted; its %2 lines are deleted now.")
                           .arg(cle)
                           .arg(efface.lignes),
                       ui::vbInformation, QStringLiteral("Credit"));
    } catch (const basic::Error& e) {
        signale(e);
    }
    // The search runs again whether or not the deletion worked, so the list matches the file.
    RechercheFicheCredit();
}

void RecherchePret::Command2_Click() {
    // The till's slip key goes back to 0, so it holds no account from this search.
    if (Caisse* till = caisse()) till->ClePret->setText(QStringLiteral("0"));
    Unload();
}

void RecherchePret::Command3_Click() {
    Caisse* till = caisse();
    if (!till) return;
    // Each listed entry is loaded into the till through GlbClePret and RempliCaisseFiche. The key
    // is then read from the till's ClePret, which holds 0 when the slip no longer exists. The
    // invoice file is written and printed, then counted with no set number, so its count goes up
    // by one.
    for (int i = 0; i < ListNom->ListCount(); ++i) {
        GlbClePret = till::cleEntree(ListNom->List(i));
        till->RempliCaisseFiche();
        const qint32 cle = qint32(basic::Val(till->ClePret->Text()));
        invoicing().EcritFichierFacture(cle, 0);
        // Printed with this window's options (optionsImpression()).
        invoicing().ImprimeFacture(1, 0);
        try {
            const auto base = credit();
            till::compteImpression(*base, cle, std::nullopt);
        } catch (const basic::Error& e) {
            signale(e);
        }
        // Repainting shows each loaded slip in the till while the run goes on.
        till->repaint();
    }
}
