/*
 * Builds the client search dialog, which turns the filled criteria into the client list query. The
 * constructor caps each box's length, wires F5 and Esc, and declares each criterion to criteres_
 * with its label, operator pictures, boxes and the SQL prefixes used when it comes first or later;
 * only name and first name get their own fragment builders, formeNom and formePrenom.
 * placeControls lays the rows out from those declarations. Form_Load fills the lists before
 * criteres_.initialise runs. Ok or F5 has criteres_ compose GlbRequeteClient from Base, then
 * closes.
 */
#include "masterdata/clientre.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/listfile.h"
#include "common/moniteurs.h"
#include "platform/db/query/translator.h"
#include "platform/ui/keys.h"

#include <initializer_list>

namespace {

using common::qbe::Genre;
namespace qbe = common::qbe;

// The design, in twips: rows 1 to 8 each a label, the operator button, the first box, the second
// picture and the second box; rows 9 to 11 a label and a list; the two buttons at the bottom
// right.
constexpr int RowTop = 60, RowStep = 300, RowHeight = 285;
constexpr int LabelLeft = 120, LabelWidth = 1080;
constexpr int PictureSize = 255;
constexpr int FirstPicture = 1260, FirstBox = 1560, BoxWidth = 2880;
constexpr int SecondPicture = 4500, SecondBox = 4800;
constexpr int DesignWidth = SecondBox + BoxWidth + 120;
constexpr int ListTop = RowTop + 8 * RowStep + 60;
constexpr int ButtonWidth = 1215, ButtonHeight = 495;
constexpr int ButtonTop = ListTop + 3 * RowStep + 120;
constexpr int DesignHeight = ButtonTop + ButtonHeight + 60;

// The seven columns in the same order as ClientSS's grid columns; the address export later swaps
// this whole column list for the address fields.
const QString Base =
    QStringLiteral("Select cle, nom,prenom,adresse,npa,localite,identite From Client");

// The name's equal state is the range between its neighbours, the upper one first, so that a
// name finds the names it starts; the OR term names a bound that already lies in the range.
struct Voisins {
    QString superieure, inferieure;
};
// Both bounds come from one local copy, lower first, so whatever BorneInferieure leaves in the
// copy is what BorneSuperieure reads.
Voisins voisins(const QString& valeur) {
    QString copie = valeur;
    const QString inferieure = BorneInferieure(copie);
    return {BorneSuperieure(copie), inferieure};
}

// The fragment that follows a prefix such as " where  (Nom"; each case ends with ')' to close the
// parenthesis the prefix opens. For example, Plus with v "Du" gives " where  (Nom > " +
// db::quoteText("Du") + ")"; w is read only by Entre and the default.
QString formeNom(int etat, const QString& v, const QString& w) {
    const QString q = db::quoteText(v);
    switch (etat) {
    // The range runs from the upper neighbour to the lower one, the same order the Voisins comment
    // gives.
    case qbe::Egal: {
        const Voisins b = voisins(v);
        return QStringLiteral(" BETWEEN ") + db::quoteText(b.superieure) +
               QStringLiteral("  AND ") + db::quoteText(b.inferieure) +
               QStringLiteral("  OR Nom = ") + db::quoteText(b.superieure) + u')';
    }
    case qbe::Plus:
        return QStringLiteral(" > ") + q + u')';
    case qbe::Moins:
        return QStringLiteral(" < ") + q + u')';
    case qbe::Entre:
        return QStringLiteral(" BETWEEN ") + q + QStringLiteral(" AND ") + db::quoteText(w) + u')';
    // Every state other than the four named ones, the not-between case included, lands here and
    // uses both boxes.
    default:
        return QStringLiteral(" NOT BETWEEN ") + q + QStringLiteral("  AND ") + db::quoteText(w) +
               QStringLiteral(") ");
    }
}

// Same shape as formeNom, but on Prenom; its equal case's OR term compares with the lower bound
// instead of the upper one.
QString formePrenom(int etat, const QString& v, const QString& w) {
    const QString q = db::quoteText(v);
    switch (etat) {
    case qbe::Egal: {
        const Voisins b = voisins(v);
        return QStringLiteral(" BETWEEN ") + db::quoteText(b.superieure) +
               QStringLiteral("  AND ") + db::quoteText(b.inferieure) +
               QStringLiteral("  Or Prenom = ") + db::quoteText(b.inferieure) + u')';
    }
    case qbe::Plus:
        return QStringLiteral(" > ") + q + QStringLiteral(") ");
    case qbe::Moins:
        return QStringLiteral(" < ") + q + QStringLiteral(") ");
    case qbe::Entre:
        return QStringLiteral(" BETWEEN ") + q + QStringLiteral("  AND ") + db::quoteText(w) + u')';
    default:
        // The NOT BETWEEN text has no column name, so borrowing formeNom's default yields the same
        // fragment after the " (Prenom" prefix.
        return formeNom(etat, v, w);
    }
}

} // namespace

