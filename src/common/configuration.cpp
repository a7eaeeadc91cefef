/*
 * Keeps the first row of the article database's Configuration table and the program's global
 * copies in step: currency rates and names, comment titles and remarks, and twelve slot times. A
 * single table of field descriptors drives both directions. ChargeConfiguration fills the copies
 * and records the row as loaded in ligneChargee. EnregistreConfiguration compares that record with
 * the table to notice another workstation's change before it writes. The save therefore relies on
 * a load having run first.
 */
#include "common/configuration.h"

#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/error.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <optional>

namespace common {

namespace {

using enum CopieConfiguration;

// The twelve slot copies, in the order of the slot fields.
const std::array<qint16*, 12> copiesCreneaux = {
    &GlbCollAdAMdeb,      &GlbCollAdAMfin,      &GlbCollAdPMdeb,      &GlbCollAdPMfin,
    &GlbCollKidAMdeb,     &GlbCollKidAMfin,     &GlbCollKidPMdeb,     &GlbCollKidPMfin,
    &GlbCollMiniKidAMdeb, &GlbCollMiniKidAMfin, &GlbCollMiniKidPMdeb, &GlbCollMiniKidPMfin,
};

// Returns the element at `element` of the array chosen by `copie`; Aucune (Heure) gives a null
// QVariant, whose text is "" for the width check.
QVariant valeur(const Configuration& c, const ChampConfiguration& champ) {
    const auto i = size_t(champ.element);
    switch (champ.copie) {
    case Cours:
        return c.cours[i];
    case Nom:
        return c.noms[i];
    case Titre:
        return c.titres[i];
    case Remarque:
        return c.remarques[i];
    case Creneau:
        return c.creneaux[i];
    case Aucune:
        break;
    }
    return {};
}

void pose(Configuration& c, const ChampConfiguration& champ, const QVariant& v) {
    const auto i = size_t(champ.element);
    switch (champ.copie) {
    case Cours:
        // A value that is not a number becomes 0.
        c.cours[i] = v.toDouble();
        break;
    case Nom:
        c.noms[i] = v.toString();
        break;
    case Titre:
        c.titres[i] = v.toString();
        break;
    case Remarque:
        c.remarques[i] = v.toString();
        break;
    // The slot fields are 16-bit whole numbers in the database itself.
    case Creneau:
        // The number is truncated: 7.9 is stored as 7.
        c.creneaux[i] = qint16(v.toDouble());
        break;
    case Aucune:
        break;
    }
}

// The first row as the copies were last loaded from it or written to it: an empty list when the
// table had no row; nothing before the first load.
std::optional<QVariantList> ligneChargee;

} // namespace

// Each entry gives the column, the copy it feeds, the index in that copy, the value used for Null,
// and whether saves write it. Crs6 and Devise6 are loaded but never written. Heure is neither
// loaded nor written. The static array is built on the first call only.
std::span<const ChampConfiguration> champsConfiguration() {
    const QVariant zero = 0;
    const QVariant tiret = QStringLiteral("-");
    const QVariant vide = QString();
    static const ChampConfiguration champs[] = {
        {"Euro", Cours, 0, zero, true},
        {"Crs1", Cours, 1, zero, true},
        {"Devise1", Nom, 1, tiret, true},
        {"Crs2", Cours, 2, zero, true},
        {"Devise2", Nom, 2, tiret, true},
        {"Crs3", Cours, 3, zero, true},
        {"Devise3", Nom, 3, tiret, true},
        {"Crs4", Cours, 4, zero, true},
        {"Devise4", Nom, 4, tiret, true},
        {"Crs5", Cours, 5, zero, true},
        {"Devise5", Nom, 5, tiret, true},
        {"Crs6", Cours, 6, zero, false},
        {"Devise6", Nom, 6, tiret, false},
        {"Devise0", Nom, 0, tiret, true},
        {"Heure", Aucune, 0, {}, false},
        {"TextCommentCap1", Titre, 0, vide, true},
        {"TextCommentCap2", Titre, 1, vide, true},
        {"TextCommentCap3", Titre, 2, vide, true},
        {"TextComment1", Remarque, 0, vide, true},
        {"TextComment2", Remarque, 1, vide, true},
        {"TextComment3", Remarque, 2, vide, true},
        {"CollAdAMdeb", Creneau, 0, zero, true},
        {"CollAdAMfin", Creneau, 1, zero, true},
        {"CollAdPMdeb", Creneau, 2, zero, true},
        {"CollAdPMfin", Creneau, 3, zero, true},
        {"CollKidAMdeb", Creneau, 4, zero, true},
        {"CollKidAMfin", Creneau, 5, zero, true},
        {"CollKidPMdeb", Creneau, 6, zero, true},
        {"CollKidPMfin", Creneau, 7, zero, true},
        {"CollMiniKidAMdeb", Creneau, 8, zero, true},
        {"CollMiniKidAMfin", Creneau, 9, zero, true},
        {"CollMiniKidPMdeb", Creneau, 10, zero, true},
        {"CollMiniKidPMfin", Creneau, 11, zero, true},
        {"TextComment4", Remarque, 3, vide, true},
        {"TextComment5", Remarque, 4, vide, true},
        {"TextComment6", Remarque, 5, vide, true},
        {"TextComment7", Remarque, 6, vide, true},
        {"TextComment8", Remarque, 7, vide, true},
        {"TextComment9", Remarque, 8, vide, true},
    };
    return champs;
}

// Copies as many leading elements of each global as the Configuration arrays hold, so every global
// must be at least that long.
Configuration copiesConfiguration() {
    Configuration c;
    std::copy_n(GlbCoursDevise.begin(), c.cours.size(), c.cours.begin());
    std::copy_n(GlbNomDevise.begin(), c.noms.size(), c.noms.begin());
    std::copy_n(GlbTextCommentCap.begin(), c.titres.size(), c.titres.begin());
    std::copy_n(GlbTextComment.begin(), c.remarques.size(), c.remarques.begin());
    for (size_t i = 0; i < c.creneaux.size(); ++i)
        c.creneaux[i] = *copiesCreneaux[i];
    return c;
}

void poseCopiesConfiguration(const Configuration& c) {
    std::copy(c.cours.begin(), c.cours.end(), GlbCoursDevise.begin());
    std::copy(c.noms.begin(), c.noms.end(), GlbNomDevise.begin());
    std::copy(c.titres.begin(), c.titres.end(), GlbTextCommentCap.begin());
    std::copy(c.remarques.begin(), c.remarques.end(), GlbTextComment.begin());
    for (size_t i = 0; i < c.creneaux.size(); ++i)
        *copiesCreneaux[i] = c.creneaux[i];
}

// Only text columns are kept, keyed in lower case so that the descriptor names match whatever
// their case.
QHash<QString, int> largeursConfiguration(db::Database& archive) {
    QHash<QString, int> largeurs;
    for (const db::FieldDef& field : archive.tableDef(QStringLiteral("Configuration")).fields)
        if (field.type == db::dbText) largeurs.insert(field.name.toLower(), field.size);
    return largeurs;
}

// Returns the first written field whose text exceeds its column's width. A field without a width
// (absent or not text) has width 0 and never counts. The pointer refers to the static table, so it
// stays valid.
const ChampConfiguration* champTropLong(const Configuration& valeurs,
                                        const QHash<QString, int>& largeurs) {
    for (const ChampConfiguration& champ : champsConfiguration()) {
        const int largeur = largeurs.value(QString::fromLatin1(champ.champ).toLower());
        if (champ.ecrit && largeur > 0 && valeur(valeurs, champ).toString().size() > largeur)
            return &champ;
    }
    return nullptr;
}

} // namespace common

