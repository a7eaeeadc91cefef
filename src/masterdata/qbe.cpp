/*
 * The query-by-example engine that turns a search form's criterion rows into SQL conditions. Each
 * operator row keeps its state in one of ten program-wide counters, reached through compteur. A
 * click advances the state modulo 5, and montre shows the state's pictures and whether the second
 * box is visible. conditions reads the rows in the order they were declared, checks each filled
 * value against its kind, and chains the joining texts and comparisons. recherche and
 * rechercheEtFerme put the base query before the conditions. The click handlers refer to the rows
 * stored by declare.
 */
#include "masterdata/qbe.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/serialdate.h"
#include "platform/db/query/translator.h"
#include "platform/sys/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"

#include <QCoreApplication>
#include <QLabel>

#include <array>
#include <cmath>

namespace masterdata::qbe {

// C++ % keeps the sign of the left operand, so adding 5 before the second modulo maps any counter
// into 0 to 4. For example, -3 gives -3, then 2, then 2.
int etat(qint16 compteur) {
    return (compteur % 5 + 5) % 5;
}

qint16& compteur(int position) {
    // Index 0 holds position 1. Position 0, a row without operator, has no counter, so initialise
    // and conditions skip those rows before asking for one.
    static const std::array<qint16*, 10> compteurs{
        &GlbOperateur1, &GlbOperateur2, &GlbOperateur3, &GlbOperateur4, &GlbOperateur5,
        &GlbOperateur6, &GlbOperateur7, &GlbOperateur8, &GlbOperateur9, &GlbOperateur10};
    Q_ASSERT(position >= 1 && position <= 10);
    return *compteurs[position - 1];
}

namespace {

const QString Egale = QStringLiteral("EGAL.BMP");
const QString Petit = QStringLiteral("PETIT.BMP");
const QString Grand = QStringLiteral("GRAND.BMP");

// A picture of the program folder, or none when it cannot be read: the row still works.
QPixmap image(const QString& fichier) {
    // An empty name, which imageSeconde gives outside the range states, sets an empty picture and
    // so clears the second picture.
    if (fichier.isEmpty()) return {};
    try {
        return ui::LoadPicture(sys::toLinuxPath(GlbEmplacementProgramme + u'\\' + fichier));
    } catch (const basic::Error&) {
        return {};
    }
}

QString nomLigne(const Ligne& ligne) {
    // The mnemonic ampersand is dropped, so a caption "&Type" names the row "Type" in a refusal.
    return ligne.libelle ? ligne.libelle->text().remove(u'&') : QString();
}

} // namespace

QString imageOperateur(int etat) {
    // A range state pairs its button picture with the opposite second picture: Entre shows PETIT
    // then GRAND, and HorsDe shows GRAND then PETIT.
    switch (etat) {
    case Plus:
    case Entre:
        return Petit;
    case Moins:
    case HorsDe:
        return Grand;
    default:
        return Egale;
    }
}

QString imageSeconde(int etat) {
    return etat == Entre ? Grand : etat == HorsDe ? Petit : QString();
}

QString refusValeur(Genre genre, const QString& valeur) {
    switch (genre) {
    case Genre::Nombre:
        if (!basic::IsNumeric(valeur))
            return QCoreApplication::translate("masterdata", "\"%1\" is not a number.").arg(valeur);
        break;
    case Genre::Date:
        if (!basic::IsDate(valeur))
            return QCoreApplication::translate("masterdata", "\"%1\" is not a date.").arg(valeur);
        break;
    case Genre::Texte:
        break;
    }
    return {};
}

QString valeurEcrite(Genre genre, const QString& valeur) {
    switch (genre) {
    case Genre::Texte:
        return db::quoteText(valeur);
    case Genre::Nombre:
        return valeur;
    case Genre::Date:
        // floor drops the time of day, so a date typed with a time gives the same day number as
        // the date alone.
        return basic::Str(std::floor(basic::toSerial(basic::DateValue(valeur))));
    }
    return valeur;
}

QString comparaison(Genre genre, int etat, const QString& premier, const QString& second) {
    static const char* const operateurs[] = {" = ", " > ", " < ", " BETWEEN ", " NOT BETWEEN "};
    QString texte = QLatin1String(operateurs[etat]) + valeurEcrite(genre, premier) + u' ';
    // For example, Nombre, Entre, "1" and "9" give " BETWEEN 1  AND 9 ", with two blanks before
    // AND because the first part already ends in one. etat must be 0 to 4 to index the table.
    if (plage(etat)) texte += QStringLiteral(" AND ") + valeurEcrite(genre, second) + u' ';
    return texte;
}

QString texteBoite(const QWidget* boite) {
    if (auto* b = qobject_cast<const ui::MaskEdit*>(boite)) return b->ClipText();
    if (auto* b = qobject_cast<const ui::TextBox*>(boite)) return b->Text();
    if (auto* b = qobject_cast<const ui::ComboBox*>(boite)) return b->Text();
    Q_UNREACHABLE();
}

void Criteres::declare(std::vector<Ligne> lignes) {
    lignes_ = std::move(lignes);
    for (const Ligne& ligne : lignes_)
        if (ligne.operateur) ligne.operateur->onClick = [this, &ligne] { clic(ligne); };
}

void Criteres::initialise() {
    for (const Ligne& ligne : lignes_) {
        if (ligne.position == 0) continue;
        compteur(ligne.position) = 0;
        montre(ligne);
    }
}

void Criteres::clic(const Ligne& ligne) {
    qint16& c = compteur(ligne.position);
    // Only the state counts: kept between 0 and 4, the counter never overflows.
    c = qint16(etat(qint16(c + 1)));
    montre(ligne);
}

void Criteres::montre(const Ligne& ligne) const {
    const int e = etat(compteur(ligne.position));
    ligne.operateur->setPicture(image(imageOperateur(e)));
    ligne.image2->setPicture(image(imageSeconde(e)));
    // A hidden second box keeps its text for the next range state.
    ligne.image2->setVisible(plage(e));
    ligne.second->setVisible(plage(e));
}

Criteres::Conditions Criteres::conditions() const {
    Conditions resultat;
    for (const Ligne& ligne : lignes_) {
        const QString tape = texteBoite(ligne.premier);
        const QString premier = ligne.lecture ? ligne.lecture(tape) : tape;
        if (premier.isEmpty()) continue;
        const int e = ligne.position == 0 ? Egal : etat(compteur(ligne.position));
        const QString second = plage(e) ? texteBoite(ligne.second) : QString();
        // A range with its second value missing drops the whole row, not only its upper bound.
        if (plage(e) && second.isEmpty()) continue;
        for (const QString& valeur : {premier, second}) {
            if (valeur.isEmpty()) continue;
            if (QString refus = refusValeur(ligne.genre, valeur); !refus.isEmpty()) {
                // The first refusal ends the reading, and the text is cleared so that no caller
                // can use part of the conditions.
                resultat.refus = nomLigne(ligne) + QStringLiteral(": ") + refus;
                resultat.texte.clear();
                return resultat;
            }
        }
        // The choice of joining text depends on whether an earlier row added a condition, not on
        // the row's place. When the first row is empty, the first filled row still begins with its
        // premiere text.
        resultat.texte += QLatin1String(resultat.texte.isEmpty() ? ligne.premiere : ligne.suivante);
        resultat.texte += ligne.forme ? ligne.forme(e, premier, second)
                                      : comparaison(ligne.genre, e, premier, second);
    }
    return resultat;
}

void Criteres::rechercheEtFerme(QString& requete, const QString& base, const QString& ordre,
                                ui::Form& forme) const {
    switch (recherche(requete, base)) {
    case Issue::Refusee:
        break;
    // recherche has already set requete to the base query here, so the query left behind is the
    // unfiltered one while the form stays open.
    case Issue::SansCondition:
        ui::MsgBox(common::resourceText(458), ui::vbInformation);
        break;
    case Issue::Condition:
        requete += ordre;
        forme.Unload();
        break;
    }
}

Issue Criteres::recherche(QString& requete, const QString& base) const {
    const Conditions c = conditions();
    if (!c.refus.isEmpty()) {
        ui::MsgBox(c.refus, ui::vbExclamation);
        return Issue::Refusee;
    }
    requete = base + c.texte;
    return c.texte.isEmpty() ? Issue::SansCondition : Issue::Condition;
}

} // namespace masterdata::qbe
