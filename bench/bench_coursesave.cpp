// A new course sheet saved with its payment booked into the till journal, as the sheet's "&Ok"
// stores them (one transaction: the key looked up and taken, the journal row, the sheet row), in
// a season's shop of 5,000 sheets, against raw SQLite doing the same in one transaction: the
// look-up of the key's window and the two inserts.
#include "benchshop.h"
#include "installation.h"
#include "ratio.h"
#include "rawwrite.h"

#include "common/globals.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "courses/coursesheet.h"
#include "platform/basic/serialdate.h"

#include <QDateTime>

#include <sqlite3.h>

namespace {

// A sheet as the clerk leaves it: a week's group course, paid in full.
courses::SaisieCours sheet() {
    courses::SaisieCours s;
    s.nom = QStringLiteral("Benchmark");
    s.prenom = QStringLiteral("Cours");
    s.niveau = QStringLiteral("Débutant");
    s.moniteur = QStringLiteral("Rey Anne");
    s.langues = QStringLiteral("Français");
    s.rendezVous = QStringLiteral("Télésiège");
    s.typeCours = QStringLiteral("Ski alpin");
    s.heureD = 4;
    s.heureF = 16;
    s.telephone = QStringLiteral("079 123 45 67");
    s.age = QStringLiteral("8");
    s.nombrePersonne = QStringLiteral("1");
    s.dateDebut = QStringLiteral("05.03.2024");
    s.dateFin = QStringLiteral("09.03.2024");
    s.prix = QStringLiteral("240");
    s.dejaEncaisse = QStringLiteral("240");
    s.remarques = QStringLiteral(" Vendredi excursion");
    return s;
}

// Each save's key: a second after the last one, past every sheet of the shop.
double nextKey() {
    static QDateTime moment(QDate(2031, 1, 1), QTime(8, 0));
    moment = moment.addSecs(10);
    return basic::toSerial(moment);
}

void coursesaveOurs(benchmark::State& state) {
    const courses::SaisieCours saisie = sheet();
    const common::LigneCaisse ligne = courses::ligneCours(240, 6, QStringLiteral("Carte"));
    const auto base = common::mainDatabase();
    const QDateTime moment = QDateTime::currentDateTime();
    for (auto _ : state) {
        double cle = nextKey();
        courses::enregistreFicheCours(*base, cle, 0, courses::GenreFiche::Nouvelle, saisie, ligne,
                                      moment);
    }
}

void coursesaveRaw(benchmark::State& state) {
    const auto base = common::mainDatabase();
    sqlite3* h = base->handle();
    const char* const sql[] = {
        "SELECT DateFiche FROM FichesCours WHERE DateFiche BETWEEN ? AND ?",
        "INSERT INTO Caisse (Cle, Date, Heure, NumMagasin, NumCaisse, TypePaiement, "
        "EncaissementTotal, Nbrepce, Rayon, rabaisPourcent, RabaisFr, PrixTotalPce, FraisCaisse, "
        "TypeRayon, Drapeau) VALUES (?, 45356, 45356.6, '1', 1, 'Carte', 240, 1, 'Cours de ski', "
        "0, 0, 240, 6, 5, 1)",
        "INSERT INTO FichesCours (DateFiche, Nom, Prenom, Niveau, Moniteur, Langues, RendezVous, "
        "TypeCours, HeureD, HeureF, Age, Telephone, NombrePersonne, DateDebut, DateFin, "
        "TypeCoursPrive, Attribue, Prix, DejaEncaisse, Remarques) VALUES (?, 'Benchmark', "
        "'Cours', 'Débutant', 'Rey Anne', 'Français', 'Télésiège', 'Ski alpin', 4, 16, 8, "
        "'079 123 45 67', 1, 45356, 45360, 0, 0, 240, 240, ' Vendredi excursion')",
    };
    constexpr int Statements = 3;
    sqlite3_stmt* s[Statements] = {};
    for (int q = 0; q < Statements; ++q)
        if (sqlite3_prepare_v2(h, sql[q], -1, &s[q], nullptr) != SQLITE_OK)
            std::fprintf(stderr, "coursesave raw: %s\n", sqlite3_errmsg(h));
    static qint64 cle = 10000000;
    for (auto _ : state) {
        const double fiche = nextKey();
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_bind_double(s[0], 1, fiche - common::EcartChargementCours);
        sqlite3_bind_double(s[0], 2, fiche + common::EcartChargementCours);
        run(s[0]);
        sqlite3_bind_int64(s[1], 1, ++cle);
        run(s[1]);
        sqlite3_bind_double(s[2], 1, fiche);
        run(s[2]);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    for (sqlite3_stmt* statement : s)
        sqlite3_finalize(statement);
}

} // namespace

int main(int argc, char** argv) {
    ShopBench bench(argc, argv);
    makeBenchShop(bench.root, QDate::currentDate());
    layOutInstallation(bench.root);
    GlbNumCaisse = QStringLiteral("1");
    registerPair("coursesave", coursesaveOurs, coursesaveRaw,
                 [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); });
    return runAndPrintRatios(argc, argv);
}
