/*
 * Runs the invoicing dialog, where the clerk finds a debtor by name in the invoice database or
 * takes the till sale's client as a new one, and the sale is recorded as an invoice. Form_Load
 * opens that database into base_ and reads GlbNumTirage from it when not yet set. It then copies
 * the sale's client name into the search fields and runs the first search. facture asks whether to
 * print, records the invoice, passes its number back to the till, writes the merge file and opens
 * the print when asked. The window closes after each invoicing attempt.
 */
#include "invoicing/facturation.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/invoicing.h"
#include "common/language.h"
#include "common/listemaitre.h"
#include "common/qbe.h"
#include "invoicing/impressionfacture.h"
#include "invoicing/invoicestore.h"
#include "invoicing/mergefile.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/textorder.h"
#include "platform/db/errors.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

namespace {

const QString Debiteurs =
    QStringLiteral("Select Numero, nom, prenom, adresse1, adresse2,npa, localite from debiteur");
// The query's fields in its order, each headed by its name, at the grid's width.
const common::Colonne ColonnesDebiteurs[] = {
    {QStringLiteral("Numero"), -1},   {QStringLiteral("nom"), -1},
    {QStringLiteral("prenom"), -1},   {QStringLiteral("adresse1"), -1},
    {QStringLiteral("adresse2"), -1}, {QStringLiteral("npa"), -1},
    {QStringLiteral("localite"), -1}};

// The range of a name: the value less its last character, then "a" to "z" ("Dupont" finds Dupond
// and Dupontel). A name ending in anything but a letter would not lie in that range ("#12#",
// "[Müller]") and "*" would find every name: there the range of the names that begin with the
// value.
QString formeEntre(int, const QString& valeur, const QString&) {
    // Only the last character decides the bounds: "Dupont" gives 'Dupona' and 'Duponz', both
    // quoted.
    const QString dernier = valeur.right(1);
    const bool lettre =
        basic::compareText(dernier, u"a") >= 0 && basic::compareText(dernier, u"z") <= 0;
    QString reste = valeur;
    const QString bas = lettre ? valeur.chopped(1) + u'a' : BorneInferieure(reste);
    const QString haut = lettre ? valeur.chopped(1) + u'z' : BorneSuperieure(reste);
    return db::quoteText(bas) + QStringLiteral(" and ") + db::quoteText(haut);
}

} // namespace

Facturation::Facturation() : Form(QStringLiteral("Facturation")) {
    setWindowTitle(QStringLiteral("Facturation ..."));
    common::fixedDialog(*this);
    setFocusColours(false);
    ui::placeTwips(this, 0, 0, 9600, 5400);
    setFixedSize(size());
    ui::placeTwips({
        {Label1, 120, 120, 6000, 255},
        {Label2, 120, 510, 600, 255},
        {Text1, 780, 480, 2760, 285},
        {Label3, 3660, 510, 900, 255},
        {Text2, 4620, 480, 2400, 285},
        {Command3, 7200, 450, 2280, 345},
        {DBGrid1, 120, 960, 9360, 3720},
        {Command4, 120, 4860, 5160, 375},
        {Command1, 5880, 4860, 1680, 375},
        {Command2, 7800, 4860, 1680, 375},
    });
    DBGrid1->setFixedCols(0);
    setFocusOrder({Text1, Text2, Command3, DBGrid1, Command4, Command1, Command2});

    Command3->onClick = [this] { Command3_Click(); };
    Command1->onClick = [this] {
        unePression.run([this] {
            // With only the header row, Val gets an empty text in place of a debtor number.
            facture(qint32(basic::Val(DBGrid1->Rows() > 1 ? DBGrid1->TextMatrix(DBGrid1->Row(), 0)
                                                          : QString())),
                    false);
        });
    };
    Command4->onClick = [this] {
        unePression.run([this] {
            // Without a till sale, or with a client that has no name, there is nothing to make a
            // debtor from: the message is shown and the window closes.
            if (!tillInvoice().vente || tillInvoice().vente().client.Nom.isEmpty()) {
                ui::MsgBox(common::resourceText(578));
                Unload();
                return;
            }
            // 0 with nouveau set: the debtor is made from the sale's client.
            facture(0, true);
        });
    };
    Command2->onClick = [this] { Unload(); };
}

