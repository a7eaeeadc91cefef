#include "courses/fichecoursss.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/openers.h"
#include "common/settings.h"
#include "common/sheetkey.h"
#include "courses/coursdaily.h"
#include "courses/coursstats.h"
#include "courses/listcours.h"
#include "courses/recherchecours.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/boundary.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>
#include <QHash>

#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// The design, in twips: the grid, and two rows of buttons under it.
constexpr int DesignWidth = 8655;
constexpr int GridLeft = 60, GridTop = 60, GridWidth = DesignWidth - 2 * GridLeft,
              GridHeight = 6360;
constexpr int ButtonLeft = 120, ButtonWidth = 2010, ButtonGap = 125, ButtonHeight = 420;
constexpr int FirstRowTop = GridTop + GridHeight + 120, SecondRowTop = FirstRowTop + 480;
constexpr int DesignHeight = SecondRowTop + ButtonHeight + 120;

// The columns: the key (hidden), then what the clerk reads.
constexpr int Colonnes = 7;
constexpr std::array<int, Colonnes> Largeurs = {1, 2000, 2000, 1500, 800, 1000, 1000};
constexpr std::array<const char*, Colonnes> Entetes = {"",      "Nom",   "Prenom", "Cours",
                                                       "Heure", "Debut", "Fin"};
// The fields each column shows.
constexpr std::array<const char*, Colonnes> Champs = {
    "DateFiche", "Nom", "Prenom", "TypeCours", "HeureD", "DateDebut", "DateFin"};

const QString Question = QStringLiteral("Etes-vous sur de vouloir effacer l'enregistrement");

QString texteJour(const QDate& jour) {
    return basic::Format(basic::dateTime(jour), QStringLiteral("dd.MM.yyyy"));
}

// The list's rows, a row's texts made when the grid first reaches it: the key as the text that
// reads back to the stored number, the start time by its quarter-hour, the dates by day. A Null
// shows key 0, empty texts, 08:00 and today.
class LignesCours : public ui::RowSource {
public:
    LignesCours(db::Recordset& fiches, const QDate& aujourdhui)
        : lignes_(fiches.rowTexts()), aujourdhui_(texteJour(aujourdhui)) {
        for (int c = 0; c < Colonnes; ++c) {
            champs_[size_t(c)] = -1;
            for (int f = 0; f < fiches.fieldCount() && champs_[size_t(c)] < 0; ++f)
                if (fiches.field(f).name().compare(QLatin1String(Champs[size_t(c)]),
                                                   Qt::CaseInsensitive) == 0)
                    champs_[size_t(c)] = f;
        }
    }
    int rows() const override { return lignes_.rows(); }
    int columns() const override { return Colonnes; }
    QString text(int row, int column) const override {
        const int f = champs_[size_t(column)];
        if (f < 0) return column == 0 ? QStringLiteral("0") : QString();
        switch (column) {
        case 0:
            return common::texteCleFiche(lignes_.serial(row, f));
        case 4: {
            const QVariant quart = lignes_.value(row, f);
            return TexteQuartHeure(quart.isNull() ? 0 : quart.toInt());
        }
        case 5:
        case 6:
            return jour(lignes_.serial(row, f));
        default:
            return lignes_.text(row, f);
        }
    }

private:
    // A season's sheets share few days: each day's text is made once.
    QString jour(const QVariant& serial) const {
        if (serial.isNull()) return aujourdhui_;
        const double numero = std::trunc(serial.toDouble());
        auto texte = jours_.constFind(numero);
        if (texte == jours_.cend())
            texte = jours_.insert(numero, texteJour(basic::fromSerial(numero).date()));
        return *texte;
    }

    db::RowTexts lignes_;
    QString aujourdhui_;
    std::array<int, Colonnes> champs_;
    mutable QHash<double, QString> jours_;
};

} // namespace

namespace courses {

QString requeteCoursDefaut(const QDate& jour) {
    const QString aujourdhui = basic::Str(basic::toSerial(jour));
    return QStringLiteral("Select DateFiche, nom, prenom, typecours, heureD, "
                          "HeureF,DateDebut,DateFin from FichesCours where ((Datedebut-5) <= ") +
           aujourdhui + QStringLiteral(" and (DateFin+5) >= ") + aujourdhui + u')';
}

bool effaceFicheCours(db::Database& base, double cle) {
    if (cle <= 0) return false;
    db::Recordset fiche =
        base.openRecordset(common::requeteFicheCours(cle, common::EcartEcritureCours));
    if (fiche.eof()) return false;
    fiche.remove();
    return true;
}

} // namespace courses