ClientRE::ClientRE() : Form(QStringLiteral("ClientRE")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Client"));
    setFocusColours(false);
    // The first and second boxes of a row share one maximum length, so a range's two ends accept
    // the same input.
    const struct {
        ui::TextBox *premier, *second;
        int limite;
    } limites[] = {{Text1, Text101, 25}, {Text2, Text102, 25}, {Text3, Text103, 25},
                   {Text4, Text104, 7},  {Text5, Text105, 25}, {Text6, Text106, 15},
                   {Text7, Text107, 25}};
    for (const auto& [premier, second, limite] : limites) {
        premier->setMaxLength(limite);
        second->setMaxLength(limite);
    }
    // Only the first boxes, Combo1 and the two buttons get this handler; the second boxes, Combo2
    // and the three lists do not.
    for (ui::Control* touches : std::initializer_list<ui::Control*>{
             Text1, Text2, Text3, Text4, Text5, Text6, Text7, Combo1, Ok, Cancel})
        touches->onKeyDown = [this](int& KeyCode, int) { ToucheRechercheClient(KeyCode); };
    Ok->onClick = [this] { RechercherClient(); };
    Cancel->onClick = [this] { Unload(); };
    Label27->setText(QStringLiteral("Moniteur"));
    Label26->setText(QStringLiteral("Activité"));
    Label23->setText(QStringLiteral("Provenance"));

    // The first number is the row of the layout; 0 marks the three lists, which have no operator
    // pictures and no second box and are placed below the rows. Rows 3 to 8 give no fragment
    // builder.
    criteres_.declare({
        {1, Label1, Picture2, Picture102, Text1, Text101, " where  (Nom", " AND (Nom", Genre::Texte,
         formeNom},
        {2, Label2, Picture3, Picture103, Text2, Text102, " where  (Prenom", " AND (Prenom",
         Genre::Texte, formePrenom},
        {3, Label3, Picture4, Picture104, Text3, Text103, " where  Adresse", " AND Adresse"},
        {4, Label4, Picture5, Picture105, Text4, Text104, " where  Npa", " AND Npa"},
        {5, Label5, Picture6, Picture106, Text5, Text105, " where  Localite", " AND Localite"},
        {6, Label6, Picture7, Picture107, Text6, Text106, " where  Telephon", " AND Telephon"},
        {7, Label7, Picture8, Picture108, Text7, Text107, " where  Identite", " AND Identite"},
        {0, Label27, nullptr, nullptr, ComboMoniteur, nullptr, " where  TxtMoniteur",
         " AND TxtMoniteur"},
        {0, Label26, nullptr, nullptr, Activite, nullptr, " where  Activites", " AND Activites"},
        {0, Label23, nullptr, nullptr, ProvenanceClient, nullptr, " where Provenance",
         " AND Provenance"},
        {8, Label8, Picture9, Picture109, Combo1, Combo2, " where  Pays", " AND Pays"},
    });

    placeControls();
    setFocusOrder({Text1,   Text101, Text2,   Text102, Text3,         Text103,  Text4,
                   Text104, Text5,   Text105, Text6,   Text106,       Text7,    Text107,
                   Combo1,  Combo2,  Ok,      Cancel,  ComboMoniteur, Activite, ProvenanceClient});
}

