#pragma once

#include "common/editor.h"

#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <optional>

namespace db {
class Database;
} // namespace db

// The daily cash float of a till (table FondCaisse, at most one row per day and till): the rules
// of its list and editor and its storage, without a window. Days are serial day numbers.
namespace settings {

// The till that the answer to the till prompt names: the whole number the answer begins with,
// when it is above 0; 0 otherwise. A number beyond the field (above 32767) names no till.
struct ChoixCaisse {
    qint16 caisse = 0;
    bool tropGrand = false;
};
ChoixCaisse choixCaisse(const QString& reponse);

// The list query of the till's floats from day d1 to day d2.
QString requeteFondCaisse(double d1, double d2, qint16 caisse);

// The amounts of a float.
struct Fond {
    double retire = 0;
    double restant = 0;
};
// The float of that day and till, when there is one, with its row as loaded
// (common::valeursLigne), which an edit expects to find.
struct FondLu {
    Fond fond;
    QVariantList ligne;
};
std::optional<FondLu> litFond(db::Database& base, double jour, qint16 caisse);

// The editor's save through the one save: an add (common::ModeAjout) of the float of day `jour`,
// refused (IssueMode::Refusee, nothing written) when that till has its float that day, the check
// and the add in one transaction so that two workstations cannot both add it; an edit
// (common::ModeModification) of the float of that day and till, which writes nothing when it is
// gone or no longer as `commeChargee`.
common::IssueMode sauveFond(db::Database& base, qint16 mode, double jour, qint16 caisse,
                            const Fond& fond, const std::optional<QVariantList>& commeChargee);

} // namespace settings
