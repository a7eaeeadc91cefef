// The till's entry row: the keys and fields that turn it into a sale line, and the department
// field's names and codes.
#include "common/fieldtext.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "till/caisse.h"
#include "till/codeentry.h"
#include "till/departmentcheck.h"
#include "till/stock.h"
#include "till/totals.h"

namespace {

// Insert and Return are the keys that add a line; the key handlers pass any other key to
// ToucheFonction.
bool ajoute(int KeyCode) {
    return KeyCode == ui::vbKeyInsert || KeyCode == ui::vbKeyReturn;
}

QString format(double value, const char* pattern) {
    return basic::Format(value, QLatin1String(pattern));
}

} // namespace

void Caisse::wireLignes() {
    // A typed quantity, price or discount replaces the whole one.
    for (ui::TextBox* champ : {Element, Montant, Rabais})
        champ->onGotFocus = [champ] {
            champ->setSelStart(0);
            champ->setSelLength(champ->Text().size());
        };
    // On leaving the field, the price is read back through valeurChamp and shown in "########.#0".
    Montant->onLostFocus = [this] {
        Montant->setText(format(till::valeurChamp(Montant->Text()), "########.#0"));
    };
    // These keys add lines before (or instead of) the dispatcher that wireEvents gave them.
    Montant->onKeyDown = [this](int& KeyCode, int Shift) { Montant_KeyDown(KeyCode, Shift); };
    Rabais->onKeyDown = [this](int& KeyCode, int Shift) { Rabais_KeyDown(KeyCode, Shift); };
    // Both Encaisse and TextAcheteur add a line with its discount taken as a value.
    for (ui::TextBox* champ : std::initializer_list<ui::TextBox*>{Encaisse, TextAcheteur})
        champ->onKeyDown = [this](int& KeyCode, int Shift) { AjouteArticleListe(KeyCode, Shift); };
    ListeRubrique->onClick = [this] { ListeRubrique_Click(); };
    ListeRubrique->onKeyDown = [this](int& KeyCode, int Shift) {
        ListeRubrique_KeyDown(KeyCode, Shift);
    };
    DetailArticle->onKeyDown = [this](int& KeyCode, int Shift) {
        DetailArticle_KeyDown(KeyCode, Shift);
    };
    DetailArticle->onScroll = [this] { alignerListes(); };
    // A stock article's line shows its code.
    DetailArticle->onClick = [this] {
        const QString code = StockList->List(DetailArticle->ListIndex());
        if (!code.isEmpty()) DetailArticle->setToolTip(code);
    };
}

// The quantity is taken whole through basic::CInt, and the price through valeurChamp so that the
// formatted text can be read.
double Caisse::totalSaisie() const {
    return till::totalLigne(till::valeurChamp(Montant->Text()), basic::Val(Rabais->Text()),
                            basic::CInt(basic::Val(Element->Text())));
}

// The fields follow the member order of till::SaisieLigne; a field moved there must move here too.
till::SaisieLigne Caisse::saisieLigne() const {
    return {Element->Text(),     ListeRubrique->Text(),   Montant->Text(),   Rabais->Text(),
            Encaisse->Text(),    TextAcheteur->Text(),    TypeRayon->Text(), CodeBar->Text(),
            Description->Text(), ComboDateAcompte->Text()};
}

// Each till line is one entry at the same index of these ten lists. Every list must get exactly
// one item per line, or the lists no longer line up.
void Caisse::ajouteTextes(const till::TextesLigne& t) {
    DetailArticle->AddItem(t.Ligne);
    DetailTypeRayon->AddItem(t.TypeRayon);
    ListAcheteur->AddItem(t.Acheteur);
    DetailArticle2->AddItem(t.LigneComplete);
    LstDate->AddItem(t.Date);
    Listrabais->AddItem(t.RabaisFr);
    Totaux->AddItem(t.PrixTotalPce);
    ListNet->AddItem(t.Prixpce);
    StockList->AddItem(t.CodeStock);
    ListDesc->AddItem(t.Description);
}

bool Caisse::ajouteLigne(till::ColonneRabais colonne) {
    // A refusal is shown, and nothing is added or cleared.
    if (const QString refus = till::refusColonnes(saisieLigne(), colonne); !refus.isEmpty()) {
        ui::MsgBox(refus, ui::vbExclamation);
        return false;
    }
    QString rubrique = ListeRubrique->Text();
    const bool accepte = till::ControleRayon(
        rubrique, format(till::valeurChamp(Montant->Text()), "#0.00"),
        format(basic::Val(Rabais->Text()), "#0"),
        format(till::valeurChamp(Encaisse->Text()), "#0.00"), Element->Text(), CodeBar->Text());
    // ControleRayon may have doubled quotes in the name. The field shows that text even when the
    // line is refused, and saisieLigne below reads it again so the line stores it.
    if (rubrique != ListeRubrique->Text()) ListeRubrique->setText(rubrique);
    if (!accepte) return false;

    // After a line is added, the description, stock code and buyer are cleared and the totals
    // recomputed, while quantity, department and price stay.
    ajouteTextes(till::textesLigne(saisieLigne(), colonne));
    Description->setText({});
    CodeBar->setText({});
    CalculeTotauxCaisse();
    TextAcheteur->setText({});
    defileFin();
    return true;
}

