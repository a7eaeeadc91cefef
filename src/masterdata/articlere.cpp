/*
 * Builds the article list query from a grid of search rows. Each row pairs a label with one or two
 * boxes and, for most rows, operator pictures; all rows are declared once into criteres_ along
 * with the text that opens or joins their condition, their kind of value and, for three rows, a
 * function that writes the compared part. The constructor declares the rows and wires the keys,
 * placeControls lays the rows out from that declaration, and Form_Load fills the lists before
 * calling criteres_.initialise. OK or F5 hands everything to criteres_.rechercheEtFerme, which
 * writes the query into GlbRequeteArticle.
 */
#include "masterdata/articlere.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "masterdata/referencelists.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <initializer_list>

namespace {

using common::qbe::Genre;

// The design, in twips: the rows in a frame, each a label, the operator button, the first box,
// the second picture and the second box; the two buttons below.
constexpr int DesignWidth = 7875;
constexpr int DesignHeight = 5265;
constexpr int FrameLeft = 120, FrameTop = 60, FrameWidth = DesignWidth - 240;
// Rows step by 345 twips for boxes 300 high, which leaves 45 twips between rows.
constexpr int RowTop = 240, RowStep = 345, RowHeight = 300;
constexpr int LabelLeft = 120, LabelWidth = 2040;
constexpr int PictureSize = 255;
constexpr int FirstPicture = 2220, FirstBox = 2535, BoxWidth = 2250;
constexpr int SecondPicture = 4845, SecondBox = 5160;
constexpr int Rows = 12;
// Twelve rows make the frame 240 + 12 × 345 + 60 = 4440 twips high, so the buttons start at 60 +
// 4440 + 120 = 4620 and end at 4995, inside the 5265 height.
constexpr int FrameHeight = RowTop + Rows * RowStep + 60;
constexpr int ButtonTop = FrameTop + FrameHeight + 120, ButtonWidth = 1215, ButtonHeight = 375;

// The article number: a prefix in state 0 (the typed characters stand for themselves, only the
// "*" added is a pattern), and every form in parentheses, NOT BETWEEN closing with a blank
// before its parenthesis.
QString formeNumero(int etat, const QString& premier, const QString& second) {
    using namespace common::qbe;
    // This ")" closes the "(" left open by the row's opening text, " where  (NumArticle" or " AND
    // (NumArticle".
    if (etat == Egal) return QStringLiteral(" like ") + motifDebut(premier) + u')';
    // Every other state uses the generic text comparison, with its last character dropped and the
    // closing parenthesis put in its place.
    return comparaison(Genre::Texte, etat, premier, second).chopped(1) +
           (etat == HorsDe ? QStringLiteral(" )") : QStringLiteral(")"));
}

// The state: at most its first 10 characters, trimmed; the joining text holds the " = ".
QString lectureEtat(const QString& texte) {
    // A chosen state such as "Actif" passes unchanged; a longer typed text is cut to 10 characters
    // before it is trimmed.
    return basic::Trim(texte.left(10));
}
QString formeEtat(int, const QString& premier, const QString&) {
    // The operator and the second argument are ignored, so this row can only test equality with
    // the quoted text.
    return db::quoteText(premier) + u' ';
}

// The buyer anywhere in the sale remark; the joining text holds the " like ".
QString formeAcheteur(int, const QString& premier, const QString&) {
    // As with the state, the operator and the second argument play no part.
    return common::qbe::motifContenu(premier) + u' ';
}

} // namespace

