// The line grid of the rental window: its keys and focus, the typing of its cells key by key,
// and the operations on whole lines.
#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/basic/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "rental/linedelete.h"
#include "rental/lines.h"
#include "rental/location.h"
#include "rental/pricing.h"

#include <limits>

using namespace rental;

namespace {

// Only the ASCII codes of '0' to '9' count as digits, so signs, the decimal point and codes above
// 255 all fail.
bool isDigit(int code) {
    return code >= '0' && code <= '9';
}

// A cell's text with one more typed character, refused when it would make a day count beyond
// 16 bits.
bool joursAcceptes(const QString& texte) {
    // For example, with 3276 in the cell, a typed 8 gives 32768, which is over the qint16 maximum
    // of 32767, so the key is dropped; a typed 7 gives 32767 and passes.
    return basic::Val(basic::Trim(texte)) <= std::numeric_limits<qint16>::max();
}

} // namespace

// Both cell helpers work on the grid's current row, so every typing method below depends on
// Grid1->Row() already pointing at the line being edited.
QString Location::cell(int col) const {
    return Grid1->TextMatrix(Grid1->Row(), col);
}

void Location::setCell(int col, const QString& text) {
    Grid1->setTextMatrix(Grid1->Row(), col, text);
}

// --- Focus -------------------------------------------------------------------------------

void Location::Grid1_GotFocus() {
    // Each entry puts the cursor on the article column. An empty grid with fewer than two rows is
    // seeded with the record's start date, end date and day count from the header fields.
    Grid1->setBackColor(ui::focusColour());
    Grid1->setCol(ColArticle);
    if (cell(ColArticle).isEmpty() && Grid1->Rows() < 2) {
        setCell(ColDu, MaskedEditDateD->Text());
        setCell(ColAu, MaskedEditDateF->Text());
        setCell(ColJours, Label9->Text());
        Grid1->setCol(ColArticle);
    }
    // Active and GrilleRow hold the column and row stored by etapeFermeture, compared as text with
    // "0". A saved position is applied once and both are reset to "0", so a later focus does not
    // jump back there.
    if (Active->text().compare(QLatin1String("0")) > 0) {
        Grid1->setCol(static_cast<int>(basic::Val(Active->text())));
        Grid1->setRow(static_cast<int>(basic::Val(GrilleRow->text())));
        Active->setText(QStringLiteral("0"));
        GrilleRow->setText(QStringLiteral("0"));
    }
}

void Location::Grid1_LostFocus() {
    Grid1->setBackColor(ui::unfocusedColour());
}

void Location::Grid1_Click() {
    // The tooltip shows the clicked cell's full text, which may be wider than its column.
    Grid1->setToolTip(Grid1->Text());
}

// The grid keeps the focus while the totals are computed, so the cursor is put back at once.
void Location::focusGrille() {
    // When the grid already had the focus, GotFocus is called directly, so the column and row
    // saved in Active and GrilleRow are applied in both cases.
    const bool had = Grid1->hasFocus();
    Grid1->setFocus();
    if (had) Grid1_GotFocus();
}

// Ends each cell edit. The totals are recomputed first, then the given column and the current row
// are stored for Grid1_GotFocus. Callers pass the column to come back to, which is not always the
// current one.
void Location::etapeFermeture(int colonneSauvee) {
    CalculeTotauxFiche();
    Active->setText(QString::number(colonneSauvee));
    GrilleRow->setText(QString::number(Grid1->Row()));
    focusGrille();
}

// --- Function keys -----------------------------------------------------------------------

