#pragma once

#include <QString>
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
// The float of that day and till, when there is one.
std::optional<Fond> litFond(db::Database& base, double jour, qint16 caisse);

// How a save ended.
enum class IssueFond {
    Ecrit,
    DejaRempli, // an add for a day and till that have their float: nothing written
    Absent,     // an edit of a float that is gone: nothing written
};
// The float of day `jour` added, unless that till has one that day; the check and the add in
// one transaction, so that two workstations cannot both add it.
IssueFond ajouteFond(db::Database& base, double jour, qint16 caisse, const Fond& fond);
// The float of that day and till rewritten.
IssueFond modifieFond(db::Database& base, double jour, qint16 caisse, const Fond& fond);

} // namespace settings
