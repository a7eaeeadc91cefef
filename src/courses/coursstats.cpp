/*
 * Builds the course sheets' turnover statistics for a period and writes them to a text file.
 * lignesStatCours runs one grouped query for each pair of block and table: three blocks times five
 * tables, fifteen queries in all. Each result row becomes a label, then the cashed sum and the
 * priced sum, separated by tabs. StatistiquesCours checks both typed dates before it builds any
 * line, and it opens the file only after all the lines are built.
 */
#include "courses/coursstats.h"

#include "common/binding.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

namespace courses {

const QString FichierStatCours = QStringLiteral("C:\\userdat\\magasin\\location\\statcours.txt");

namespace {

// One section of the output: its heading, and the condition added after the period. The condition
// is empty for all sheets and tests TypeCoursPrive for the other two sections.
struct Bloc {
    const char* titre;
    const char* filtre;
};
const Bloc Blocs[] = {{"Tous les cours du ", ""},
                      {"Les cours privés du ", " and TypeCoursPrive = -1 "},
                      {"Les cours collectifs du ", " and TypeCoursPrive = 0 "}};

// One grouping, repeated in each block under its title.
struct Table {
    const char* titre;
    const char* champs; // the grouping fields, selected after the two sums
};
const Table Tables[] = {{"Type de cours", "TypeCours"},
                        {"Type de cours et niveau", "TypeCours, Niveau"},
                        {"Niveau", "Niveau"},
                        {"Rendez-vous", "Rendezvous"},
                        {"Profs", "Moniteur"}};

// Only the date part is kept, so the serial is the first instant of that day.
double jourSaisi(const QString& texte) {
    return basic::toSerial(basic::DateValue(texte).date());
}

} // namespace

// All queries share the same period text. Each query adds its block's filter and groups by its
// table's fields.
QStringList lignesStatCours(db::Database& base, const QString& debut, const QString& fin) {
    // The sheets' keys carry the time they were entered: the end day counts up to its last
    // instant.
    const QString periode = QStringLiteral(" from FichesCours where DateFiche >= ") +
                            basic::Str(jourSaisi(debut)) + QStringLiteral(" and DateFiche < ") +
                            basic::Str(jourSaisi(fin) + 1);
    QStringList lignes;
    // Each block starts with two empty lines and its heading. Each table starts with one empty
    // line and its title.
    for (const Bloc& bloc : Blocs) {
        lignes << QString() << QString()
               << QString::fromUtf8(bloc.titre) + debut + QStringLiteral(" au ") + fin;
        for (const Table& table : Tables) {
            lignes << QString() << QString::fromUtf8(table.titre);
            const QString champs = QLatin1String(table.champs);
            // The two sums come first as columns 0 and 1, so the grouping fields start at column
            // 2.
            db::Recordset r = base.openRecordset(
                QStringLiteral("Select Sum(DejaEncaisse), Sum(Prix), ") + champs + periode +
                QLatin1String(bloc.filtre) + QStringLiteral(" group by ") + champs);
            for (; !r.eof(); r.moveNext()) {
                QString label;
                // The label joins the fields with no separator: type "Ski" and level "2" give
                // "Ski2".
                for (int champ = 2; champ < r.fieldCount(); ++champ)
                    label += common::Texte.charge(r.value(champ));
                lignes << label + u'\t' + common::Montant.charge(r.value(0)) + u'\t' +
                              common::Montant.charge(r.value(1));
            }
        }
    }
    return lignes;
}

void StatistiquesCours(db::Database& base) {
    const QString titre = QStringLiteral("Date");
    const QString aujourdhui = common::texteDate(basic::Date());
    const QString debut =
        ui::InputBox(QStringLiteral("Quel est la date de debut d'analyse"), titre, aujourdhui);
    // The end date is not asked while the start date is invalid, and nothing is written.
    if (!basic::IsDate(debut)) {
        ui::MsgBox(common::resourceText(531), ui::vbOKOnly);
        return;
    }
    const QString fin =
        ui::InputBox(QStringLiteral("Quel est la date de fin d'analyse"), titre, aujourdhui);
    if (!basic::IsDate(fin)) {
        ui::MsgBox(common::resourceText(529), ui::vbOKOnly);
        return;
    }
    const QStringList lignes = lignesStatCours(base, debut, fin);
    try {
        // Only errors raised while writing are reported here. The message names the file in its
        // Windows form.
        basic::SeqWriter fichier(sys::toLinuxPath(FichierStatCours));
        for (const QString& ligne : lignes)
            fichier.print(ligne);
        fichier.close();
    } catch (const basic::Error& e) {
        ui::MsgBox(QCoreApplication::translate("courses", "%1 could not be written: %2")
                       .arg(FichierStatCours, e.description()),
                   ui::vbExclamation);
    }
}

} // namespace courses