void Location::Grid1_KeyDown(int& KeyCode, int Shift) {
    // In the two day columns Delete behaves like Backspace and removes the last character. In
    // other columns the key goes on to the checks below.
    if (KeyCode == ui::vbKeyDelete && (Grid1->Col() == ColJoursAvant || Grid1->Col() == ColJours)) {
        if (!Grid1->Text().isEmpty()) Grid1->setText(Grid1->Text().chopped(1));
        return;
    }
    // Ctrl+D in mode 0 deletes the stored line through SupprimeLigneEnregistree. In mode 1 only
    // the grid row goes, and a lone row is blanked in five columns instead of removed, so the grid
    // keeps at least one row. Any other mode ignores the key.
    if (KeyCode == 'D' && Shift == ui::vbCtrlMask) {
        if (GlbModeLocation == 0) {
            SupprimeLigneEnregistree();
        } else if (GlbModeLocation == 1) {
            if (Grid1->Rows() > 1) {
                Grid1->RemoveItem(Grid1->Row());
                CalculeTotauxFiche();
            } else {
                for (int col : {ColArticle, ColMarques, ColCat, ColMontant, ColPVL})
                    setCell(col, {});
            }
        }
        return;
    }
    if (KeyCode == ui::vbKeyF9) {
        // F9 saves the record inside uneSauvegarde, passing Shift and the two messages about no
        // amount cashed and printing the sheet.
        uneSauvegarde.run([&] {
            enregistrement(Shift, common::langue("MsgAucunMntEnc"),
                           common::langue("MsgQuesImpFich"));
        });
        return;
    }
    switch (KeyCode) {
    case ui::vbKeyF2:
        // Any text other than GlbOui becomes GlbOui, so a blank test flag is switched on by the
        // first F2.
        setCell(ColTest, cell(ColTest) == GlbOui ? GlbNon : GlbOui);
        Grid1->setCol(ColArticle);
        CalculeTotauxFiche();
        focusGrille();
        break;
    case ui::vbKeyF3:
        // For F3, cleCoursPrise decides whether a candidate course-sheet key is already taken in
        // the open database.
        ficheLigne(ColFicheCours, GlbDateFicheCours, GlbNouvelleFicheCours, openers().FicheCours,
                   [this](double cle) { return common::cleCoursPrise(baseOuverte(), cle); });
        break;
    case ui::vbKeyF6:
        // For F6, a mounting-sheet key is taken when a FicheMontage row already has that
        // DateFiche.
        ficheLigne(ColFicheMontage, GlbDateFicheMontage, GlbNouvelleFicheMontage,
                   openers().FicheMontage, [this](double cle) {
                       return !baseOuverte()
                                   .openRecordset(
                                       QStringLiteral("Select DateFiche from FicheMontage where "
                                                      "DateFiche = ") +
                                       common::texteCleFiche(cle))
                                   .eof();
                   });
        break;
    case ui::vbKeyF4: {
        // The return is daily (journalier 1) when CheckTypeLoc is in any state but unchecked.
        qint16 journalier = CheckTypeLoc->Value() != ui::vbUnchecked ? 1 : 0;
        // Shift+F4 returns every line not yet marked returned, marking each before RestitueLigne,
        // and leaves the cursor on the last row it handled. Plain F4 runs RestitueLigne first and
        // only then flips the current line's flag.
        if (Shift == ui::vbShiftMask) {
            for (int row = 0; row < Grid1->Rows(); ++row) {
                if (Grid1->TextMatrix(row, ColRendu) == GlbOui) continue;
                Grid1->setRow(row);
                setCell(ColRendu, GlbOui);
                RestitueLigne(journalier);
            }
            CalculeTotauxFiche();
        } else {
            RestitueLigne(journalier);
            setCell(ColRendu, cell(ColRendu) == GlbOui ? GlbNon : GlbOui);
            Grid1->setCol(ColArticle);
            CalculeTotauxFiche();
            focusGrille();
        }
        break;
    }
    case ui::vbKeyF7: {
        // The row is saved before SaisieArticle reloads the article in mode 1 and is set back
        // afterwards, so the cursor stays on the same line.
        const QString article = cell(ColArticle);
        if (article.isEmpty()) break;
        const int row = Grid1->Row();
        SaisieArticle(article, 1);
        CalculeTotauxFiche();
        Grid1->setRow(row);
        Grid1->setCol(ColArticle);
        focusGrille();
        break;
    }
    case ui::vbKeyF12:
        DialogueLigne(openers().Zapping);
        break;
    default:
        // Every other key is handed to ToucheFiche along with its Shift state.
        ToucheFiche(KeyCode, Shift);
        break;
    }
}

