/*
 * Builds a mail-merge address file of the customers whose turnover passes a typed minimum. The
 * window gathers a minimum above 10, an optional country, a locality filled from a postcode, and a
 * period. When the rental type is 3, OK sums the main database's till totals per person; for any
 * other type it takes the archive's rental records one line each. Both paths write adresse.txt in
 * the program folder, as a Tab-separated header followed by the rows.
 */
#include "reports/mailingca.h"

#include "common/clientsearch.h"
#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "reports/exports.h"

namespace mailing {

namespace {

// The filters on the country and the locality typed, in the order the window writes them.
QString filtres(const Criteres& criteres) {
    // Only exact matches count, and an empty box adds no condition.
    QString texte;
    if (!criteres.pays.isEmpty())
        texte += QStringLiteral(" and pays = ") + db::quoteText(criteres.pays);
    if (!criteres.localite.isEmpty())
        texte += QStringLiteral(" and Localite = ") + db::quoteText(criteres.localite);
    return texte;
}

} // namespace

std::optional<QStringList> lignesCaisse(db::Database& base, const Criteres& criteres) {
    QString requete = QStringLiteral(
        "Select Titre,Nom, prenom, adresse,adresse2,Adresse3,npa, localite, encaissementTotal "
        "from CaisseClient where EncaissementTotal > 0");
    // A start alone leaves its own day out ("date >"); both days count in a period.
    if (criteres.debut == 0)
        requete += u' ';
    else if (criteres.fin == 0)
        requete += QStringLiteral(" and date > ") + QString::number(criteres.debut);
    else
        requete += QStringLiteral(" and date between ") + QString::number(criteres.debut) +
                   QStringLiteral(" and ") + QString::number(criteres.fin);
    // The order by keeps each person's rows adjacent, which the grouping below relies on.
    requete += filtres(criteres) + QStringLiteral(" order by nom, prenom, adresse");

    db::Recordset caisse = base.openRecordset(requete);
    // No row at all gives no list, so the window reports no address. Rows that all stay at or
    // under the minimum give an empty list instead, and the file gets only its header.
    if (caisse.eof()) return std::nullopt;
    QStringList lignes;
    QString personne, adresse;
    double total = 0;
    // Closes one person. The total must be strictly above the minimum, so rows of 30 and 15
    // against a minimum of 40 give one line totalling 45.
    const auto ferme = [&] {
        if (total > criteres.minimum)
            lignes << adresse + u'\t' + basic::Format(total, QStringLiteral("######.#0"));
    };
    for (bool premiere = true; !caisse.eof(); caisse.moveNext(), premiere = false) {
        // A person is the Tab-joined name, first name and address; a change in any of them starts
        // a new line.
        const QString cle = reports::champs(caisse, {"Nom", "Prenom", "Adresse"}, u'\t');
        if (premiere || cle != personne) {
            if (!premiere) ferme();
            personne = cle;
            adresse = reports::champs(
                caisse,
                {"Nom", "Titre", "Prenom", "Adresse", "Adresse2", "Adresse3", "Npa", "Localite"},
                u'\t');
            total = 0;
        }
        total += caisse.value(QStringLiteral("EncaissementTotal")).toDouble();
    }
    // The last person is closed after the loop, as no key change follows it.
    ferme();
    return lignes;
}

QStringList lignesLocation(db::Database& archive, const Criteres& criteres, qint16 typeLoc) {
    // Here the minimum applies to each record on its own, with no sum made. Records without a
    // postcode are left out, and only the rental type passed matches.
    db::Recordset fiches = archive.openRecordset(
        QStringLiteral("Select Nom, prenom, adresse, localite, npa, encaissement from Location "
                       "where encaissement > ") +
        basic::CStr(criteres.minimum) + QStringLiteral(" and TypeLoc = ") +
        QString::number(typeLoc) + QStringLiteral(" and Npa <> '' ") + filtres(criteres));
    QStringList lignes;
    for (; !fiches.eof(); fiches.moveNext())
        lignes << reports::champs(fiches, {"Nom", "Prenom", "Adresse", "Npa", "Localite"}, u'\t') +
                      u'\t' + basic::Str(fiches.value(QStringLiteral("encaissement")).toDouble());
    return lignes;
}

void ecritAdresses(const QString& fichier, bool caisse, const QStringList& lignes) {
    basic::SeqWriter sortie(fichier);
    // The header follows the source: till lines carry the title and three address lines, while
    // rental lines have a single address.
    sortie.print(caisse ? QStringLiteral("Nom\tTitre\tPrenom\tAdresse\tAdresse2\tAdresse3\tNpa\t"
                                         "Localite\tEncaissement")
                        : QStringLiteral("Nom\tPrenom\tAdresse\tNpa\tLocalite\tEncaissement"));
    for (const QString& ligne : lignes)
        sortie.print(ligne);
    sortie.close();
}

} // namespace mailing

