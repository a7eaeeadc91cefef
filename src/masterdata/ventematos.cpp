/*
 * Lets the clerk list sold rental articles and move them to the article archive. Four list boxes
 * run side by side, one entry per sale in each. Return in the remark box appends the typed sale,
 * Delete in the number list removes the selected entry from all four, and ventes reads them back
 * in that order. ArchivageArticle hands them to archiveVentes, which attaches the archive file,
 * moves each live article in one transaction and returns the sales it could not find; only those
 * stay listed.
 */
#include "masterdata/ventematos.h"

#include "common/articlemove.h"
#include "common/dialogstyle.h"
#include "common/fieldtext.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>
#include <QSet>

namespace masterdata {

namespace {

// The alias of the article archive while the sales move.
const QString Archive = QStringLiteral("archart");

} // namespace

IssueVente archiveVentes(db::Database& base, const QString& archive,
                         const QList<VenteListee>& ventes) {
    // A file joins the transaction only when attached before it begins.
    db::Attachment attachement(base, archive, Archive);
    // The transaction begins after the attachment and is committed only after every sale, so an
    // exception from any sale leaves it uncommitted.
    db::Transaction transaction(base);
    db::Recordset archives = base.openRecordset(Archive + QStringLiteral(".Article"));
    IssueVente issue;
    // Numbers compare without regard to case, as the look-up does.
    QSet<QString> deplaces;
    for (const VenteListee& vente : ventes) {
        db::Recordset vivant =
            base.openRecordset(QStringLiteral("Select * from Article where numArticle = ") +
                               db::quoteText(vente.numero));
        // A number with no live article is unknown only when no earlier sale of this list moved
        // it. Example: "ab12" then "AB12" moves the articles once and reports neither sale.
        if (vivant.eof()) {
            if (!deplaces.contains(vente.numero.toCaseFolded())) issue.inconnues << vente;
            continue;
        }
        // Every live article with the number is moved, and each one is counted in deplaces.
        for (; !vivant.eof(); vivant.moveNext()) {
            archives.addNew();
            common::copieArticle(vivant, archives);
            // The typed price is stored as CStr of Val: "abc" reads as 0 and is stored as "0".
            archives["VentePrix"] = basic::CStr(basic::Val(vente.prix));
            archives["VenteDate"] = basic::DateValue(vente.date);
            common::texteCoupe(archives["VenteRemarques"], vente.remarque);
            archives.update();
            // The live row is removed only after its archive copy is written.
            vivant.remove();
            ++issue.deplaces;
        }
        // The number is kept in folded case, so a later sale with the same number in other letters
        // is found here.
        deplaces.insert(vente.numero.toCaseFolded());
    }
    transaction.commit();
    return issue;
}

} // namespace masterdata

namespace {

QString message(const char* texte) {
    return QCoreApplication::translate("articles", texte);
}

} // namespace

VenteMatos::VenteMatos() : Form(QStringLiteral("VenteMatos")) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    setWindowTitle(QStringLiteral("Vente matériel"));
    DateText->setMask(QStringLiteral("##.##.####"));
    DateText->setFormat(QStringLiteral("dd.mm.yyyy"));
    DateText->setPromptChar(u'_');
    placeControls();
    // The buttons do not become the default button when they get focus, so Return keeps its
    // meaning in the entry boxes.
    for (ui::CommandButton* bouton : {Command1, Command2})
        bouton->setAutoDefault(false);
    setFocusOrder({NumeroText, PrixText, DateText, RemarquesText, List1, List2, List4, List3,
                   Command1, Command2});

    // Escape in the number, price or date box closes the window; RemarquesText handles its own
    // Escape.
    for (ui::Control* champ : std::initializer_list<ui::Control*>{NumeroText, PrixText, DateText})
        champ->onKeyDown = [this](int& KeyCode, int) {
            if (KeyCode == ui::vbKeyEscape) Unload();
        };
    RemarquesText->onKeyDown = [this](int& KeyCode, int) { RemarquesText_KeyDown(KeyCode); };
    List1->onKeyDown = [this](int& KeyCode, int) { List1_KeyDown(KeyCode); };
    Command1->onClick = [this] {
        // unePression_ runs the archiving once per press; the window closes only when it returns
        // true.
        unePression_.run([this] {
            if (ArchivageArticle()) Unload();
        });
    };
    Command2->onClick = [this] { Unload(); };
}

