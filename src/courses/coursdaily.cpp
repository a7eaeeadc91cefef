/*
 * Prints the day's group lessons: requeteCoursJour selects the sheets, imprimeListeCoursJour lays
 * out one list page by page, and ImprimeCoursJour prints the morning list and then the afternoon
 * list through the rental printer wrapper, which reports failures.
 */
#include "courses/coursdaily.h"

#include "common/binding.h"
#include "courses/coursprint.h"
#include "platform/basic/conversion.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/print/printer.h"

namespace courses {

QString requeteCoursJour(double jour, bool apresMidi) {
    // Dates are stored as whole days, so for day 45000 the conditions dateDebut < 45001 and
    // DateFin > 44999 keep the sheets that start on or before it and end on or after it; HeureD is
    // a list position, so positions up to 15, and -1, count as morning.
    return QStringLiteral("Select TypeCours, Nom, prenom, age,langues,telephone,remarques, Niveau "
                          "from FichesCours where dateDebut < ") +
           basic::Str(jour + 1) + QStringLiteral(" and DateFin > ") + basic::Str(jour - 1) +
           (apresMidi ? QStringLiteral(" and TypeCoursPrive = 0 and HeureD > 15")
                      : QStringLiteral(" and TypeCoursPrive = 0 and HeureD < 16")) +
           QStringLiteral(" order by TypeCours, Niveau,Nom, Prenom");
}

void imprimeListeCoursJour(print::Printer& p, db::Database& base, const QDate& jour,
                           bool apresMidi) {
    db::Recordset r = base.openRecordset(requeteCoursJour(basic::toSerial(jour), apresMidi));
    const QString titre =
        QStringLiteral("Fiche(s) des cours ") +
        (apresMidi ? QString::fromUtf8("de l'après-midi") : QStringLiteral("du matin")) +
        QStringLiteral(" du ") + common::texteDate(jour);
    const double W = p.Width();
    const double H = p.Height();
    const auto enTete = [&] {
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.setCurrentY(0.02 * H);
        p.setCurrentX(0.05 * W);
        p.Print(titre);
    };
    enTete();
    // Each list starts its headings afresh, so the afternoon's first type and level are headed
    // whatever the morning ended with.
    QString dernierType, dernierNiveau;
    for (; !r.eof(); r.moveNext()) {
        // Field numbers follow the select list: 0 type, 1 name, 2 first name, 3 age, 4 languages,
        // 5 telephone, 6 remarks, 7 level.
        const auto texte = [&r](int champ) { return common::Texte.charge(r.value(champ)); };
        if (const QString type = texte(0); type != dernierType) {
            p.Print();
            p.Line(0.05 * W, p.CurrentY(), W, p.CurrentY());
            p.setFontSize(18);
            p.setCurrentX(0.05 * W);
            p.Print(type);
            dernierType = type;
        }
        if (const QString niveau = texte(7); niveau != dernierNiveau) {
            p.setFontSize(14);
            p.setCurrentX(0.05 * W);
            p.Print(niveau);
            p.Print();
            dernierNiveau = niveau;
        }
        // The name and the four columns after it share this y, so the Y is set back before each
        // Print; the remarks then go on the line below, at 20% of the width.
        const double ligne = p.CurrentY();
        p.setFontSize(10);
        p.setCurrentX(0.05 * W);
        p.Print(texte(1));
        const std::pair<QString, double> colonnes[] = {
            {texte(2), 0.2},
            {common::NombreOuVide.charge(r.value(3)), 0.4},
            {texte(4), 0.45},
            {texte(5), 0.65}};
        for (const auto& [valeur, x] : colonnes) {
            p.setCurrentX(x * W);
            p.setCurrentY(ligne);
            p.Print(valeur);
        }
        p.setCurrentX(0.2 * W);
        p.Print(texte(6));
        // A new page starts once the cursor passes 95% of the height, and the title is printed
        // again on it.
        if (p.CurrentY() > 0.95 * H) {
            p.NewPage();
            enTete();
        }
    }
    p.EndDoc();
}

void ImprimeCoursJour(db::Database& base, const QDate& jour) {
    imprimeSurImprimanteLoc([&](print::Printer& p) {
        imprimeListeCoursJour(p, base, jour, false);
        imprimeListeCoursJour(p, base, jour, true);
    });
}

} // namespace courses