void Facturation::Form_Load() {
    try {
        base_ = db::Database::open(sys::toLinuxPath(GlbBaseDonneeFacture));
        // GlbNumTirage is read only while it is below 1, so later loads keep the value already
        // read.
        if (GlbNumTirage < 1) {
            db::Recordset configuration =
                base_->openRecordset(QStringLiteral("Select GlbNumTirage from configuration"));
            // An empty configuration becomes an error like a failed open and is rewrapped below
            // with the database name. The error leaves Form_Load, so the fields are not filled and
            // no search runs.
            if (configuration.eof())
                throw basic::Error(
                    db::err::NoCurrentRecord,
                    QCoreApplication::translate("invoicing", "The table configuration is empty."));
            // The field's text is parsed with Val and then converted by CLng.
            GlbNumTirage = basic::CLng(basic::Val(configuration["GlbNumTirage"].text()));
        }
    } catch (const basic::Error& e) {
        throw basic::Error(
            e.number(),
            QCoreApplication::translate("invoicing", "The invoice database %1 cannot be used: %2")
                .arg(GlbBaseDonneeFacture, e.description()));
    }
    // The sale's client fills the name fields, so the first search lists debtors near that name.
    if (tillInvoice().vente) {
        const VenteFacture vente = tillInvoice().vente();
        Text1->setText(vente.client.Nom);
        Text2->setText(vente.client.Prenom);
    }
    Command3_Click();
}

QString Facturation::DefinitSql() const {
    using common::qbe::Genre;
    const QString conditions = common::qbe::conditions({
                                                           {Label2->text(),
                                                            " where nom between ",
                                                            " and nom between ",
                                                            Genre::Texte,
                                                            common::qbe::Egal,
                                                            Text1->Text(),
                                                            {},
                                                            formeEntre},
                                                           {Label3->text(),
                                                            " where prenom between ",
                                                            " and prenom between ",
                                                            Genre::Texte,
                                                            common::qbe::Egal,
                                                            Text2->Text(),
                                                            {},
                                                            formeEntre},
                                                       })
                                   .texte;
    // With both fields blank the query is empty rather than the whole debtor table.
    return conditions.isEmpty() ? QString() : Debiteurs + conditions;
}

void Facturation::Command3_Click() {
    // Row 1, the first debtor, becomes current when any was found; otherwise the header row stays
    // current.
    if (common::remplitListe(*DBGrid1, sys::toLinuxPath(GlbBaseDonneeFacture), DefinitSql(),
                             ColonnesDebiteurs) > 0)
        DBGrid1->setRow(1);
}

void Facturation::facture(qint32 debiteur, bool nouveau) {
    // The question comes before any check, so it is asked even when nothing will be recorded.
    const bool imprime =
        ui::MsgBox(QStringLiteral("Faut'il imprimer directement la facture"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Facturation")) == ui::vbYes;
    // Only a debtor number above 0 or a new debtor records anything.
    if (debiteur > 0 || nouveau) {
        // Without a till sale, an empty VenteFacture is recorded for the chosen debtor.
        const VenteFacture vente = tillInvoice().vente ? tillInvoice().vente() : VenteFacture();
        std::optional<invoice::FactureEnregistree> f;
        try {
            // Recorded with today's date. On failure f stays empty, so no number reaches the till
            // and no file is written.
            f = invoice::enregistreFacture(*base_, vente, {debiteur, imprime}, basic::Date());
        } catch (const basic::Error& e) {
            ui::MsgBox(QCoreApplication::translate(
                           "invoicing", "The invoice was not recorded in %1, none of its rows: %2")
                           .arg(GlbBaseDonneeFacture, e.description()),
                       ui::vbCritical);
        }
        if (f) {
            // The till gets the number only when it supplies the hook.
            if (tillInvoice().setNumFacture)
                tillInvoice().setNumFacture(QString::number(f->numFacture));
            ui::MsgBox(common::resourceText(579));
            // A merge file that could not be written is said, and nothing stale is printed.
            if (invoice::EcritFichierFacture(f->debiteur, f->numFacture) && imprime)
                ui::form<ImpressionFacture>().Show(ui::vbModal);
        }
    }
    // The window closes on every path, failure included.
    Unload();
}