// F3 and F6: the course or mounting sheet of the line, under a key made now when it has none.
// The key made is no other line's: two lines keyed in the same second (in this record, or at
// two workstations) would share one sheet. A course sheet is loaded by a window about its key,
// so the new key also keeps clear of any sheet within that window. A new sheet's save may still
// move the key on (another workstation stored one of that second meanwhile): the line takes the
// key the sheet hands back.
void Location::ficheLigne(int colonne, double& cle, bool& nouvelle,
                          const std::function<void()>& ouvre,
                          const std::function<bool(double)>& enBase) {
    // Without an opener nothing happens, not even the move to the sheet column.
    if (!ouvre) return;
    const int row = Grid1->Row();
    Grid1->setCol(colonne);
    // The test is written as !(cle > 0), so zero, negative and NaN keys all mean the line has no
    // sheet yet.
    cle = common::cleFicheDepuisTexte(Grid1->Text());
    const bool faite = !(cle > 0);
    nouvelle = faite;
    if (faite) {
        // The candidate key is refused when any row's cell in this column holds it, or when enBase
        // finds it in the file.
        cle = common::nouvelleCleFiche(basic::Now(), [&](double prise) {
            for (int autre = 0; autre < Grid1->Rows(); ++autre)
                if (common::cleFicheDepuisTexte(Grid1->TextMatrix(autre, colonne)) == prise)
                    return true;
            return enBase(prise);
        });
        // The new key is written to the cell and held in the global passed as cle before the sheet
        // window opens.
        Grid1->setText(common::texteCleFiche(cle));
    }
    // The sheet window may change the key and the current row, so the row is restored and the key
    // reread from cle afterwards.
    ouvre();
    Grid1->setRow(row);
    Grid1->setCol(ColArticle);
    // Only a sheet made here has its key rewritten, because its save may have moved the key. The
    // colour lands on the article cell, which is the current cell after setCol.
    if (cle > 0) {
        if (faite) Grid1->setTextMatrix(row, colonne, common::texteCleFiche(cle));
        Grid1->setCellBackColor(CouleurMontage);
    } else {
        Grid1->setTextMatrix(row, colonne, QStringLiteral("0"));
        Grid1->setCellBackColor(ui::focusColour());
    }
}

// --- Typing ------------------------------------------------------------------------------

void Location::Grid1_KeyPress(int& KeyAscii) {
    if (!isLoaded()) return; // Esc closed the window in KeyDown
    // After SaisieArticle, entreeArticle adds a new line only when this flag is no longer 0.
    GlbArticleTrouve = -1;
    const int k = KeyAscii;
    // Codes 15 to 255 exclude Return (13) and Backspace (8), so those keys never toggle Rendu,
    // Paye, Ass, Bat or Test. Vend takes codes from 13, so Return toggles it.
    const bool flag = k >= 15 && k <= 255;
    switch (Grid1->Col()) {
    case ColRendu:
        if (flag) saisieRendu();
        break;
    case ColPaye:
        if (flag) saisiePaye();
        break;
    case ColDu:
        if (GlbTypeLoc == 0) saisieDu(k);
        break;
    case ColAu:
        saisieAu(k);
        break;
    case ColArticle:
        saisieArticle(k);
        break;
    case ColLoueur:
    case ColConsigne:
        // Renter and deposit cells accept codes 48 to 122, digits through 'z'.
        saisieTexte(k, 48, 122);
        break;
    case ColAss:
        if (!flag) break;
        setCell(ColAss, bascule(cell(ColAss)));
        etapeFermeture(ColAss);
        break;
    case ColBat:
        if (flag)
            setCell(ColBat, bascule(cell(ColBat)));
        else if (k == ui::charReturn)
            CalculeTotauxFiche();
        break;
    case ColVend:
        if (k >= 13 && k <= 255) setCell(ColVend, bascule(cell(ColVend)));
        break;
    case ColCat:
        saisieCategorie(k);
        break;
    case ColJours:
        saisieJours(k);
        break;
    case ColJoursAvant:
        saisieJoursAvant(k);
        break;
    case ColMontant:
    case ColPVL:
        saisieMontant(k);
        break;
    case ColTest:
        if (!flag) break;
        setCell(ColTest, bascule(cell(ColTest)));
        etapeFermeture(ColTest);
        break;
    default:
        break;
    }
}