namespace {

// The count is incremented before each store, so rows fill from the current count plus one.
// Starting from 0, the first description lands at index 1 and index 0 is untouched.
void loadDepartmentTypes(db::Recordset& rs) {
    for (; !rs.eof(); rs.moveNext()) {
        ++GlbNbreTypeArticle;
        // More types than the usual 30: the list grows, the numbers keep their meaning.
        if (GlbTypeArticle.size() <= GlbNbreTypeArticle)
            GlbTypeArticle.resize(GlbNbreTypeArticle + 1);
        const QVariant description = rs.value(QStringLiteral("Description"));
        GlbTypeArticle[GlbNbreTypeArticle] =
            description.isNull() ? QStringLiteral("-") : description.toString();
    }
}

// The first row of Configuration into the copies, and kept as loaded.
void chargeLigne(const db::Recordset& configuration) {
    // The row is remembered first, then the copies are taken as they stand, so fields the table
    // does not feed keep their values.
    common::ligneChargee = common::valeursLigne(configuration);
    common::Configuration valeurs = common::copiesConfiguration();
    for (const common::ChampConfiguration& champ : common::champsConfiguration()) {
        if (champ.copie == common::CopieConfiguration::Aucune) continue;
        const QVariant v = configuration.value(QString::fromLatin1(champ.champ));
        // A Null column takes the descriptor's fallback: a Null Devise3 becomes "-".
        common::pose(valeurs, champ, v.isNull() ? champ.siNul : v);
    }
    common::poseCopiesConfiguration(valeurs);
}

} // namespace

