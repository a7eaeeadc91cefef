/*
 * Sets up a French-language shop for the course-window cases, with reference lists, payment types,
 * instructors, time presets and remarks. Each case starts from WindowTest's state, fixed at a
 * Tuesday afternoon clock. Cases store sheets with addSheet under keys from key(), which
 * round-trips a moment through the sheet-key text so the value matches what the list reads back.
 * They then open windows through open() or uitest::shown and inspect them.
 */
#pragma once

#include "common/globals.h"
#include "common/language.h"
#include "common/rentalline.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "courses/coursesheet.h"
#include "courses/fichecours.h"
#include "courses/registration.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "rental/location.h"
#include "rental/registration.h"
#include "support/window.h"

#include <QFile>
#include <QLocale>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <map>

// What the course cases share: a shop with its reference lists, payment types, instructors,
// time presets and remarks, and stored sheets made to measure.
namespace coursetest {

// The case's clock: 5 March 2024, a Tuesday.
inline const QDateTime Maintenant(QDate(2024, 3, 5), QTime(15, 37, 41));

// A key made at that moment, as a line's text carries it back.
inline double key(const QDateTime& at) {
    // The serial of the moment goes through CStr, Val and the key text and back, so the double
    // equals what cleFicheDepuisTexte returns for a line's text rather than the raw serial.
    return common::cleFicheDepuisTexte(
        common::texteCleFiche(basic::Val(basic::CStr(basic::toSerial(at)))));
}

// A stored sheet: its key and the fields given, the others Null.
inline void addSheet(double cle, const std::map<QString, QVariant>& champs) {
    // Adds the sheet and calls update at once; the field names given must exist in FichesCours.
    db::Recordset r = common::mainDatabase()->openRecordset(QStringLiteral("FichesCours"));
    r.addNew();
    r["DateFiche"] = cle;
    for (const auto& [champ, valeur] : champs)
        r[champ] = valeur;
    r.update();
}

class CourseSheet : public testsupport::WindowTest {
protected:
    void SetUp() override {
        // WindowTest's own setup comes first; the openers, clock and language are then set before
        // any window of a case is shown.
        WindowTest::SetUp();
        registerCoursesOpeners();
        basic::setClock(Maintenant);
        // Language 1 is French; GlbNumLangue is kept equal to the selected language.
        common::selectLanguage(1);
        GlbNumLangue = 1;

        const auto archive = db::Database::open(sys::toLinuxPath(GlbBaseDonneearticle));
        const std::pair<const char*, QVariantList> listes[] = {
            {"TypeCours", {QStringLiteral("Snowboard"), QStringLiteral("Ski alpin")}},
            {"Langues", {QStringLiteral("Français"), QStringLiteral("Deutsch")}},
            {"Niveau", {QStringLiteral("Débutant"), QVariant()}},
            {"Rendezvous", {QStringLiteral("Télésiège")}}};
        for (const auto& [table, noms] : listes) {
            db::Recordset r = archive->openRecordset(QLatin1String(table));
            for (const QVariant& nom : noms) {
                r.addNew();
                r[QLatin1String(table)] = nom;
                r.update();
            }
        }
        db::Recordset types = common::mainDatabase()->openRecordset(QStringLiteral("TypePaiement"));
        const std::pair<const char*, QVariant> paiements[] = {
            {"Cash", 0.0}, {"Carte", 2.5}, {"Bon", QVariant()}};
        for (const auto& [nom, pourcent] : paiements) {
            types.addNew();
            types["TypePaiement"] = QLatin1String(nom);
            types["Pourcent"] = pourcent;
            types.update();
        }
        GlbNumTypePaiement = 1;

        QFile moniteurs(sys::toLinuxPath(GlbFichierMoniteur));
        ASSERT_TRUE(moniteurs.open(QIODevice::WriteOnly));
        // CRLF lines with an empty line and a name padded with spaces; the search combo shows both
        // exactly as written.
        moniteurs.write("Rey Anne\r\n\r\n Favre Luc \r\n");
        moniteurs.close();

        GlbCollAdAMdeb = 4;
        GlbCollAdAMfin = 16;
        GlbCollAdPMdeb = 24;
        // The list shows step 43 as 18:45 (steps of a quarter hour from 08:00), so 44 lies past
        // the last shown time, as does -1 below.
        GlbCollAdPMfin = 44; // beyond 18:45
        GlbCollKidAMdeb = -1;
        GlbCollKidAMfin = 15;
        GlbTextCommentCap = {
            QStringLiteral("Excursion"), QStringLiteral("Matériel"), QStringLiteral("Photo"), {}};
        for (int i = 0; i < 9; ++i)
            GlbTextComment[std::size_t(i)] = QStringLiteral("R%1").arg(i + 1);
    }

    static FicheCours& open(double cle) {
        // Sets the key the sheet window is to show before it is shown.
        GlbDateFicheCours = cle;
        return uitest::shown<FicheCours>();
    }

    static QStringList entries(const ui::ItemList& list) {
        // Every item in list order, blank ones included.
        QStringList all;
        for (int i = 0; i < list.ListCount(); ++i)
            all << list.List(i);
        return all;
    }
};

} // namespace coursetest
