/*
 * Holds the per-control and per-field steps behind the editors' binding-table loops: reading and
 * filling a control by its concrete widget type, finding the caption a refusal names, checking a
 * snapshot text against its field before anything is written, and storing it afterwards.
 * sauveParMode runs one transaction: it runs the editor's check, reopens the row, compares it with
 * the values valeursLigne took at load, writes or deletes it, runs the follow-up step, then
 * commits. texteIssue turns the two outcomes caused by another workstation into the clerk's
 * message.
 */
#include "common/editor.h"

#include "common/fieldtext.h"
#include "platform/basic/datetime.h"
#include "platform/ui/lists.h"
#include "platform/ui/maskedit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace common {

QString texteControle(const QWidget* controle) {
    // A masked field before the text box it is: its Text is the masked one.
    if (auto* c = qobject_cast<const ui::MaskEdit*>(controle)) return c->Text();
    if (auto* c = qobject_cast<const ui::TextBox*>(controle)) return c->Text();
    if (auto* c = qobject_cast<const ui::ComboBox*>(controle)) return c->Text();
    // A check box gives its value as a decimal text, which montreTexte reads back with toInt, so
    // "1" round-trips.
    if (auto* c = qobject_cast<const ui::CheckBox*>(controle)) return QString::number(c->Value());
    if (auto* c = qobject_cast<const ui::MultiLineTextBox*>(controle)) return c->Text();
    if (auto* c = qobject_cast<const ui::Label*>(controle)) return c->text();
    Q_UNREACHABLE();
}

void montreTexte(QWidget* controle, const QString& texte) {
    // Same cast order as texteControle, so a masked field is filled through its own type; a
    // non-numeric text gives a check box 0.
    if (auto* c = qobject_cast<ui::MaskEdit*>(controle))
        c->setText(texte);
    else if (auto* c = qobject_cast<ui::TextBox*>(controle))
        c->setText(texte);
    else if (auto* c = qobject_cast<ui::ComboBox*>(controle))
        c->setText(texte);
    else if (auto* c = qobject_cast<ui::CheckBox*>(controle))
        c->setValue(texte.toInt());
    else if (auto* c = qobject_cast<ui::MultiLineTextBox*>(controle))
        c->setText(texte);
    else if (auto* c = qobject_cast<ui::Label*>(controle))
        c->setText(texte);
    else
        Q_UNREACHABLE();
}

QString libelleControle(const QWidget* controle) {
    // The first label in the control's whole window whose buddy is this control wins.
    for (const QLabel* label : controle->window()->findChildren<const QLabel*>()) {
        if (label->buddy() != controle) continue;
        // A label with a buddy shows "&&" as "&" and no lone "&": that marks the access key.
        const QString texte = label->text();
        QString vu;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            // "&Name:" becomes "Name:" and "A && B" becomes "A & B"; a lone "&" at the very end
            // has no next character and is kept.
            if (texte[i] == u'&' && i + 1 < texte.size()) ++i;
            vu += texte[i];
        }
        vu = vu.trimmed();
        // One closing colon is dropped between two trims, so "Name :" gives "Name".
        if (vu.endsWith(u':')) vu.chop(1);
        return vu.trimmed();
    }
    return {};
}

// In field index order, so two lists are equal only when every field matches at the same place.
QVariantList valeursLigne(const db::Recordset& r) {
    QVariantList valeurs;
    for (int i = 0; i < r.fieldCount(); ++i)
        valeurs << r.value(i);
    return valeurs;
}

void largeurChamp(QWidget* controle, const db::FieldDef& champ) {
    auto* boite = qobject_cast<ui::TextBox*>(controle);
    // A MaskEdit keeps its mask's length and non-text fields get no limit.
    if (boite && !qobject_cast<ui::MaskEdit*>(boite) && champ.type == db::dbText)
        boite->setMaxLength(champ.size);
}

void chargeChamp(QWidget* controle, const Conversion& conversion, const QVariant& valeur) {
    montreTexte(controle, conversion.charge(valeur));
}

void stockeChamp(db::Field champ, const Conversion& conversion, unsigned regles,
                 const QString& texte) {
    // Returning before any assignment leaves the field with its old value.
    if ((regles & SiDate) && !basic::IsDate(texte)) return;
    const QVariant valeur = conversion.stocke(texte);
    // The blank-date check comes before CoupeLargeur, so a date field is never cut and gets null
    // instead of an empty text.
    if (champ.type() == db::dbDate && valeur.toString().trimmed().isEmpty())
        champ = QVariant(); // an empty date box holds no date
    else if (regles & CoupeLargeur)
        texteCoupe(champ, valeur.toString());
    else
        champ = valeur;
}