void Caisse::AjouteArticleListe(int KeyCode, int Shift) {
    if (!ajoute(KeyCode)) {
        ToucheFonction(KeyCode, Shift);
        return;
    }
    if (!ajouteLigne(till::ColonneRabais::Valeur)) return;
    // Insert stays on the entry row for another line with quantity 1; Return dates the sale today
    // and moves to the payment.
    if (KeyCode == ui::vbKeyInsert) {
        Element->setText(QStringLiteral("1"));
        ListeRubrique->setFocus();
    } else {
        TextDate->setText(basic::Format(QDateTime(basic::Date(), QTime()), "dd.mm.yyyy"));
        TypePaiement->setFocus();
    }
}

void Caisse::Montant_KeyDown(int KeyCode, int Shift) {
    if (!ajoute(KeyCode)) {
        ToucheFonction(KeyCode, Shift);
        return;
    }
    // The price stands as the line's total until the discount is set.
    Montant->setText(format(till::valeurChamp(Montant->Text()), "#0.00"));
    Encaisse->setText(Montant->Text());
    Rabais->setText(QStringLiteral("0"));
    // The price, total and discount set above stay in the fields even when the line is refused.
    if (!ajouteLigne(till::ColonneRabais::Texte)) return;
    TextDate->setText(ComboDateEncaissement->Text());
    Element->setText(QStringLiteral("1"));
    ListeRubrique->setFocus();
}

void Caisse::Rabais_KeyDown(int KeyCode, int Shift) {
    if (ajoute(KeyCode) && ajouteLigne(till::ColonneRabais::Texte)) {
        TextDate->setText(ComboDateEncaissement->Text());
        if (KeyCode == ui::vbKeyInsert) {
            Element->setText(QStringLiteral("1"));
            ListeRubrique->setFocus();
        } else {
            TypePaiement->setFocus();
        }
    }
    // The key reaches ToucheFonction in every case, also after a line was added.
    ToucheFonction(KeyCode, Shift);
}

void Caisse::defileFin() {
    const int lignes = DetailArticle->ListCount();
    // Keeps the last lines in view: with 15 lines the top index becomes 4, and with 11 or fewer it
    // is left as it is.
    if (lignes > 11) DetailArticle->setTopIndex(lignes - 11);
    alignerListes();
}

void Caisse::alignerListes() {
    // These three lists scroll with DetailArticle so their rows stay beside its lines.
    for (ui::ListBox* liste : {LstDate, ListDesc, ListAcheteur})
        liste->setTopIndex(DetailArticle->TopIndex());
}

// --- Department field -----------------------------------------------------------------------

void Caisse::ListeRubrique_Click() {
    // RubriquePrix and RubriqueType are read at the index of the chosen department. CodeBar "0"
    // marks the line as a department sale for ControleRayon.
    const int i = ListeRubrique->ListIndex();
    Montant->setText(RubriquePrix->List(i));
    TypeRayon->setText(RubriqueType->List(i));
    Encaisse->setText(format(totalSaisie(), "########.#0"));
    CodeBar->setText(QStringLiteral("0"));
}

void Caisse::ListeRubrique_KeyDown(int KeyCode, int Shift) {
    // Return decodes the typed text as a department or an article code instead of adding a line.
    if (KeyCode == ui::vbKeyReturn) {
        codeRubrique(KeyCode, Shift);
        return;
    }
    // A total typed by hand gives way to the rule at any key here.
    if (till::valeurChamp(Montant->Text()) > 0) {
        Encaisse->setText(format(totalSaisie(), "#,###,###.00"));
        // Insert adds the line only when a price is set; other keys only refresh the total.
        if (KeyCode == ui::vbKeyInsert && ajouteLigne(till::ColonneRabais::Texte)) {
            Element->setText(QStringLiteral("1"));
            ListeRubrique->setFocus();
        }
    }
    ToucheFonction(KeyCode, Shift);
}

void Caisse::codeRubrique(int KeyCode, int Shift) {
    QStringList noms;
    for (int i = 0; i < ListeRubrique->ListCount(); ++i)
        noms << ListeRubrique->List(i);
    // decodeRubrique returns what to show and where to go next; its messages are shown before the
    // move.
    const till::SaisieRubrique s = till::decodeRubrique(ListeRubrique->Text(), noms);
    if (s.texte544) ui::MsgBox(common::resourceText(544), ui::vbOKOnly);
    if (!s.refus.isEmpty()) ui::MsgBox(s.refus, ui::vbExclamation);
    using Suite = till::SaisieRubrique::Suite;
    switch (s.suite) {
    case Suite::Rubrique:
        ListeRubrique->setListIndex(s.index);
        if (s.focus == till::SaisieRubrique::Champ::Montant)
            Montant->setFocus();
        else
            Rabais->setFocus();
        break;
    case Suite::ArticleStock:
        ListeRubrique->setText(s.codeStock);
        // The entry row's quantity goes to the search. When no article comes back, only the
        // department field has changed and the focus stays where it is.
        if (const auto a = till::ChercheArticleStock(
                s.article, s.magasin, basic::CInt(basic::Val(Element->Text())), basic::Date())) {
            Description->setText(a->Description);
            TypeRayon->setText(a->TypeRayon);
            Montant->setText(a->Prixpce);
            // The discount recomputes the total, which the article's own total then replaces.
            Rabais->setText(a->RabaisPourcent);
            Encaisse->setText(a->PrixTotalPce);
            CodeBar->setText(s.codeStock);
            // The department field shows the article's department cut to 20 characters and
            // trimmed.
            ListeRubrique->setText(basic::Trim(common::debutTexte(a->rubrique, 20)));
            Rabais->setFocus();
        }
        break;
    case Suite::Prix:
        Montant->setFocus();
        break;
    case Suite::Rien:
        break;
    }
    // Some outcomes also let the key act as a function key.
    if (s.passeTouche) ToucheFonction(KeyCode, Shift);
}