// Characters from `premier` to `dernier` are appended as typed; Backspace takes the last off.
void Location::saisieTexte(int KeyAscii, int premier, int dernier) {
    // On an empty cell chopped(0) is used, so Backspace never removes more characters than the
    // text has.
    if (KeyAscii == ui::charBack) {
        Grid1->setText(Grid1->Text().chopped(Grid1->Text().isEmpty() ? 0 : 1));
    } else if (KeyAscii >= premier && KeyAscii <= dernier) {
        Grid1->setText(Grid1->Text() + basic::Chr(KeyAscii));
    }
}

void Location::saisieMontant(int KeyAscii) {
    // Only digits, '.' and Backspace reach the cell, and the text is formatted only on Return.
    // Passing the same code as both limits lets saisieTexte accept exactly that one key.
    if (KeyAscii == ui::charReturn) {
        Grid1->setText(FormatMontant(basic::Val(Grid1->Text())));
        etapeFermeture(Grid1->Col());
    } else if (KeyAscii == ui::charBack || KeyAscii == '.' || isDigit(KeyAscii)) {
        saisieTexte(KeyAscii, KeyAscii, KeyAscii);
    }
}

void Location::repricing() {
    QString categorie = cell(ColCat);
    qint16 jours = joursCellule(cell(ColJours));
    qint16 avant = joursCellule(cell(ColJoursAvant));
    if (cell(ColArticle).isEmpty()) return;
    if (CheckLocMN->Value() != ui::vbUnchecked) {
        setCell(ColMontant, QStringLiteral("0.00"));
    } else {
        setCell(ColMontant, PrixTarif(categorie, jours, avant));
    }
}

// The category, days and days-before go to PrixAssuranceCategorie, which gets its own copies;
// nothing is written to the grid here.
void Location::insuranceCategory() {
    QString categorie = cell(ColCat);
    qint16 jours = joursCellule(cell(ColJours));
    qint16 avant = joursCellule(cell(ColJoursAvant));
    PrixAssuranceCategorie(categorie, jours, avant);
}

// "+" or "-" on a date of the line, from the dates given: the dates that move are written, and
// the days, the price and the insurance category follow the new period.
void Location::pasLigne(common::BoutPeriode bout, int pas, const QDate& debut, const QDate& fin) {
    // When pasPeriode returns no period nothing changes, not even the days. Otherwise only dates
    // that differ are rewritten, while the days are always rewritten.
    const std::optional<common::Periode> p = common::pasPeriode(debut, fin, bout, pas);
    if (!p) return;
    if (p->debut != dateCellule(cell(ColDu))) setCell(ColDu, common::texteDate(p->debut));
    if (p->fin != dateCellule(cell(ColAu))) setCell(ColAu, common::texteDate(p->fin));
    setCell(ColJours, QString::number(p->jours()));
    repricing();
    insuranceCategory();
}

// The end date follows the days: start + days - 1.
void Location::finDepuisJours() {
    // For example, a start on the 10th with 3 days ends on the 12th. Without a valid start date
    // the end date is left as it was.
    const QDate debut = dateCellule(cell(ColDu));
    if (debut.isValid())
        setCell(ColAu, common::texteDate(common::finPeriode(debut, joursCellule(cell(ColJours)))));
}

// Start dates are never typed digit by digit here. '+' and '-' need both dates; any other key
// except Return returns early and skips etapeFermeture.
void Location::saisieDu(int KeyAscii) {
    if (KeyAscii == '+' || KeyAscii == '-') {
        const QDate debut = dateCellule(cell(ColDu));
        const QDate fin = dateCellule(cell(ColAu));
        if (!debut.isValid() || !fin.isValid()) return;
        pasLigne(common::BoutPeriode::Debut, KeyAscii == '+' ? 1 : -1, debut, fin);
    } else if (KeyAscii == ui::charReturn) {
        repricing();
    } else {
        return;
    }
    etapeFermeture(ColDu);
}