namespace {

// Why a box of rule Saisi cannot be stored ("" when it can).
QString refusSaisi(const db::FieldDef& champ, const QString& nom, const QString& texte) {
    if (champ.type == db::dbDate) {
        // A mask's prompt and separators alone are an empty date.
        static const QRegularExpression Rempli(QStringLiteral("[^_./: ]"));
        // A mask's prompt alone, such as "__.__.____", contains none of the searched characters
        // and counts as empty.
        if (!texte.contains(Rempli) || basic::IsDate(texte)) return {};
        return QCoreApplication::translate("common",
                                           "\"%1\" is not a date for %2: nothing was saved.")
            .arg(texte.trimmed(), nom);
    }
    return refusNombreSaisi(nom, texte);
}

} // namespace

QString refusChamp(const db::FieldDef& champ, const QString& nom, const Conversion& conversion,
                   unsigned regles, const QString& texte) {
    if (regles & Saisi)
        if (QString refus = refusSaisi(champ, nom, texte); !refus.isEmpty()) return refus;
    // These fields are never refused here, because stockeChamp either skips them or cuts them to
    // width.
    if (regles & (SiDate | CoupeLargeur)) return {};
    const QVariant valeur = conversion.stocke(texte);
    switch (champ.type) {
    case db::dbText:
        if (champ.size > 0 && valeur.toString().size() > champ.size)
            return QCoreApplication::translate(
                       "common", "%1 holds at most %2 characters: \"%3\" is longer. Nothing was "
                                 "saved.")
                .arg(nom)
                .arg(champ.size)
                .arg(valeur.toString());
        break;
    case db::dbInteger:
    case db::dbLong: {
        const double plus = champ.type == db::dbInteger ? std::numeric_limits<qint16>::max()
                                                        : std::numeric_limits<qint32>::max();
        // dbInteger allows -32768 to 32767: "40000" is refused, "32767.4" rounds to 32767 and
        // passes, "32767.5" rounds to even 32768 and is refused.
        const double arrondi = std::nearbyint(valeur.toDouble());
        if (arrondi > plus || arrondi < -plus - 1)
            return QCoreApplication::translate("common", "The value %1 of %2 is beyond what the "
                                                         "record can hold (%3 to %4): nothing "
                                                         "was saved.")
                .arg(texte.trimmed(), nom)
                .arg(-plus - 1, 0, 'f', 0)
                .arg(plus, 0, 'f', 0);
        break;
    }
    case db::dbDate: {
        const QString date = valeur.toString().trimmed();
        // An empty date passes because stockeChamp stores null for it.
        if (!date.isEmpty() && !basic::IsDate(date))
            return QCoreApplication::translate("common",
                                               "\"%1\" is not a date for %2: nothing was saved.")
                .arg(date, nom);
        break;
    }
    default:
        break;
    }
    return {};
}

IssueMode sauveParMode(db::Database& base, qint16 mode, const QString& table,
                       const QString& requeteCle, const std::optional<QVariantList>& commeChargee,
                       const Ecriture& ecrit, const Etapes& etapes) {
    db::Transaction transaction(base);
    // The check runs before the row is opened, in every mode; each early return leaves before
    // commit().
    if (etapes.avant && !etapes.avant()) return IssueMode::Refusee;
    // An add opens the whole table; a change or delete opens the key query.
    db::Recordset r = base.openRecordset(mode == ModeAjout ? table : requeteCle);
    if (mode == ModeAjout) {
        r.addNew();
    } else if (r.eof()) {
        return IssueMode::Disparue;
    } else if (commeChargee && valeursLigne(r) != *commeChargee) {
        return IssueMode::Changee;
    } else if (mode == ModeModification) {
        r.edit();
    }
    if (mode == ModeSuppression) {
        r.remove();
    } else {
        // A refusal here returns before update(), so nothing is written.
        if (!ecrit(r)) return IssueMode::Refusee;
        r.update();
    }
    // apres runs after the row is written or removed and before the commit, so it shares the
    // transaction.
    if (etapes.apres) etapes.apres();
    transaction.commit();
    return IssueMode::Ecrite;
}

QString texteIssue(IssueMode issue, const QString& quoi) {
    switch (issue) {
    case IssueMode::Disparue:
        return QCoreApplication::translate("common", "Another workstation has deleted %1 since it "
                                                     "was shown: nothing was saved.")
            .arg(quoi);
    case IssueMode::Changee:
        return QCoreApplication::translate("common", "Another workstation has changed %1 since it "
                                                     "was shown: nothing was saved. Open it again "
                                                     "to see the changes.")
            .arg(quoi);
    case IssueMode::Ecrite:
    // These outcomes give "", so the clerk is told nothing from here.
    case IssueMode::Refusee:
        break;
    }
    return {};
}

} // namespace common
