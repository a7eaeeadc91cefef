#pragma once

#include "common/binding.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QHash>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

class QWidget;

// What every master-data editor shares: its three modes, the binding table of its record (each
// field with the control that shows it and their conversion pair, declared once) and the loops
// over that table that fill the window from a row, read the window into a snapshot, check the
// snapshot against the table and write it into a row.
namespace common {

// The modes the caller puts into the editor's mode global.
constexpr qint16 ModeModification = 0;
constexpr qint16 ModeAjout = 1;
constexpr qint16 ModeSuppression = 2;

// The record as the window holds it when the clerk saves: each field's control text (a box's
// value as text), by field name. The storage writes it without the window.
using Saisie = QHash<QString, QString>;

// How a field is written, beyond its conversion pair.
enum RegleChamp : unsigned {
    Tel = 0,
    CoupeLargeur = 1, // cut to the field's width, where the window takes more than it holds
    SiDate = 2,       // written only when the text is a date; otherwise the field keeps its value
    Annexe = 4,       // a part of the record that the editor shows and writes only at times
    // A box whose value is stored without being shown back: a number typed in full or nothing, a
    // date or nothing (a mask's prompt alone); any other text is refused with the field named.
    Saisi = 8,
};

// A field of the record, the control of `Form` that shows it, their conversion pair and rules.
template <class Form> struct Liaison {
    const char* champ;
    QWidget* (*controle)(Form& form);
    const Conversion& conversion;
    unsigned regles = Tel;
};

// The control `membre` of its form, for a binding table: controle<&ArticleED::Text1>.
template <auto membre, class Form> QWidget* controle(Form& form) {
    return form.*membre;
}

// The text a control shows (a check box's value as text, a label's caption), and the text put into
// it.
QString texteControle(const QWidget* controle);
void montreTexte(QWidget* controle, const QString& texte);

// The caption of the label beside a box (the label whose buddy it is) as the clerk reads it: no
// access-key mark, no closing colon; "" for a box without a label.
QString libelleControle(const QWidget* controle);

// What a refusal calls each field of a binding table, by field name: the caption of the label
// beside its box, or the field's name for a box without one.
using Libelles = QHash<QString, QString>;

// One field of a row into its control, and one text of a snapshot into its field.
void chargeChamp(QWidget* controle, const Conversion& conversion, const QVariant& valeur);
void stockeChamp(db::Field champ, const Conversion& conversion, unsigned regles,
                 const QString& texte);
// Why the text cannot be stored in the field as it stands ("" when it can), naming the box `nom`:
// a text longer than the field that is not cut, a whole number beyond the field, a text that is
// not a date.
QString refusChamp(const db::FieldDef& champ, const QString& nom, const Conversion& conversion,
                   unsigned regles, const QString& texte);

// Every field of the current row, to tell later whether another workstation changed it.
QVariantList valeursLigne(const db::Recordset& r);

// A text box (not a masked one) bound to a text field takes at most the field's width.
void largeurChamp(QWidget* controle, const db::FieldDef& champ);

// The loops over a binding table; the Annexe fields take part only `avecAnnexe`.
template <class Form>
void largeursLiaisons(Form& form, std::span<const Liaison<Form>> liaisons,
                      const db::TableDef& table) {
    for (const Liaison<Form>& l : liaisons)
        if (const int i = table.indexOf(QLatin1String(l.champ)); i >= 0)
            largeurChamp(l.controle(form), table.fields[i]);
}

template <class Form>
void chargeLiaisons(Form& form, std::span<const Liaison<Form>> liaisons, const db::Recordset& r,
                    bool avecAnnexe) {
    for (const Liaison<Form>& l : liaisons)
        if (avecAnnexe || !(l.regles & Annexe))
            chargeChamp(l.controle(form), l.conversion, r.value(l.champ));
}

template <class Form> Saisie saisieLiaisons(Form& form, std::span<const Liaison<Form>> liaisons) {
    Saisie saisie;
    for (const Liaison<Form>& l : liaisons)
        saisie.insert(QLatin1String(l.champ), texteControle(l.controle(form)));
    return saisie;
}

template <class Form>
Libelles libellesLiaisons(Form& form, std::span<const Liaison<Form>> liaisons) {
    Libelles libelles;
    for (const Liaison<Form>& l : liaisons) {
        const QString libelle = libelleControle(l.controle(form));
        libelles.insert(QLatin1String(l.champ),
                        libelle.isEmpty() ? QString::fromLatin1(l.champ) : libelle);
    }
    return libelles;
}

template <class Form>
QString refusLiaisons(const db::TableDef& table, std::span<const Liaison<Form>> liaisons,
                      const Saisie& saisie, const Libelles& libelles, bool avecAnnexe) {
    for (const Liaison<Form>& l : liaisons) {
        const int i = table.indexOf(QLatin1String(l.champ));
        if (i < 0 || (!avecAnnexe && (l.regles & Annexe))) continue;
        const QString refus =
            refusChamp(table.fields[i], libelles.value(QLatin1String(l.champ)), l.conversion,
                       l.regles, saisie.value(QLatin1String(l.champ)));
        if (!refus.isEmpty()) return refus;
    }
    return {};
}

// Writes the snapshot into the row being added or edited, in the table's order.
template <class Form>
void stockeLiaisons(db::Recordset& r, std::span<const Liaison<Form>> liaisons, const Saisie& saisie,
                    bool avecAnnexe) {
    for (const Liaison<Form>& l : liaisons)
        if (avecAnnexe || !(l.regles & Annexe))
            stockeChamp(r[l.champ], l.conversion, l.regles, saisie.value(QLatin1String(l.champ)));
}

// How an editor's save by its mode ended: the one outcome of every editor.
enum class IssueMode {
    Ecrite,
    Disparue, // the row was deleted at another workstation since it was loaded: nothing written
    Changee,  // the row was changed at another workstation since it was loaded: nothing written
    Refusee,  // the editor's own check inside the transaction refused it: nothing written
};

// Writes the fields of the row being added or edited; false refuses the save, and nothing is
// written.
using Ecriture = std::function<bool(db::Recordset& ligne)>;

// What an editor's save does inside its transaction besides its row.
struct Etapes {
    // Before anything is written, in every mode: the editor's own checks (a number already
    // taken, a row that still names the one deleted); false refuses the save (Refusee).
    std::function<bool()> avant;
    // Once the row is written or deleted, before the commit: what goes with the row.
    std::function<void()> apres;
};

// An editor's mode applied in one transaction: a new row of `table` (ModeAjout), the row that
// `requeteCle` finds rewritten (ModeModification) or deleted (ModeSuppression). A change or a
// delete first checks, inside the transaction, that the row is still there and, given
// `commeChargee` (its fields as the editor loaded them, valeursLigne), unchanged since; otherwise
// nothing is written. `ecrit` is not called for a delete. `etapes` runs the editor's own checks
// and what goes with the row inside the same transaction.
IssueMode sauveParMode(db::Database& base, qint16 mode, const QString& table,
                       const QString& requeteCle, const std::optional<QVariantList>& commeChargee,
                       const Ecriture& ecrit, const Etapes& etapes = {});

// The same, writing the snapshot through the binding table.
template <class Form>
IssueMode stockeParMode(db::Database& base, const QString& table, const QString& requeteCle,
                        qint16 mode, const std::optional<QVariantList>& commeChargee,
                        std::span<const Liaison<Form>> liaisons, const Saisie& saisie,
                        const Etapes& etapes = {}) {
    return sauveParMode(
        base, mode, table, requeteCle, commeChargee,
        [&](db::Recordset& r) {
            stockeLiaisons(r, liaisons, saisie, true);
            return true;
        },
        etapes);
}

// What the clerk is told of a save that wrote nothing because of another workstation (Disparue,
// Changee), naming the row (`quoi`: "the client 12", "the hotel Alpina"); "" otherwise.
QString texteIssue(IssueMode issue, const QString& quoi);

} // namespace common