void Location::saisieAu(int KeyAscii) {
    if (KeyAscii == '+' || KeyAscii == '-') {
        QDate debut = dateCellule(cell(ColDu));
        QDate fin = dateCellule(cell(ColAu));
        // "+" on a line without its dates starts it today; "-" needs both.
        if (KeyAscii == '+') {
            // Each missing date is taken as today's, so with both missing the line starts and ends
            // today before the step.
            if (!debut.isValid()) debut = basic::Date();
            if (!fin.isValid()) fin = basic::Date();
        } else if (!debut.isValid() || !fin.isValid()) {
            return;
        }
        pasLigne(common::BoutPeriode::Fin, KeyAscii == '+' ? 1 : -1, debut, fin);
    } else if (KeyAscii == ui::charReturn) {
        repricing();
    } else {
        return;
    }
    etapeFermeture(ColAu);
}

void Location::saisieJours(int KeyAscii) {
    // Backspace clears the whole day count, and touches neither the price nor the end date.
    if (KeyAscii == ui::charBack) {
        setCell(ColJours, {});
        return;
    }
    if (KeyAscii == '-' || KeyAscii == '+') {
        qint16 jours = joursCellule(cell(ColJours));
        if (KeyAscii == '-' && jours > 0) --jours;
        // '-' stops at 0 and '+' stops at 32767. With 3 in the cell a typed 5 gives 35, and the
        // end date and price follow each key. Return reprices before moving the end date.
        if (KeyAscii == '+' && jours < std::numeric_limits<qint16>::max()) ++jours;
        setCell(ColJours, QString::number(jours));
        finDepuisJours();
        repricing();
    } else if (isDigit(KeyAscii)) {
        const QString texte = cell(ColJours) + basic::Chr(KeyAscii);
        if (!joursAcceptes(texte)) return;
        setCell(ColJours, texte);
        finDepuisJours();
        repricing();
    } else if (KeyAscii == ui::charReturn) {
        repricing();
        finDepuisJours();
    } else {
        return;
    }
    etapeFermeture(ColJours);
}

void Location::saisieJoursAvant(int KeyAscii) {
    if (KeyAscii == ui::charBack) {
        setCell(ColJoursAvant, {});
    } else if (isDigit(KeyAscii)) {
        const QString texte = cell(ColJoursAvant) + basic::Chr(KeyAscii);
        if (!joursAcceptes(texte)) return;
        setCell(ColJoursAvant, texte);
    } else {
        return;
    }
    // Days before change only the price, never the end date. Without an article the cell keeps the
    // digit but is neither repriced nor closed.
    if (cell(ColArticle).isEmpty()) return;
    repricing();
    etapeFermeture(ColJoursAvant);
}

void Location::saisieCategorie(int KeyAscii) {
    if (KeyAscii >= 48 && KeyAscii <= 123) {
        // A category is a single character: each key from 48 to 123 replaces the cell with that
        // character in upper case.
        setCell(ColCat, basic::UCase(basic::Chr(KeyAscii)));
    } else if (KeyAscii == ui::charReturn) {
        repricing();
        etapeFermeture(ColCat);
    }
}

void Location::saisieRendu() {
    // Only a line marked GlbNon is returned and marked. Any other text just becomes GlbNon, and
    // its dates stay as they are.
    if (cell(ColRendu) == GlbNon) {
        qint16 journalier = CheckTypeLoc->Value() != ui::vbUnchecked ? 1 : 0;
        RestitueLigne(journalier);
        setCell(ColRendu, GlbOui);
    } else {
        setCell(ColRendu, GlbNon);
    }
    Grid1->setCol(ColRendu);
    etapeFermeture(ColRendu);
}

void Location::saisiePaye() {
    const double rabais = basic::Val(Text13->Text());
    const double prix = basic::Val(cell(ColMontant));
    // For example, a price of 100 with a 10 % discount and 5 of insurance gives 5 + 90 = 95, added
    // to or taken from the cashed amount in Text14.
    const double valeur =
        basic::Val(cell(ColMontantAss)) + (rabais > 0 ? prix * (1 - rabais / 100) : prix);
    const bool ligneTest = cell(ColTest) == GlbOui;
    const auto encaisse = [this](double montant) {
        Text14->setText(
            basic::Format(basic::Val(Text14->Text()) + montant, QStringLiteral("#####0.00")));
    };
    // Any text but GlbNon counts as paid, so the key marks the line unpaid and subtracts. Test
    // lines flip their flag and leave the cash alone.
    if (cell(ColPaye) != GlbNon) {
        setCell(ColPaye, GlbNon);
        if (!ligneTest) encaisse(-valeur);
    } else {
        setCell(ColPaye, GlbOui);
        if (!ligneTest) encaisse(valeur);
    }
    etapeFermeture(ColPaye);
}

