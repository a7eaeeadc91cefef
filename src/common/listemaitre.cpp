#include "masterdata/listemaitre.h"

#include "common/editor.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/ui/boundary.h"
#include "platform/ui/boundgrid.h"
#include "platform/ui/keys.h"

#include <algorithm>

namespace masterdata {

namespace {

void statut(const char* texte) {
    common::setMainText(common::MainText::Status, QString::fromUtf8(texte));
}

} // namespace

bool demandeUneLigne(int KeyCode) {
    for (int touche : {ui::vbKeyF2, ui::vbKeyReturn, ui::vbKeyF4, ui::vbKeyDelete})
        if (KeyCode == touche) return true;
    return false;
}

ListeMaitre::ListeMaitre(const QString& name, Entite entite)
    : Form(name), entite_(std::move(entite)) {
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    Grid1->onDblClick = [this] { EditeDepuisGrille(); };
    Grid1->onKeyDown = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyReturn)
            EditeDepuisGrille();
        else
            touche(KeyCode);
    };
    // Enter on a button presses it; the other keys are the list's.
    for (ui::CommandButton* bouton : {Editer, Add, Del, Find, Annuler})
        bouton->onKeyDown = [this](int& KeyCode, int) {
            if (KeyCode != ui::vbKeyReturn) touche(KeyCode);
        };
    Editer->onClick = [this] { Edite(); };
    Add->onClick = [this] { Ajoute(); };
    Del->onClick = [this] { Supprime(); };
    Find->onClick = [this] { Recherche(); };
    Annuler->onClick = [this] { Unload(); };
}

void ListeMaitre::chargeListe() {
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Annuler, 329}, {Add, 323}, {Del, 324}, {Editer, 325}, {Find, 326}};
    for (const auto& [bouton, numero] : captions)
        bouton->setText(common::resourceText(numero));
    entite_.cle(1);
    Rafraichit();
}

void ListeMaitre::Rafraichit() {
    if (entite_.requete.isEmpty()) {
        Grid1->setRows(1);
    } else {
        try {
            Data1.databaseName = base();
            Data1.recordSource = entite_.requete;
            Data1.refresh();
            ui::fillGrid(*Grid1, Data1.recordset());
        } catch (const basic::Error& error) {
            ui::showUncaught(error);
            Grid1->setRows(1);
        }
    }
    Disposition();
}

void ListeMaitre::Disposition() {
    Grid1->setRedraw(false);
    Grid1->setCols(int(entite_.colonnes.size()));
    for (int col = 0; col < Grid1->Cols(); ++col) {
        const Colonne& colonne = entite_.colonnes[col];
        Grid1->setColWidth(col, colonne.largeur);
        if (colonne.entete) Grid1->setTextMatrix(0, col, common::resourceText(colonne.entete));
    }
    Grid1->setRedraw(true);
}

qint32 ListeMaitre::cleLigne() const {
    return std::max<qint32>(1, basic::CLng(basic::Val(Grid1->TextMatrix(Grid1->Row(), 0))));
}

void ListeMaitre::CleCourante() {
    if (!aDesLignes()) return;
    Grid1->setCol(0);
    entite_.cle(cleLigne());
}

void ListeMaitre::touche(int KeyCode) {
    CleCourante();
    ToucheListe(KeyCode);
}

void ListeMaitre::ToucheListe(int KeyCode) {
    switch (KeyCode) {
    case ui::vbKeyF2:
    case ui::vbKeyReturn:
        EditeParTouche();
        break;
    case ui::vbKeyF3:
    case ui::vbKeyInsert:
        statut("Fonction d'ajout");
        Ajoute();
        break;
    case ui::vbKeyF4:
    case ui::vbKeyDelete:
        statut("Fonction de suppression");
        Supprime();
        break;
    case ui::vbKeyF5:
        statut("Fonction de recherche");
        Recherche();
        break;
    case ui::vbKeyEscape:
        Unload();
        break;
    default:
        break;
    }
}

void ListeMaitre::appelle(qint16 mode) {
    entite_.modeEditeur = mode;
    entite_.editeur();
    Rafraichit();
}

void ListeMaitre::Edite() {
    entite_.modeEditeur = common::ModeModification;
    if (!aDesLignes()) return;
    const qint32 cle = basic::CLng(basic::Val(Grid1->TextMatrix(Grid1->Row(), 0)));
    if (cle <= 0) return;
    entite_.cle(cle);
    appelle(common::ModeModification);
}

void ListeMaitre::Ajoute() {
    appelle(common::ModeAjout);
}

void ListeMaitre::Supprime() {
    entite_.modeEditeur = common::ModeSuppression;
    if (!aDesLignes()) return;
    entite_.cle(cleLigne());
    appelle(common::ModeSuppression);
}

void ListeMaitre::EditeDepuisGrille() {
    if (!aDesLignes()) return;
    if (surPremiereLigne_) premiereLigneSiEntete();
    entite_.cle(cleLigne());
    statut("Fonction d'édition");
    appelle(common::ModeModification);
}

void ListeMaitre::EditeParTouche() {
    statut("Fonction d'édition");
    if (!aDesLignes()) return;
    if (Grid1->Row() == 0) {
        Grid1->setRow(1);
        entite_.cle(cleLigne());
    }
    appelle(common::ModeModification);
}

void ListeMaitre::actionsSurPremiereLigne() {
    surPremiereLigne_ = true;
    Editer->onClick = [this] {
        premiereLigneSiEntete();
        Edite();
    };
    Del->onClick = [this] {
        premiereLigneSiEntete();
        Supprime();
    };
}

void ListeMaitre::premiereLigneSiEntete() {
    if (aDesLignes() && Grid1->Row() == 0) Grid1->setRow(1);
}

void ListeMaitre::Recherche() {
    entite_.rechercheForm();
    Rafraichit();
}

} // namespace masterdata