FicheCoursSS::FicheCoursSS() : Form(QStringLiteral("FicheCoursSS")) {
    common::fixedGreyDialog(*this);
    setWindowTitle(QStringLiteral("Fiche Cours"));
    setFocusColours(false);
    Grid1->setRows(2);
    Grid1->setCols(20);
    Grid1->setFixedRows(1);
    Grid1->setFixedCols(0);
    Add->onClick = [this] { Add_Click(); };
    Editer->onClick = [this] { Editer_Click(); };
    Grid1->onDblClick = [this] { Editer_Click(); };
    Grid1->onKeyDown = [this](int& KeyCode, int) { Grid1_KeyDown(KeyCode); };
    Find->onClick = [this] { Find_Click(); };
    Command3d4->onClick = [this] { Command3d4_Click(); };
    Command1->onClick = [] { courses::ImprimeCoursJour(*common::mainDatabase(), basic::Date()); };
    Command2->onClick = [] { courses::StatistiquesCours(*common::mainDatabase()); };
    Annuler->onClick = [this] { Unload(); };

    placeControls();
    setFocusOrder({Grid1, Editer, Add, Find, Command3d4, Command1, Command2, Annuler});
}

void FicheCoursSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips(Grid1, GridLeft, GridTop, GridWidth, GridHeight);
    const auto place = [](QWidget* bouton, int rang, int top) {
        ui::placeTwips(bouton, ButtonLeft + rang * (ButtonWidth + ButtonGap), top, ButtonWidth,
                       ButtonHeight);
    };
    int rang = 0;
    for (QWidget* bouton : std::initializer_list<QWidget*>{Editer, Add, Find, Command3d4})
        place(bouton, rang++, FirstRowTop);
    place(Command1, 0, SecondRowTop);
    place(Command2, 1, SecondRowTop);
    place(Annuler, 3, SecondRowTop);
}

void FicheCoursSS::Form_Load() {
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Annuler, 329}, {Add, 323}, {Editer, 325}, {Find, 326}};
    for (const auto& [bouton, numero] : captions)
        bouton->setText(common::resourceText(numero));
    GlbRequeteCours = courses::requeteCoursDefaut(basic::Date());
    rafraichit();
}

void FicheCoursSS::rafraichit() {
    RempliFicheCours();
    InitaliseFicheCours();
}

void FicheCoursSS::RempliFicheCours() {
    Grid1->setRedraw(false);
    // The rows of an earlier fill go first: an empty result lists nothing to open or delete.
    Grid1->setRows(1);
    try {
        Data1.databaseName = sys::toLinuxPath(GlbBase);
        Data1.recordSource = GlbRequeteCours;
        Data1.refresh();
        Grid1->setSourceRows(1, std::make_shared<LignesCours>(Data1.recordset(), basic::Date()), 0);
    } catch (const basic::Error& error) {
        Grid1->setRows(1);
        Grid1->setRedraw(true);
        ui::showUncaught(error);
    }
    Grid1->setRedraw(true);
}

void FicheCoursSS::InitaliseFicheCours() {
    Grid1->setCols(Colonnes);
    Grid1->setRow(0);
    for (int col = 0; col < Colonnes; ++col) {
        Grid1->setColWidth(col, Largeurs[size_t(col)]);
        Grid1->setTextMatrix(0, col, QLatin1String(Entetes[size_t(col)]));
    }
    // Nor does the grid's focus choose a row: the clerk does.
    Grid1->setCurrentIndex(QModelIndex());
}

double FicheCoursSS::cleCourante() const {
    return common::cleFicheDepuisTexte(Grid1->TextMatrix(Grid1->Row(), 0));
}

void FicheCoursSS::Add_Click() {
    GlbDateFicheCours = common::nouvelleCleCours(*common::mainDatabase(), basic::Now());
    if (openers().FicheCours) openers().FicheCours();
    rafraichit();
}

void FicheCoursSS::Editer_Click() {
    const double cle = cleCourante();
    if (cle <= 0) return;
    GlbDateFicheCours = cle;
    if (openers().FicheCours) openers().FicheCours();
    rafraichit();
}

void FicheCoursSS::Grid1_KeyDown(int KeyCode) {
    if (KeyCode != ui::vbKeyDelete) return;
    unePression_.run([this] {
        if (ui::MsgBox(Question, ui::vbYesNo + ui::vbQuestion, QStringLiteral("Cours")) !=
            ui::vbYes)
            return;
        courses::effaceFicheCours(*common::mainDatabase(), cleCourante());
        rafraichit();
    });
}

void FicheCoursSS::Find_Click() {
    ui::form<RechercheCours>().Show(ui::vbModal);
    rafraichit();
}

void FicheCoursSS::Command3d4_Click() {
    try {
        ui::Hourglass sablier(*this);
        courses::ecritListCours(*common::mainDatabase(), GlbRequeteCours,
                                sys::toLinuxPath(courses::FichierListCours));
    } catch (const basic::Error& error) {
        ui::MsgBox(QCoreApplication::translate("courses", "%1 could not be written: %2")
                       .arg(courses::FichierListCours, error.description()),
                   ui::vbExclamation);
        return;
    }
    ui::MsgBox(common::resourceText(563) + QStringLiteral(" : ") + courses::FichierListCours,
               ui::vbOKOnly);
}