void Location::saisieArticle(int KeyAscii) {
    if (KeyAscii == ui::charReturn)
        entreeArticle();
    else
        saisieTexte(KeyAscii, 31, 122);
}

void Location::entreeArticle() {
    Grid1->setCol(ColArticle);
    QString numero = Grid1->Text();
    if (!numero.isEmpty()) {
        // Numbers starting with "WX", in any case, open the card list instead of being looked up
        // as an article.
        if (basic::UCase(basic::Left(numero, 2)) == QLatin1String("WX")) {
            ListeCartes(numero);
        } else {
            NormaliseNumArticle(numero);
            setCell(ColArticle, numero);
            const QString reserve = ArticleReserve(numero, cell(ColDu), cell(ColAu));
            if (!reserve.isEmpty())
                ui::MsgBox(reserve, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Reservation"));
            // The amount is kept from before SaisieArticle overwrites it, so the season dialog can
            // restore it. The column SaisieArticle leaves is restored after the dialogs below.
            const bool saison = CheckTypeLoc->Value() == ui::vbUnchecked;
            const QString montantAvant = cell(ColMontant);
            SaisieArticle(numero, 0);
            const int colonneRetour = Grid1->Col();
            if (saison) prixSaison(numero, montantAvant);
            if (CheckLocMN->Value() != ui::vbUnchecked) setCell(ColMontant, QStringLiteral("0.00"));
            if (cell(ColConsigne).isEmpty() && !GlbVendeurFiche.isEmpty())
                setCell(ColConsigne, GlbVendeurFiche);
            if (GlbConfirm == 1) DialogueLigne(openers().Confirmation);
            // A new line is appended only when the article was entered on the last row.
            if (Grid1->Row() == Grid1->Rows() - 1 && GlbArticleTrouve != 0) AjouteLigne();
            Grid1->setCol(colonneRetour);
        }
    }
    // Closing runs even for an empty article, so the totals are recomputed on every Return.
    etapeFermeture(ColArticle);
}

void Location::prixSaison(const QString& numero, const QString& montantAvant) {
    // The proposal is a lambda, so PrixSaison runs only in the branches that show it.
    const auto propose = [numero] { return PrixSaison(numero); };
    const QString titre = QStringLiteral("Prix saison");
    // With no earlier amount and a filled one, the clerk types or confirms the season price. With
    // an earlier amount, a No keeps that earlier amount.
    if (basic::Val(montantAvant) == 0) {
        if (cell(ColMontant).isEmpty()) return;
        const QString reponse =
            GlbAucunMntSaison == 1
                ? ui::InputBox(
                      QStringLiteral("Quel est le prix de la location saison de cet article"),
                      titre, QStringLiteral("0.00"))
                : ui::InputBox(QStringLiteral("Confirmation du montant de la location saison"),
                               titre, propose());
        setCell(ColMontant, FormatMontant(reponse));
        return;
    }
    if (ui::MsgBox(common::resourceText(553), ui::vbYesNo + ui::vbQuestion, GlbLocationSaison) !=
        ui::vbYes) {
        setCell(ColMontant, montantAvant);
        return;
    }
    setCell(ColMontant, FormatMontant(ui::InputBox(common::resourceText(554), {}, propose())));
}

// --- Line operations ---------------------------------------------------------------------

QList<QStringList> Location::lignesGrille() const {
    // Rows come out in order, each with exactly NombreColonnes cells, which is the shape
    // DialogueLigne hands to its dialog and reads back.
    QList<QStringList> lignes;
    for (int row = 0; row < Grid1->Rows(); ++row) {
        QStringList cellules;
        for (int col = 0; col < NombreColonnes; ++col)
            cellules << Grid1->TextMatrix(row, col);
        lignes << cellules;
    }
    return lignes;
}

void Location::DialogueLigne(const Openers::OpenLines& ouvre) {
    if (!ouvre) return;
    const common::ligne::LignesFiche fiche{.lignes = lignesGrille(),
                                           .ligne = Grid1->Row(),
                                           .colonne = Grid1->Col(),
                                           .gratuite = CheckLocMN->Value() != ui::vbUnchecked,
                                           .Assurance = Text11->Text(),
                                           .Encaissement = Text14->Text()};
    if (const auto confirmee = ouvre(fiche)) {
        // On confirmation the grid may grow to fit the returned lines but never shrinks, and only
        // the cells that differ are rewritten. Each returned row must hold NombreColonnes cells.
        if (confirmee->lignes.size() > Grid1->Rows()) Grid1->setRows(int(confirmee->lignes.size()));
        for (int row = 0; row < confirmee->lignes.size(); ++row)
            for (int col = 0; col < NombreColonnes; ++col)
                if (const QString& texte = confirmee->lignes[row][col];
                    texte != Grid1->TextMatrix(row, col))
                    Grid1->setTextMatrix(row, col, texte);
        if (confirmee->ligne != fiche.ligne) Grid1->setRow(confirmee->ligne);
        if (confirmee->colonne != fiche.colonne) Grid1->setCol(confirmee->colonne);
        if (confirmee->Encaissement != fiche.Encaissement) Text14->setText(confirmee->Encaissement);
    }
    // Totals are recomputed whether or not the dialog was confirmed.
    CalculeTotauxFiche();
}

void Location::AjouteLigne() {
    // The former last row is kept in dessus, so the new line can offer to copy its renter.
    const int dessus = Grid1->Rows() - 1;
    Grid1->setRows(Grid1->Rows() + 1);
    Grid1->setRow(Grid1->Rows() - 1);
    const QDate aujourdhui = basic::Date();
    const QDate finFiche = dateCellule(MaskedEditDateF->Text());
    QDate debut;
    if (GlbModeLocation == 1) {
        setCell(ColDu, MaskedEditDateD->Text());
        setCell(ColAu, MaskedEditDateF->Text());
    } else {
        // After GlbHeureChgS the line starts tomorrow. The end stays the header's unless that
        // falls before the start, in which case the start date is used.
        debut = heureActuelle() > GlbHeureChgS ? aujourdhui.addDays(1) : aujourdhui;
        setCell(ColDu, common::texteDate(debut));
        setCell(ColAu, finFiche.isValid() && finFiche < debut ? common::texteDate(debut)
                                                              : MaskedEditDateF->Text());
    }
    setCell(ColPaye, GlbNon);
    setCell(ColAss, GlbNon);
    setCell(ColBat, GlbOui);
    setCell(ColVend, GlbNon);
    setCell(ColTest, GlbNon);
    const QString loueur = basic::Trim(Grid1->TextMatrix(dessus, ColLoueur));
    if (!loueur.isEmpty() &&
        ui::MsgBox(common::langue("MsgMemLoueur"), ui::vbYesNo + ui::vbQuestion) == ui::vbYes)
        setCell(ColLoueur, loueur);
    // A header end date already past gives 1 day. Otherwise the count is inclusive: from the 10th
    // to the 12th gives 3, and an unreadable end gives 1.
    if (GlbModeLocation == 1) {
        setCell(ColJours, Label9->Text());
    } else if (finFiche.isValid() && finFiche < aujourdhui) {
        setCell(ColJours, QStringLiteral("1"));
    } else {
        const QDate fin = dateCellule(cell(ColAu));
        setCell(ColJours,
                basic::Format(fin.isValid() ? debut.daysTo(fin) + 1 : 1.0, QStringLiteral("#0")));
    }
    setCell(ColRendu, GlbNon);
    Grid1->setCol(ColArticle);
}

void Location::RestitueLigne(qint16& journalier) {
    // Before GlbHeureChgP the return is dated yesterday, otherwise today. A line already ending on
    // that date is left alone.
    const QDate retour = heureActuelle() < GlbHeureChgP ? basic::Date().addDays(-1) : basic::Date();
    if (dateCellule(cell(ColAu)) == retour) return;
    const QDate debut = dateCellule(cell(ColDu));
    const auto rendu = [&] {
        setCell(ColAu, common::texteDate(retour));
        if (debut.isValid())
            setCell(ColJours, QString::number(common::Periode{debut, retour}.jours()));
    };
    // A return that is not daily only moves the end date and days. A daily one needs an article
    // and a Yes, and then reprices the line and its insurance category when GlbTypeLoc is 0.
    if (journalier != 1) {
        rendu();
        return;
    }
    const QString article = basic::Trim(cell(ColArticle));
    if (article.isEmpty()) return;
    if (ui::MsgBox(common::langue("ChangeDate") + QStringLiteral(" : ") + article, ui::vbYesNo) !=
        ui::vbYes)
        return;
    rendu();
    QString categorie = cell(ColCat);
    qint16 jours = joursCellule(cell(ColJours));
    qint16 avant = joursCellule(cell(ColJoursAvant));
    if (!categorie.isEmpty()) setCell(ColMontant, PrixTarif(categorie, jours, avant));
    if (GlbTypeLoc == 0) PrixAssuranceCategorie(categorie, jours, avant);
}

// Only rows with an article are counted, so blank rows do not add to the stored line count.
int Location::CompteArticles() const {
    int articles = 0;
    for (int row = 0; row < Grid1->Rows(); ++row)
        if (!Grid1->TextMatrix(row, ColArticle).isEmpty()) ++articles;
    return articles;
}

// Ctrl+D of an existing record: the line goes from the file at once, and from the grid without
// losing what the clerk changed on the other lines; the line count of the load goes down with
// it, so that the next save finds the lines it kept.
void Location::SupprimeLigneEnregistree() {
    if (cell(ColArticle).isEmpty()) return;
    // The detail key is read from the hidden key column. The count passed is the number of
    // articles left once this line is gone.
    const qint32 cle = basic::CLng(basic::Val(cell(ColCleDetail)));
    // The grid changes once the file holds the change: a failed write leaves the line on screen.
    const bool stockee =
        SupprimeLigneStockee(*common::mainDatabase(), cle, GlbCleLocation, CompteArticles() - 1);
    // The grid row goes in either case. Text16 is lowered only when the file reports the line as
    // deleted.
    if (Grid1->Rows() > 1) {
        Grid1->RemoveItem(Grid1->Row());
    } else {
        for (int col : {ColArticle, ColMarques, ColCat, ColMontant, ColPVL, ColCleDetail})
            setCell(col, {});
    }
    if (stockee) Text16->setText(QString::number(basic::Val(Text16->Text()) - 1));
    CalculeTotauxFiche();
}

void Location::AcquitteFiche() {
    if (ui::MsgBox(common::resourceText(549), ui::vbYesNo + ui::vbQuestion) != ui::vbYes) return;
    // The grid stays hidden while every row is rewritten, then is shown again with its column
    // restored.
    Grid1->setVisible(false);
    const int colonne = Grid1->Col();
    double prix = 0;
    double assurance = 0;
    for (int row = 0; row < Grid1->Rows(); ++row) {
        // Every line whose test flag is GlbNon is marked paid and summed, including lines that
        // were already paid. Test lines are only marked paid.
        if (Grid1->TextMatrix(row, ColTest) == GlbNon) {
            Grid1->setTextMatrix(row, ColPaye, GlbOui);
            prix += basic::Val(Grid1->TextMatrix(row, ColMontant));
            assurance += basic::Val(Grid1->TextMatrix(row, ColMontantAss));
        } else if (Grid1->TextMatrix(row, ColPaye) == GlbNon) {
            Grid1->setTextMatrix(row, ColPaye, GlbOui);
        }
    }
    const double rabais = basic::Val(Text13->Text());
    // Text14 is replaced, not added to. For example, 200 in prices with a 5 % discount and 10 of
    // insurance gives 10 + 190 = 200.
    Text14->setText(
        basic::CStr(rabais > 0 ? assurance + prix * (1 - rabais / 100) : assurance + prix));
    CalculeTotauxFiche();
    Grid1->setCol(colonne);
    Grid1->setVisible(true);
}