namespace {

// The design, in twips: labels on the left, boxes on the right, the buttons below.
constexpr int Left = 120, LabelWidth = 1335, BoxLeft = 1575, BoxWidth = 2535;
constexpr int RowTop = 120, RowStep = 420, RowHeight = 315;
// The buttons sit one gap below the six rows: 120 + 6 × 420 + 120 = 2760. The design is therefore
// 1575 + 2535 + 120 = 4230 wide and 2760 + 375 + 120 = 3255 high.
constexpr int ButtonTop = RowTop + 6 * RowStep + 120, ButtonWidth = 1215, ButtonHeight = 375;
constexpr int DesignWidth = BoxLeft + BoxWidth + 120, DesignHeight = ButtonTop + ButtonHeight + 120;

// The countries offered in the list. The box text is cleared on load, so no country filter applies
// until a country is chosen or typed.
const char* const Pays[] = {"SUISSE",   "FRANCE",     "AUTRICHE",   "ETATS UN.", "BELGIQUE",
                            "ITALIE",   "ALLEMAGNE",  "NORVEGE",    "DANEMARK",  "ESPAGNE",
                            "HOLLANDE", "GRANDE BR.", "AFRIQUE SUD"};

} // namespace

MailingCA::MailingCA() : Form(QStringLiteral("MailingCA")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Mailing pour Client CA minim."));
    ChiffreAffaire->setFormat(QStringLiteral("####.#0"));
    Label4->setText(QStringLiteral("Date de"));
    Label5->setText(QStringLiteral("Date à"));
    Text1->onLostFocus = [this] {
        if (!Text1->Text().isEmpty()) RempliLocaliteNpa(Text1->Text());
    };
    Ok->onClick = [this] { Ok_Click(); };
    Command3d1->onClick = [this] { Unload(); };
    placeControls();
    setFocusOrder({ChiffreAffaire, Text1, Text5, Combo1, Ok, Command3d1, TextDateDe, TextDateA});
}

void MailingCA::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    // Rows go down in this order, one RowStep apart; Text5 has no label and sits just under the
    // postcode box.
    const std::pair<QWidget*, QWidget*> lignes[] = {{Label1, ChiffreAffaire}, {Label3, Text1},
                                                    {nullptr, Text5},         {Label2, Combo1},
                                                    {Label4, TextDateDe},     {Label5, TextDateA}};
    int top = RowTop;
    for (const auto& [label, boite] : lignes) {
        if (label) ui::placeTwips(label, Left, top, LabelWidth, RowHeight);
        ui::placeTwips(boite, BoxLeft, top, BoxWidth, RowHeight);
        top += RowStep;
    }
    ui::placeTwips({
        {Ok, Left, ButtonTop, ButtonWidth, ButtonHeight},
        {Command3d1, DesignWidth - 120 - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight},
    });
}