ArticleRE::ArticleRE() : Form(QStringLiteral("ArticleRE")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Article"));
    // Both number boxes take 15 characters, the category boxes take one, and the serial number,
    // fixation, date and buyer boxes take 20.
    for (ui::TextBox* numero : {Text1, Text101})
        numero->setMaxLength(15);
    for (ui::TextBox* categorie : {Text7, Text107})
        categorie->setMaxLength(1);
    for (ui::TextBox* texte :
         {Text8, Text108, Text9, Text109, MiseEnServiceDebut, MiseEnServiceFin, TextAcheteur})
        texte->setMaxLength(20);
    for (ui::ComboBox* modele : {Text4, Text104})
        modele->setSorted(true);
    for (ui::MaskEdit* grandeur : {MaskedGrandeur, Masked1Grandeur})
        grandeur->setMask(QStringLiteral("#####"));
    for (ui::MaskEdit* montant : {MaskedMontantrap, Masked1Montantrap})
        montant->setFormat(QStringLiteral("#,##"));

    // Only the model box takes a colour, and keeps it.
    setFocusColours(false);
    // Text4 gets its colour only here; setFocusColours(false) leaves every other box uncoloured.
    Text4->onGotFocus = [this] { Text4_GotFocus(); };
    // The size boxes, MiseEnServiceFin and TextAcheteur are not in this list, so F5 and Esc do
    // nothing in them.
    for (ui::Control* touches : std::initializer_list<ui::Control*>{
             Text1, Text101, text2, text102, text3, text103, Text4, Text104, Text7, Text107, Text8,
             Text108, Text9, Text109, ListeEtat, MaskedMontantrap, Masked1Montantrap,
             MiseEnServiceDebut, Picture10})
        touches->onKeyDown = [this](int& KeyCode, int) { ToucheRechercheArticle(KeyCode); };
    Ok->onClick = [this] { RechercherArticle(); };
    Cancel->onClick = [this] { Unload(); };

    // The rows in the order the search reads them: the state before the yield.
    criteres_.declare({
        {1, Label1, Picture2, Picture102, Text1, Text101, " where  (NumArticle", " AND (NumArticle",
         Genre::Texte, formeNumero},
        {2, Label2, Picture3, Picture103, text2, text102, " where  Type", " AND Type"},
        {3, Label3, Picture4, Picture104, text3, text103, " where  Marque", " AND Marque"},
        {4, Label4, Picture5, Picture105, Text4, Text104, " where  Modele", " AND Modele"},
        {5, Label5, Picture6, Picture106, MaskedGrandeur, Masked1Grandeur, " where  Grandeur",
         " and  Grandeur", Genre::Entier},
        {6, Label7, Picture7, Picture107, Text7, Text107, " where  CatPrix", " AND CatPrix"},
        {7, Label8, Picture8, Picture108, Text8, Text108, " where  NumSerie", " AND NumSerie"},
        {8, Label9, Picture9, Picture109, Text9, Text109, " where  Fixation", " AND Fixation"},
        {0, Label6, nullptr, nullptr, ListeEtat, nullptr,
         " where  EtatArticle = ", " and  EtatArticle = ", Genre::Texte, formeEtat, lectureEtat},
        {9, Label13, Picture10, Picture1010, MaskedMontantrap, Masked1Montantrap,
         " where  Montantrap", " and  Montantrap", Genre::Nombre},
        {10, Label10, Picture11, Picture1011, MiseEnServiceDebut, MiseEnServiceFin,
         " where  MiseEnService", " and  MiseEnService", Genre::Date},
        {0, Label12, nullptr, nullptr, TextAcheteur, nullptr, " where  VenteRemarques like ",
         " and  VenteRemarques like ", Genre::Texte, formeAcheteur},
    });

    // The layout must come after the declaration, because placeControls walks criteres_.lignes().
    placeControls();
    setFocusOrder({Text1,
                   Text101,
                   text2,
                   text102,
                   text3,
                   text103,
                   Text4,
                   Text104,
                   MaskedGrandeur,
                   Masked1Grandeur,
                   Text7,
                   Text107,
                   Text8,
                   Text108,
                   Text9,
                   Text109,
                   MaskedMontantrap,
                   Masked1Montantrap,
                   ListeEtat,
                   MiseEnServiceDebut,
                   MiseEnServiceFin,
                   TextAcheteur,
                   Ok,
                   Cancel});
}