void ChargeConfiguration(const std::function<void(const QString&)>& message) {
    try {
        const auto database = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));

        db::Recordset configuration = database->openRecordset(QStringLiteral("Configuration"));
        if (configuration.eof()) {
            // An empty list records that the start-up found no row, so a later save adds one.
            common::ligneChargee = QVariantList();
            message(common::resourceText(599));
        } else {
            // Only the first row counts.
            chargeLigne(configuration);
        }

        // The article types are loaded only when the table has rows; otherwise message 600 is
        // shown.
        db::Recordset types = database->openRecordset(QStringLiteral("TypeArticle"));
        if (types.eof())
            message(common::resourceText(600));
        else
            loadDepartmentTypes(types);
    } catch (const basic::Error& e) {
        // Rethrows with the same number, the database's file name prefixed to the description.
        throw basic::Error(e.number(),
                           GlbBaseDonneearticle + QStringLiteral(" : ") + e.description());
    }
}

common::IssueMode EnregistreConfiguration(db::Database& archive,
                                          const common::Configuration& valeurs,
                                          const std::function<bool()>& avant) {
    using common::IssueMode;
    const QString table = QStringLiteral("Configuration");
    const bool ligne = !archive.openRecordset(table).eof();
    // Nothing else creates the row that the start-up asks the shop to fill in. A row added
    // elsewhere since the start-up found none, or gone since it was loaded, is another
    // workstation's doing.
    const std::optional<QVariantList>& chargee = common::ligneChargee;
    IssueMode issue = IssueMode::Ecrite;
    // Loaded without a row but a row now exists: Changee. Loaded with a row that is now gone:
    // Disparue. Before any load neither applies and the save goes ahead.
    if (chargee && ligne && chargee->isEmpty())
        issue = IssueMode::Changee;
    else if (chargee && !ligne && !chargee->isEmpty())
        issue = IssueMode::Disparue;
    common::Configuration copies = common::copiesConfiguration();
    if (issue == IssueMode::Ecrite)
        issue = common::sauveParMode(
            archive, ligne ? common::ModeModification : common::ModeAjout, table, table,
            ligne ? chargee : std::nullopt, [&](db::Recordset& row) {
                // Refusing in `avant` returns before any field is set on the row.
                if (avant && !avant()) return false;
                for (const common::ChampConfiguration& champ : common::champsConfiguration()) {
                    if (!champ.ecrit) continue;
                    const QVariant v = common::valeur(valeurs, champ);
                    row[QString::fromLatin1(champ.champ)] = v;
                    // The local copies take only the written fields, so the globals change only
                    // once the save has succeeded.
                    common::pose(copies, champ, v);
                }
                return true;
            });
    // A refused save leaves both the copies and the loaded row as they were.
    if (issue == IssueMode::Refusee) return issue;
    const db::Recordset lue = archive.openRecordset(table);
    // After a write, the globals take the written values and the loaded row becomes the row as
    // re-read. After any other outcome, the copies are reloaded from the current row, or the
    // record is emptied when no row remains.
    if (issue == IssueMode::Ecrite) {
        common::poseCopiesConfiguration(copies);
        common::ligneChargee = common::valeursLigne(lue);
    } else if (lue.eof()) {
        common::ligneChargee = QVariantList();
    } else {
        chargeLigne(lue);
    }
    return issue;
}