void MailingCA::Form_Load() {
    const std::pair<QWidget*, int> libelles[] = {
        {Label1, 237}, {Label2, 238}, {Label3, 239}, {Ok, 328}, {Command3d1, 329}};
    for (const auto& [controle, numero] : libelles) {
        // Labels and buttons set their text through different types, so each control is tried as a
        // label first.
        if (auto* label = qobject_cast<QLabel*>(controle))
            label->setText(common::resourceText(numero));
        else
            static_cast<QAbstractButton*>(controle)->setText(common::resourceText(numero));
    }
    for (const char* pays : Pays)
        Combo1->AddItem(QString::fromUtf8(pays));
    Combo1->setText(QString());
}

void MailingCA::RempliLocaliteNpa(const QString& npa) {
    // The code by its number: "1950 x" finds the localities of 1950.
    RempliLocalites(*Text5, *Combo1, basic::Val(npa));
}

std::optional<qint32> MailingCA::jourSaisi(ui::TextBox* boite, int message) {
    const QString date = boite->Text();
    // An empty box means no limit and gives 0, which lignesCaisse reads as no bound on that side.
    if (date.isEmpty()) return 0;
    // An invalid date is reported with the given message and the box is focused with its text
    // selected; the empty result makes Ok_Click stop.
    if (!basic::IsDate(date)) {
        ui::MsgBox(common::resourceText(message));
        boite->setFocus();
        boite->selectAll();
        return std::nullopt;
    }
    // Only the date part counts, as a serial day number.
    return qint32(basic::toSerial(basic::DateValue(date).date()));
}

void MailingCA::Ok_Click() {
    mailing::Criteres criteres;
    criteres.localite = Text5->Text();
    criteres.pays = Combo1->Text();
    // The start is checked before the end, so a bad start is reported on its own.
    const std::optional<qint32> debut = jourSaisi(TextDateDe, 531);
    if (!debut) return;
    const std::optional<qint32> fin = jourSaisi(TextDateA, 529);
    if (!fin) return;
    criteres.debut = *debut;
    criteres.fin = *fin;
    criteres.minimum = basic::Val(ChiffreAffaire->Text());
    // The minimum must be above 10, so 10 itself is refused.
    if (!(criteres.minimum > 10)) {
        ui::MsgBox(common::langue("MsgCAMin10"), ui::vbCritical);
        return;
    }
    const QString fichier =
        sys::toLinuxPath(GlbEmplacementProgramme + QStringLiteral("\\adresse.txt"));
    const qint16 mode = GlbTypeLoc;
    // Rental type 3 reads the per-person till totals from the main database; any other type reads
    // the archive's rental records of that type.
    if (mode == 3) {
        ui::MsgBox(common::resourceText(574));
        std::optional<QStringList> lignes;
        {
            // The hourglass covers both the query and the writing, and the file is written only
            // when rows were found.
            const ui::Hourglass sablier(*this);
            lignes = mailing::lignesCaisse(*common::mainDatabase(), criteres);
            if (lignes) mailing::ecritAdresses(fichier, true, *lignes);
        }
        if (!lignes) {
            // Nothing was written: saying the file was made would be untrue.
            ui::MsgBox(common::langue("MsgAucAdres"), ui::vbCritical);
            return;
        }
    } else {
        const QStringList lignes = mailing::lignesLocation(
            *db::Database::open(sys::toLinuxPath(GlbBaseArchive)), criteres, mode);
        if (lignes.isEmpty()) {
            ui::MsgBox(common::langue("MsgAucAdres"), ui::vbCritical);
            return;
        }
        // The count is shown, and nothing is written unless the user answers Yes.
        if (ui::MsgBox(common::langue("MsgNbreAdre") + u' ' + QString::number(lignes.size()) +
                           u'\r' + common::langue("MsgQuesConCReFichAd"),
                       ui::vbYesNo + ui::vbQuestion) != ui::vbYes)
            return;
        const ui::Hourglass sablier(*this);
        mailing::ecritAdresses(fichier, false, lignes);
    }
    // Told once the hourglass is gone.
    ui::MsgBox(common::langue("MsgFichieAdreCree"), ui::vbInformation);
}
