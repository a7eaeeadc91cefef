/*
 * Builds and fills the chart window that opens over the statistics window. On load it reads that
 * window's two date boxes, its chart type and its criterion, takes the mode from GlbModeAppel, and
 * then dispatches the work. "Tous" draws one bar per list item in modes 1, 2, 4 and 5, or writes
 * the size-class file in modes 6 and 7. A single item draws its turnover per date. The export
 * button copies whatever the chart holds to the clipboard.
 */
#include "reports/graphwindow.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "platform/basic/clipboard.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"
#include "reports/graphseries.h"
#include "reports/statisticswindow.h"

#include <cmath>

namespace {

using common::langue;

void statut(const QString& texteStatut) {
    common::setMainText(common::MainText::Status, texteStatut);
}

// The whole day of a typed date.
double jour(const QString& date) {
    // The floor drops any time of day, so a date typed with an hour still counts as its whole day.
    return std::floor(basic::toSerial(basic::DateValue(date)));
}

} // namespace

Graphiques::Graphiques() : Form(QStringLiteral("Graphiques")) {
    common::fixedGreyDialog(*this);
    setFont(ui::makeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setWindowTitle(QStringLiteral("Graphique"));
    ui::placeTwips({
        {Graph1, 120, 120, 8835, 5235},
        {Command2, 7800, 5460, 1245, 720},
        {Quitter, 6480, 5460, 1245, 720},
    });
    ui::placeTwips(this, 0, 0, 9165, 6225);
    // The design size is applied first and then fixed, so the window cannot be resized.
    setFixedSize(size());
    setFocusOrder({Graph1, Quitter, Command2});

    // Escape closes the window from either the chart or the Quit button.
    const auto escFerme = [this](int& KeyCode, int) {
        if (KeyCode == ui::vbKeyEscape) Unload();
    };
    Graph1->onKeyDown = escFerme;
    Quitter->onKeyDown = escFerme;
    Quitter->onClick = [this] { Unload(); };
    Command2->onClick = [this] { Command2_Click(); };
}

void Graphiques::Form_Load() {
    Command2->setText(common::resourceText(262));
    Quitter->setText(common::resourceText(329));

    statistiques& s = ui::form<statistiques>();
    double debut = 0, fin = 0;
    // Equal date boxes, both empty included, mean no period: start and end stay 0, and every
    // series reads all rows.
    if (s.Text1->Text() != s.Text2->Text()) {
        fin = jour(s.Text2->Text());
        debut = jour(s.Text1->Text());
    }
    // Every type the list offers is a bar chart, the 3D ones drawn flat.
    const int type = int(basic::Val(s.Combo2->Text()));
    Graph1->setChartType(type == 2 || type == 4 ? ui::vtChChartType3dBar : ui::vtChChartType2dBar);

    const int mode = GlbModeAppel;
    const QString critere = s.Combo1->Text();
    // A series that fails (a missing archive) is shown, and the chart stays as loaded.
    if (critere == QLatin1String("Tous")) {
        // With fewer than two list entries only a message is shown and loading goes on; otherwise
        // the chart is reset to one column. Modes 6 and 7 skip this check.
        if (mode != 6 && mode != 7) {
            if (s.Combo1->ListCount() < 2)
                ui::MsgBox(langue("MsgAucunElPr"));
            else
                Graph1->setColumnCount(1);
        }
        static const char* const titres[] = {"Chiffre d'affaire par catégorie d'article",
                                             "Chiffre d'affaire par catégorie de client",
                                             nullptr,
                                             "Chiffre d'affaire par pays",
                                             "Chiffre d'affaire par type de paiement",
                                             "Chiffre d'affaire par taille de ski",
                                             "Chiffre d'affaire par taille de snowboard"};
        // Mode 3, the hotel, has no per-item chart, so its nullptr title is never read; modes
        // outside 1 to 7 leave the chart untitled.
        if (mode < 1 || mode > 7 || mode == 3) return;
        Graph1->setTitleText(QString::fromUtf8(titres[mode - 1]));
        // Mode 6 passes genre 1, the skis, and mode 7 passes genre 2, which articlesDuGenre reads
        // as snowboards.
        if (mode >= 6)
            ui::guarded([&] { CaParTaille(debut, fin, mode - 5); });
        else
            ui::guarded([&] { CaPar(mode, debut, fin); });
    } else {
        static const char* const prefixes[] = {
            "Chiffre d'affaire cat. : ", "Chiffre d'affaire cat. : ", "Chiffre d'affaire hotel. : ",
            "Chiffre d'affaire pour le pays : ", "Chiffre d'affaire par : "};
        if (mode < 1 || mode > 5) return;
        Graph1->setTitleText(QString::fromUtf8(prefixes[mode - 1]) + critere);
        ui::guarded([&] { CaDate(mode, debut, fin); });
    }
}

// CaDateCategorieArticle, CaDateCategorieClient, CaDateHotel, CaDatePays and CaDateTypePaiement:
// the chosen item's turnover, a point per run of one date.
void Graphiques::CaDate(int mode, double debut, double fin) {
    const QString valeur = reports::valeurCritere(mode, ui::form<statistiques>().Combo1->Text());
    statut(QStringLiteral("Analyse de la catégorie : ") + valeur);
    const auto principale = common::mainDatabase();
    // Mode 1 reads only the main database, so the archive is not opened for it.
    const auto archive = mode == 1 ? principale : reports::archiveEnCours();
    const reports::SerieDates serie =
        reports::serieParDate(*principale, *archive, mode, valeur, debut, fin);
    // With no point, a message is shown and the chart stays as it was loaded.
    if (serie.points.isEmpty()) {
        ui::MsgBox(langue("MsgAucunEnrTrou"), ui::vbInformation);
        return;
    }
    const int points = int(serie.points.size());
    Graph1->setColumnCount(points);
    Graph1->setRowCount(1);
    for (int i = 0; i < points; ++i) {
        Graph1->setColumn(i + 1);
        Graph1->setColumnLabel(
            basic::Format(basic::fromSerial(serie.points[i].date), QStringLiteral("ddddd")));
    }
    // The total replaces the title that Form_Load set.
    Graph1->setTitleText(QStringLiteral("CA total ") + FormatMontant(serie.total));
    for (int i = 0; i < points; ++i) {
        Graph1->setColumn(i + 1);
        Graph1->setRow(1);
        Graph1->setData(basic::CStr(serie.points[i].montant));
    }
}

// CaParCategorieArticle, CaParCategorieClient, CaParPays and CaParTypePaiement: a column per item
// of the criterion list, in its order, turnover or not.
void Graphiques::CaPar(int mode, double debut, double fin) {
    // One grouped query is run up front; after that, each list entry is only a map lookup.
    const reports::SommesParCritere sommes(*reports::archiveEnCours(), mode, debut, fin);
    const ui::ComboBox& liste = *ui::form<statistiques>().Combo1;
    const int entrees = liste.ListCount();
    int colonnes = 0;
    for (int i = 0; i < entrees; ++i) {
        const QString item = reports::valeurCritere(mode, liste.List(i));
        // Mode 1 cuts "Tous" to "To", which is why that entry is the one skipped there: a list
        // "Tous", "A1 …", "B2 …" gives two columns, A1 and B2.
        if (reports::entreeIgnoree(mode, item)) continue;
        statut(QStringLiteral("Analyse de la catégorie : ") + item);
        ++colonnes;
        // The column count grows with each item kept, so the chart ends with one column per item,
        // with 0 for an item without turnover.
        Graph1->setRowCount(1);
        Graph1->setColumnCount(colonnes);
        Graph1->setColumn(colonnes);
        Graph1->setColumnLabel(item);
        Graph1->setRow(1);
        Graph1->setData(basic::CStr(sommes.somme(item)));
    }
    statut(QStringLiteral("Analyse effectuée"));
}

// The turnover of the skis (genre 1) or snowboards by size class, into its file.
void Graphiques::CaParTaille(double debut, double fin, int genre) {
    const QList<reports::ArticleTaille> articles =
        reports::articlesDuGenre(*common::mainDatabase(), genre);
    // The articles are read first; this message then shows before the archive is scanned.
    ui::MsgBox(common::resourceText(530), ui::vbInformation);
    std::map<int, double> classes;
    {
        const auto archive = reports::archiveEnCours();
        ui::Progress progression(Graph1->TitleText());
        progression.setLabel(GlbBaseArchive);
        classes = reports::caParTaille(*archive, articles, debut, fin);
    }
    reports::ecritCaTaille(classes);
    ui::MsgBox(common::resourceText(528) +
                   QStringLiteral(" : c:\\userdat\\magasin\\location\\CaTaille.txt"),
               ui::vbInformation);
    statut(QStringLiteral("Analyse effectuée"));
}

// The chart's title, then a line per column: its label and its values, each followed by Tab.
void Graphiques::Command2_Click() {
    // Cells end with Tab and lines end with CR: title "T" and one column "A1" holding 100 give
    // "T\rA1\t100\t\r".
    QString export_ = Graph1->TitleText() + u'\r';
    for (int c = 1; c <= Graph1->ColumnCount(); ++c) {
        Graph1->setColumn(c);
        export_ += Graph1->ColumnLabel() + u'\t';
        for (int r = 1; r <= Graph1->RowCount(); ++r) {
            Graph1->setRow(r);
            export_ += Graph1->Data() + u'\t';
        }
        export_ += u'\r';
    }
    // The same text goes to the clipboard with CR line ends and into the message that follows.
    basic::setClipboardText(export_, basic::LineEnd::CR);
    ui::MsgBox(langue("MsgExport") + u'\r' + export_, ui::vbInformation);
}
