/*
 * Shows the clients of GlbRequeteClient and exports their addresses. The constructor hands
 * ListeMaitre the shared query, the setter of GlbCleClient, GlbModeClient, the editor and search
 * openers and the grid columns, then tunes its keys and wires Printing. The export empties
 * adresse.txt first, asks whether to keep only clients with an e-mail and which separator to use,
 * then texteAdresses reruns the list query with requeteAdresses' column list and ecritAdresses
 * writes the result. Errors from the query and from the file are caught apart so each gets its own
 * message.
 */
#include "masterdata/clientss.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/listfile.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "masterdata/cliented.h"
#include "masterdata/clientre.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>

namespace {

// The design, in twips: the grid, and the six buttons under it.
constexpr int GridLeft = 60, GridTop = 60, GridWidth = 9975, GridHeight = 5445;
constexpr int ButtonTop = 5550, ButtonWidth = 1215, ButtonHeight = 495;
constexpr int DesignWidth = GridLeft + GridWidth + 60, DesignHeight = ButtonTop + ButtonHeight + 60;

// The key column's header begins with no number, so a key read from the header row is 0.
const common::Colonne Colonnes[] = {{QStringLiteral("Cle"), 1},
                                    {QStringLiteral("Nom"), 1800, common::ressource(388)},
                                    {QStringLiteral("Prenom"), 1500, common::ressource(380)},
                                    {QStringLiteral("Adresse"), 1800, common::ressource(373)},
                                    {QStringLiteral("Npa"), 600, common::fixe("Npa")},
                                    {QStringLiteral("Localite"), 1500, common::fixe("Localite")},
                                    {QStringLiteral("Identite"), 1500, common::fixe("Ident.")}};

// The address file's fields and its header line.
constexpr std::array<const char*, 9> ChampsAdresse = {
    "Nom", "Prenom", "Adresse", "Adresse2", "Adresse3", "Npa", "Localite", "Pays", "Email"};
// Same fields as ChampsAdresse; only the header spelling of the locality differs.
constexpr std::array<const char*, 9> EntetesAdresse = {
    "Nom", "Prenom", "Adresse", "Adresse2", "Adresse3", "Npa", "localite", "Pays", "Email"};

// The column of the set that holds each field, -1 where it has none.
template <size_t N>
std::array<int, N> colonnesDe(db::Recordset& r, const std::array<const char*, N>& champs) {
    // Starting at -1 keeps a field the set lacks visible to texteAdresses' check.
    std::array<int, N> colonnes;
    colonnes.fill(-1);
    for (size_t c = 0; c < N; ++c)
        for (int f = 0; f < r.fieldCount(); ++f)
            if (r.field(f).name().compare(QLatin1String(champs[c]), Qt::CaseInsensitive) == 0) {
                colonnes[c] = f;
                break;
            }
    return colonnes;
}

} // namespace

// Held in a replaceable static; the lambda below checks it first, so an empty function makes the
// editor action do nothing.
std::function<void()> ClientSS::ouvreEditeur = [] { ui::form<ClientED>().Show(ui::vbModal); };

ClientSS::ClientSS()
    : ListeMaitre(QStringLiteral("ClientSS"),
                  {GlbRequeteClient, [](qint32 cle) { GlbCleClient = cle; }, GlbModeClient,
                   [] {
                       if (ouvreEditeur) ouvreEditeur();
                   },
                   [] { ui::form<ClientRE>().Show(ui::vbModal); }, Colonnes}) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    // Enter in the grid goes through the keys, which take the first row from the header row.
    entreeParLaTable();
    // Printing joins the buttons reached by the list's keys.
    toucheVersListe(Printing, true);
    // Edit and delete need a client; without one their keys do nothing. With clients listed
    // every key tells the edit function first.
    touches_.surLignesSeulement();
    statutAvantChaqueTouche("Fonction d'édition");
    Printing->onClick = [this] { ExportAdressesClient(); };
    // Registers the first-row actions with ListeMaitre; the header-row key is 0, as the Colonnes
    // comment explains.
    actionsSurPremiereLigne();
    placeControls();
    setFocusOrder({Grid1, Editer, Add, Del, Find, Printing, Annuler});
}

void ClientSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, GridLeft, GridTop, GridWidth, GridHeight},
        {Editer, 60, ButtonTop, ButtonWidth, ButtonHeight},
        {Add, 1320, ButtonTop, ButtonWidth, ButtonHeight},
        {Del, 2580, ButtonTop, ButtonWidth, ButtonHeight},
        {Find, 3840, ButtonTop, ButtonWidth, ButtonHeight},
        {Printing, 5100, ButtonTop, ButtonWidth, ButtonHeight},
        {Annuler, 8820, ButtonTop, ButtonWidth, ButtonHeight},
    });
}

void ClientSS::Form_Load() {
    setWindowTitle(common::resourceText(377));
    chargeListe();
    Printing->setText(common::resourceText(311));
}

void ClientSS::Form_Activate() {
    InitialiseListe();
    Grid1->setFocus();
}

void ClientSS::InitialiseListe() {
    Disposition();
    // Row 0 is the header row, so no client is current until the user moves down.
    Grid1->setRow(0);
    Grid1->setCol(0);
}

QString ClientSS::base() const {
    return sys::toLinuxPath(GlbBase);
}

