/*
 * Turns a search form's criterion rows into the condition text of a list query. declare stores the
 * rows and wires each operator button to clic, which steps the row's global counter through five
 * states and repaints the row; initialise zeroes those counters at load. At a search,
 * Criteres::conditions reads each row's boxes into Critere values for the free conditions
 * function, which checks them with refusValeur and writes them with comparaison or the row's own
 * Forme.
 */
#include "common/qbe.h"

#include "common/binding.h"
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
#include <limits>
#include <optional>

namespace common::qbe {

int etat(qint16 compteur) {
    // C++ % keeps the dividend's sign, so adding 5 before the second modulo maps negative counters
    // into 0 to 4: -1 gives (-1 + 5) % 5 = 4, and 7 gives 2.
    return (compteur % 5 + 5) % 5;
}

qint16& compteur(int position) {
    // The counters are program-wide globals, so a row's state outlives its form and is shared by
    // every form that uses the same position.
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
    if (fichier.isEmpty()) return {};
    try {
        // The backslash path is converted for Linux before loading; a load error leaves the
        // picture blank instead of stopping the form.
        return ui::LoadPicture(sys::toLinuxPath(GlbEmplacementProgramme + u'\\' + fichier));
    } catch (const basic::Error&) {
        return {};
    }
}

QString nomLigne(const Ligne& ligne) {
    return ligne.libelle ? ligne.libelle->text().remove(u'&') : QString();
}

} // namespace

QString imageOperateur(int etat) {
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
    case Genre::Entier:
    case Genre::Long:
    case Genre::Nombre:
        if (const std::optional<double> nombre = nombreSaisi(valeur))
            return refusNombre(genre, *nombre, valeur);
        return QCoreApplication::translate("common", "\"%1\" is not a number.").arg(valeur);
    case Genre::Date:
        if (!basic::IsDate(valeur))
            return QCoreApplication::translate("common", "\"%1\" is not a date.").arg(valeur);
        break;
    case Genre::Texte:
        break;
    }
    return {};
}

QString refusNombre(Genre genre, double valeur, const QString& tape) {
    // Checks the value against the full range of the type passed, e.g. for Entier, 40000 exceeds
    // qint16's 32767 and is refused, while 32767 passes.
    const auto dans = [valeur](auto type) {
        using T = decltype(type);
        return valeur >= double(std::numeric_limits<T>::lowest()) &&
               valeur <= double(std::numeric_limits<T>::max());
    };
    // Nombre accepts any finite double, so only infinities and NaN are refused.
    const bool tient = genre == Genre::Entier ? dans(qint16())
                       : genre == Genre::Long ? dans(qint32())
                                              : std::isfinite(valeur);
    if (tient) return {};
    return QCoreApplication::translate("common", "\"%1\" is beyond what this field can hold.")
        .arg(tape);
}

QString valeurEcrite(Genre genre, const QString& valeur) {
    switch (genre) {
    case Genre::Texte:
        return db::quoteText(valeur);
    case Genre::Entier:
    case Genre::Long:
    case Genre::Nombre:
        return nombreEcrit(nombreSaisi(valeur).value_or(0));
    case Genre::Date:
        // The date becomes its serial day number, with the time fraction dropped by floor; Str
        // adds the leading blank seen in the examples.
        return basic::Str(std::floor(basic::toSerial(basic::DateValue(valeur))));
    }
    return {};
}

QString nombreEcrit(double valeur, bool blanc) {
    // The query translator reads number literals of up to 63 characters.
    constexpr qsizetype Plein = 32;
    const QString texte = blanc ? basic::Str(valeur) : basic::CStr(valeur);
    // Texts of 32 characters or more, such as 1e308 written out in full, switch to 15 significant
    // digits in exponent form, well within the translator's 63.
    if (texte.size() < Plein) return texte;
    return (blanc && valeur >= 0 ? QStringLiteral(" ") : QString()) +
           QString::number(valeur, 'g', 15);
}

QString motifDebut(const QString& texte) {
    return db::quoteText(db::likeLiteral(texte) + u'*');
}

QString motifContenu(const QString& texte) {
    return db::quoteText(u'*' + db::likeLiteral(texte) + u'*');
}

QString motifDebutEtoile(const QString& texte) {
    // Each piece between typed stars is made literal on its own, so the typed stars survive as
    // wildcards: 'ab*c' gives ab and c, joined back as ab*c, then the closing star is added.
    QStringList morceaux = texte.split(u'*');
    for (QString& morceau : morceaux)
        morceau = db::likeLiteral(morceau);
    return db::quoteText(morceaux.join(u'*') + u'*');
}

QString comparaison(Genre genre, int etat, const QString& premier, const QString& second) {
    static const char* const operateurs[] = {" = ", " > ", " < ", " BETWEEN ", " NOT BETWEEN "};
    QString texte = QLatin1String(operateurs[etat]) + valeurEcrite(genre, premier) + u' ';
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
    // The lambda keeps a reference into lignes_, which stays valid only while that vector is not
    // changed; rows without an operator get no handler.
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

Conditions conditions(const std::vector<Critere>& criteres) {
    Conditions resultat;
    for (const Critere& c : criteres) {
        if (c.premier.isEmpty() || (plage(c.etat) && c.second.isEmpty())) continue;
        for (const QString& valeur : {c.premier, plage(c.etat) ? c.second : QString()}) {
            if (valeur.isEmpty()) continue;
            // The first refused value stops the whole search, and the conditions built so far are
            // dropped.
            if (QString refus = refusValeur(c.genre, valeur); !refus.isEmpty())
                return {{}, c.nom + QStringLiteral(": ") + refus};
        }
        // premiere goes on the first condition actually written, not on the first row, so skipped
        // rows never leave a leading AND.
        resultat.texte += QLatin1String(resultat.texte.isEmpty() ? c.premiere : c.suivante);
        resultat.texte += c.forme ? c.forme(c.etat, c.premier, c.second)
                                  : comparaison(c.genre, c.etat, c.premier, c.second);
    }
    return resultat;
}

Conditions Criteres::conditions() const {
    std::vector<Critere> criteres;
    criteres.reserve(lignes_.size());
    for (const Ligne& ligne : lignes_) {
        const QString tape = texteBoite(ligne.premier);
        const int e = ligne.position == 0 ? Egal : etat(compteur(ligne.position));
        // The reading rule applies only to the first box; the second box is read only in a range
        // state, so the leftover text of a hidden second box is ignored.
        criteres.push_back({nomLigne(ligne), ligne.premiere, ligne.suivante, ligne.genre, e,
                            ligne.lecture ? ligne.lecture(tape) : tape,
                            plage(e) ? texteBoite(ligne.second) : QString(), ligne.forme});
    }
    return qbe::conditions(criteres);
}

void Criteres::rechercheEtFerme(QString& requete, const QString& base, const QString& ordre,
                                ui::Form& forme) const {
    switch (recherche(requete, base)) {
    case Issue::Refusee:
        break;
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
    // requete changes only here, after every value has passed, so a refusal leaves it untouched.
    requete = base + c.texte;
    return c.texte.isEmpty() ? Issue::SansCondition : Issue::Condition;
}

} // namespace common::qbe
