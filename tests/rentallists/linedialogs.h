#pragma once

#include "rental/tariff.h"

#include "common/openers.h"
#include "platform/basic/datetime.h"
#include "rentallists/confirmation.h"
#include "rentallists/registration.h"
#include "rentallists/zapping.h"

#include <QTimer>

namespace linestest {

using namespace common::ligne;

// The dialogs of a rental line over a new rental record, with the rental and rental-list
// openers; tariffs A (half day 6, then 10 a day) and B (20 a day), and the article B200.
class LineDialogs : public rentaltest::Installed {
protected:
    void SetUp() override {
        Installed::SetUp();
        registerRentalListsOpeners();
        GlbPrefixeArticle.clear();
        GlbHeureChgP = 800;
        GlbHeureChgS = 1700;
        GlbCatZapping = QStringLiteral("A");
        GlbFlagCategorieZapping = 0;
        GlbHistoriqueTotal = 0;
        GlbConfirm = 0;
        QList<int> a{6}, b{8};
        for (int jours = 1; jours <= 31; ++jours) {
            a << 10 * jours;
            b << 20 * jours;
        }
        rentaltest::tarif(QStringLiteral("A"), a);
        rentaltest::tarif(QStringLiteral("B"), b);
        rentaltest::ajoute(QStringLiteral("Article"), {{"NumArticle", "B200"},
                                                       {"Marque", "Rossi"},
                                                       {"Modele", "Hero"},
                                                       {"Grandeur", 170},
                                                       {"CatPrix", "b"}});
    }

    // The clock at a day of January 2024 and a time.
    static void at(int day, QTime time) { basic::setClock(QDateTime(QDate(2024, 1, day), time)); }

    // The rental window with one line, `cells` by column, and the empty row kept for typing
    // below it unless `full`; the line is current.
    Location& withLine(const std::vector<std::pair<int, QString>>& cells, bool full = false) {
        Location& w = open(1);
        for (int col : {ColRendu, ColPaye, ColAss, ColBat, ColVend, ColTest})
            w.Grid1->setTextMatrix(0, col, GlbNon);
        for (const auto& [col, text] : cells)
            w.Grid1->setTextMatrix(0, col, text);
        w.Grid1->setRows(full ? 1 : 2);
        w.Grid1->setRow(0);
        w.Grid1->setCol(ColArticle);
        return w;
    }

    // The line A100 of category A from 10 to 16 January after 2 days charged, paid, 70.00.
    static std::vector<std::pair<int, QString>> ligneA100() {
        return {{ColDu, "10.01.2024"}, {ColAu, "16.01.2024"},
                {ColArticle, "A100"},  {ColLoueur, "Muster Tom"},
                {ColConsigne, "Roth"}, {ColMarques, "Atomic"},
                {ColCat, "A"},         {ColJours, "7"},
                {ColJoursAvant, "2"},  {ColMontant, "70.00"},
                {ColPaye, GlbOui}};
    }


    // F12 on the rental window's grid, with the exchange dialog open during `work`; the rental
    // window is active again afterwards, as the clerk finds it.
    static void exchange(Location& w, const std::function<void(Zapping&)>& work) {
        during<Zapping>(
            "Zapping", [&] { press(w.Grid1, Qt::Key_F12); }, work);
        uitest::showActive(&w);
    }
};

} // namespace linestest