void ClientRE::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    for (const qbe::Ligne& ligne : criteres_.lignes()) {
        // The three position-0 lists are placed by the loop below instead.
        if (ligne.position == 0) continue;
        const int top = RowTop + (ligne.position - 1) * RowStep;
        ui::placeTwips(ligne.libelle, LabelLeft, top, LabelWidth, RowHeight);
        ui::placeTwips(ligne.premier, FirstBox, top, BoxWidth, RowHeight);
        // Centres the 255-twip picture in the 285-twip row: 15 twips down from the row top.
        const int pictureTop = top + (RowHeight - PictureSize) / 2;
        ui::placeTwips(ligne.operateur, FirstPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.image2, SecondPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.second, SecondBox, top, BoxWidth, RowHeight);
    }
    // Rows 1 to 8 end at 2445 twips, so the lists start at 2520, 2820 and 3120, then the buttons
    // at 3540.
    int top = ListTop;
    for (const auto& [libelle, liste] : {std::pair<QWidget*, QWidget*>{Label27, ComboMoniteur},
                                         {Label26, Activite},
                                         {Label23, ProvenanceClient}}) {
        ui::placeTwips(libelle, LabelLeft, top, LabelWidth, RowHeight);
        ui::placeTwips(liste, FirstBox, top, BoxWidth, RowHeight);
        top += RowStep;
    }
    // With a 7800-twip design, Ok starts at 5130 and Cancel at 6465, leaving 120 twips between
    // them and at the right edge.
    ui::placeTwips({
        {Ok, DesignWidth - 2 * (ButtonWidth + 120), ButtonTop, ButtonWidth, ButtonHeight},
        {Cancel, DesignWidth - ButtonWidth - 120, ButtonTop, ButtonWidth, ButtonHeight},
    });
}

void ClientRE::Form_Load() {
    ChargeListePays();
    chargeFichier(*ProvenanceClient, QStringLiteral("Provenances.dat"));
    chargeFichier(*Activite, QStringLiteral("Activites.dat"));
    // Runs after the three lists are filled, so it sees their entries.
    criteres_.initialise();
    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    const std::pair<QLabel*, int> libelles[] = {{Label1, 388}, {Label2, 380}, {Label3, 373},
                                                {Label4, 381}, {Label5, 375}, {Label6, 382},
                                                {Label7, 383}, {Label8, 384}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
    RempliMoniteur(*ComboMoniteur);
}

void ClientRE::ChargeListePays() {
    try {
        // Both country lists get the same entries; an error stops the filling where it happened
        // and is only shown, so the form still opens.
        for (const QString& pays : entreesListe(QStringLiteral("pays.dat"))) {
            Combo1->AddItem(pays);
            Combo2->AddItem(pays);
        }
    } catch (const basic::Error& error) {
        ui::showUncaught(error);
    }
}

void ClientRE::RechercherClient() {
    // Every criterion is a text, which no kind refuses: the search always ends.
    criteres_.recherche(GlbRequeteClient, Base);
    // Appended after the criteria, so the order clause always comes last; ClientSS's export keeps
    // it too.
    GlbRequeteClient += QStringLiteral(" order by nom,prenom");
    Unload();
}

// Both Ok and F5 end here through RechercherClient; Esc closes the same way Cancel does, leaving
// GlbRequeteClient as it was.
void ClientRE::ToucheRechercheClient(int KeyCode) {
    if (KeyCode == ui::vbKeyF5)
        RechercherClient();
    else if (KeyCode == ui::vbKeyEscape)
        Unload();
}