void ClientSS::ExportAdressesClient() {
    // An empty query means no list to export; the message shows and no file is touched.
    if (GlbRequeteClient.isEmpty()) {
        ui::MsgBox(common::resourceText(73));
        return;
    }
    const QString chemin = cheminListe(QStringLiteral("adresse.txt"));
    // The Linux path is what gets written; the original path is what messages show.
    const QString fichier = sys::toLinuxPath(chemin);
    Rafraichit();
    QString refus;
    {
        ui::Hourglass sablier(*this);
        // The file is emptied at once: the clerk's answers never leave the last export in place.
        try {
            // Writing an empty text leaves the file empty, so a later refusal or failure leaves no
            // stale export.
            masterdata::ecritAdresses(fichier, QString());
        } catch (const basic::Error& error) {
            refus = error.description();
        }
    }
    if (!refus.isEmpty()) {
        ui::MsgBox(refus + QStringLiteral(" : ") + chemin, ui::vbCritical);
        return;
    }
    common::setMainText(common::MainText::Panel, QStringLiteral("Creation du fichier en cours"));
    const bool emailSeulement =
        ui::MsgBox(
            QStringLiteral(
                "Voulez-vous les adresses comportement une adresse Email (Oui) ou toutes (Non)"),
            ui::vbYesNo + ui::vbQuestion, QStringLiteral("E-mail")) == ui::vbYes;
    const QString type = ui::InputBox(QStringLiteral("1. Fichier Txt, Separateur TAB\r"
                                                     "2. Fichier TXT, Spérateur ; (CSV)"),
                                      QStringLiteral("Type"), QStringLiteral("1"));
    // basic::Val turns the answer into a number; "2" picks ';', anything else, including an empty
    // or cancelled answer, picks tab.
    const QChar separateur = basic::Val(type) == 2 ? u';' : u'\t';
    bool requeteRefusee = false;
    {
        ui::Hourglass sablier(*this);
        // The outer catch means the query failed before any text existed; the inner one means the
        // text was built but the file could not be written, so its message adds the path.
        try {
            const QString texte = masterdata::texteAdresses(
                *common::mainDatabase(), GlbRequeteClient, emailSeulement, separateur);
            try {
                masterdata::ecritAdresses(fichier, texte);
            } catch (const basic::Error& error) {
                refus = error.description() + QStringLiteral(" : ") + chemin;
            }
        } catch (const basic::Error& error) {
            requeteRefusee = true;
            refus = error.description();
        }
    }
    // Cleared before any message, so the panel never keeps the in-progress text behind a dialog.
    common::setMainText(common::MainText::Panel, QString());
    if (requeteRefusee) {
        ui::MsgBox(QCoreApplication::translate("masterdata",
                                               "The clients of the list could not be read:") +
                       u'\r' + refus,
                   ui::vbCritical);
    } else if (!refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbCritical);
    } else {
        ui::MsgBox(common::resourceText(74), ui::vbInformation, QString());
    }
}

namespace masterdata {

QString requeteAdresses(const QString& requete) {
    // The columns stand between "select" and the first "from", which no field name holds.
    static const QRegularExpression colonnes(
        QStringLiteral(R"(^\s*select\s+(.+?)\s+from\s+\[?client\]?(\s|$))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = colonnes.match(requete);
    if (!m.hasMatch()) return requete;
    QStringList champs;
    for (const char* champ : ChampsAdresse)
        champs << QLatin1String(champ);
    // Only the column list is replaced, so criteria and order stay: Base + " order by nom,prenom"
    // becomes "Select Nom, Prenom, Adresse, Adresse2, Adresse3, Npa, Localite, Pays, Email From
    // Client order by nom,prenom".
    return QString(requete).replace(m.capturedStart(1), m.capturedLength(1),
                                    champs.join(QStringLiteral(", ")));
}

QString texteAdresses(db::Database& base, const QString& requete, bool emailSeulement,
                      QChar separateur) {
    QString texte;
    for (const char* entete : EntetesAdresse)
        texte += QLatin1String(entete) + separateur;
    texte += QStringLiteral("\r\n");
    db::Recordset clients = base.openRecordset(requeteAdresses(requete));
    const std::array<int, 9> colonnes = colonnesDe(clients, ChampsAdresse);
    // Every field is checked before any row is read, so a missing field throws and no partial text
    // is returned.
    for (size_t c = 0; c < colonnes.size(); ++c)
        if (colonnes[c] < 0)
            throw basic::Error(
                db::err::ItemNotFound,
                QCoreApplication::translate("masterdata", "Item not found in this collection: %1")
                    .arg(QLatin1String(ChampsAdresse[c])));
    // Email is the last of the nine fields, so its column is the array's last entry.
    const int email = colonnes.back();
    for (; !clients.eof(); clients.moveNext()) {
        // With emailSeulement, a client whose Email reads as empty text is skipped; without it
        // every row is written.
        if (emailSeulement && clients.text(email).isEmpty()) continue;
        for (const int c : colonnes)
            texte += clients.text(c) + separateur;
        texte += QStringLiteral("\r\n");
    }
    return texte;
}

void ecritAdresses(const QString& fichier, const QString& texte) {
    // The writer targets the file by its path and replaces its contents; the close is explicit so
    // the text is written before the function returns.
    basic::SeqWriter ecriture(fichier);
    ecriture.printPart(texte);
    ecriture.close();
}

} // namespace masterdata