void ArticleRE::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    // The size is fixed to the design once the form is placed, so the dialog cannot be resized.
    setFixedSize(size());
    ui::placeTwips({
        {Frame1, FrameLeft, FrameTop, FrameWidth, FrameHeight},
        {Ok, FrameLeft, ButtonTop, ButtonWidth, ButtonHeight},
        {Cancel, FrameLeft + FrameWidth - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight},
    });
    // On the form the yield row stands above the state row.
    const QLabel* const ordre[Rows] = {Label1, Label2, Label3,  Label4, Label5,  Label7,
                                       Label8, Label9, Label13, Label6, Label10, Label12};
    for (const common::qbe::Ligne& ligne : criteres_.lignes()) {
        // A row's height comes from its label's index in ordre: Label13, at index 8, sits at 240 +
        // 8 × 345 = 3000, and Label6, at index 9, at 3345. Every declared label appears in ordre.
        const int top =
            RowTop + int(std::find(ordre, ordre + Rows, ligne.libelle) - ordre) * RowStep;
        ui::placeTwips(ligne.libelle, LabelLeft, top, LabelWidth, RowHeight);
        ui::placeTwips(ligne.premier, FirstBox, top, BoxWidth, RowHeight);
        // The single-box rows, state and buyer, have no pictures and no second box; their one box
        // still takes the first box's place.
        if (!ligne.operateur) continue;
        // The 255-twip pictures are centred in the 300-twip row, (300 − 255) / 2 = 22 twips down
        // by integer division.
        const int pictureTop = top + (RowHeight - PictureSize) / 2;
        ui::placeTwips(ligne.operateur, FirstPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.image2, SecondPicture, pictureTop, PictureSize, PictureSize);
        ui::placeTwips(ligne.second, SecondBox, top, BoxWidth, RowHeight);
    }
}

void ArticleRE::Form_Load() {
    for (const char* etat : {"Actif", "Vendu", "Cassé", "Volé"})
        ListeEtat->AddItem(QString::fromUtf8(etat));
    masterdata::rempliListes(QStringLiteral("type.dat"), {text2, text102});
    masterdata::rempliListes(QStringLiteral("marques.dat"), {text3, text103});
    // The buyer row shows only in mode 20 and stays hidden in every other mode.
    TextAcheteur->setVisible(GlbModeAppel == 20);
    Label12->setVisible(GlbModeAppel == 20);
    criteres_.initialise();

    Ok->setText(common::resourceText(328));
    Cancel->setText(common::resourceText(329));
    // Label6, Label10 and Label12 are left out here and keep the text they were created with.
    const std::pair<QLabel*, int> libelles[] = {{Label1, 354}, {Label2, 355}, {Label3, 356},
                                                {Label4, 357}, {Label5, 358}, {Label7, 360},
                                                {Label8, 361}, {Label9, 362}, {Label13, 366}};
    for (const auto& [label, numero] : libelles)
        label->setText(common::resourceText(numero));
}

void ArticleRE::Text4_GotFocus() {
    // The models follow the brand in the first brand box, text3; the second brand box plays no
    // part.
    masterdata::rempliModeles(*Text4, text3->Text());
    Text4->setBackColor(ui::focusColour());
}

void ArticleRE::RechercherArticle() {
    // The conditions of the filled rows follow the base select, and the ordering comes after them;
    // *this is passed so that criteres_ can close this window.
    criteres_.rechercheEtFerme(GlbRequeteArticle, QStringLiteral("Select * From Article"),
                               QStringLiteral(" order by NumArticle"), *this);
}

void ArticleRE::ToucheRechercheArticle(int KeyCode) {
    if (KeyCode == ui::vbKeyF5)
        RechercherArticle();
    else if (KeyCode == ui::vbKeyEscape)
        Unload();
}