void VenteMatos::placeControls() {
    ui::placeTwips(this, 0, 0, 6720, 4560);
    setFixedSize(size());
    ui::placeTwips({
        {Label1, 120, 120, 1500, 255},
        {NumeroText, 120, 390, 1500, 285},
        {List1, 120, 780, 1500, 3000},
        {Label2, 1680, 120, 1080, 255},
        {PrixText, 1680, 390, 1080, 285},
        {List2, 1680, 780, 1080, 3000},
        {Label4, 2820, 120, 1200, 255},
        {DateText, 2820, 390, 1200, 285},
        {List4, 2820, 780, 1200, 3000},
        {Label3, 4080, 120, 2520, 255},
        {RemarquesText, 4080, 390, 2520, 285},
        {List3, 4080, 780, 2520, 3000},
        {Command1, 120, 3960, 2640, 375},
        {Command2, 4800, 3960, 1800, 375},
    });
}

void VenteMatos::Form_Load() {
    DateText->setText(basic::Format(basic::Now(), QStringLiteral("dd.mm.yyyy")));
    const std::pair<QWidget*, int> textes[] = {{Label1, 33}, {Label2, 34},   {Label4, 35},
                                               {Label3, 36}, {Command1, 37}, {Command2, 38}};
    // The labels take texts 33 to 36 and the two buttons 37 and 38; anything that is not a QLabel
    // is taken for a push button.
    for (const auto& [controle, numero] : textes) {
        const QString texte = common::resourceText(numero);
        if (auto* label = qobject_cast<QLabel*>(controle))
            label->setText(texte);
        else
            static_cast<QPushButton*>(controle)->setText(texte);
    }
}

void VenteMatos::ajoute(const masterdata::VenteListee& vente) {
    List1->AddItem(vente.numero);
    List2->AddItem(vente.prix);
    List4->AddItem(vente.date);
    List3->AddItem(vente.remarque);
}

QList<masterdata::VenteListee> VenteMatos::ventes() const {
    QList<masterdata::VenteListee> liste;
    for (int i = 0; i < List1->ListCount(); ++i)
        liste.append({List1->List(i), List2->List(i), List4->List(i), List3->List(i)});
    return liste;
}

void VenteMatos::RemarquesText_KeyDown(int KeyCode) {
    if (KeyCode == ui::vbKeyEscape) {
        Unload();
        return;
    }
    if (KeyCode != ui::vbKeyReturn) return;
    // The date must be valid before any sale is added, as archiveVentes converts it with
    // DateValue.
    if (!basic::IsDate(DateText->Text())) {
        ui::MsgBox(common::langue("MsgFmtDatInc"));
        return;
    }
    ajoute({NumeroText->text(), PrixText->text(), DateText->Text(), RemarquesText->text()});
    // The date stays for the next article.
    for (ui::TextBox* champ : {NumeroText, PrixText, RemarquesText})
        champ->clear();
    NumeroText->setFocus();
}

void VenteMatos::List1_KeyDown(int KeyCode) {
    if (KeyCode != ui::vbKeyDelete) return;
    const int index = List1->ListIndex();
    if (index < 0) {
        ui::MsgBox(common::langue("MsgAuNumSel"));
        return;
    }
    // Removing the same index from each list keeps the four aligned.
    for (ui::ListBox* liste : {List1, List2, List4, List3})
        liste->RemoveItem(index);
}

bool VenteMatos::ArchivageArticle() {
    if (List1->ListCount() == 0) {
        ui::MsgBox(common::resourceText(577), ui::vbInformation);
        RemarquesText->setFocus();
        return false;
    }
    masterdata::IssueVente issue;
    try {
        // Any error reaches the clerk with the list untouched.
        issue = masterdata::archiveVentes(*common::mainDatabase(),
                                          sys::toLinuxPath(GlbBaseDonneearticle), ventes());
    } catch (const basic::Error& erreur) {
        ui::MsgBox(message("The articles could not be archived, none was moved: %1")
                       .arg(erreur.description()),
                   ui::vbExclamation);
        return false;
    }
    // With every number found, the form closes.
    if (issue.inconnues.isEmpty()) return true;
    QStringList numeros;
    // The lists are rebuilt from the unknown sales alone, so the archived ones leave the list.
    for (ui::ListBox* liste : {List1, List2, List4, List3})
        liste->Clear();
    for (const masterdata::VenteListee& vente : issue.inconnues) {
        ajoute(vente);
        numeros << vente.numero;
    }
    ui::MsgBox(message("No article has these numbers; they stay listed, the others were "
                       "archived: %1")
                   .arg(numeros.join(QStringLiteral(", "))),
               ui::vbExclamation);
    return false;
}
