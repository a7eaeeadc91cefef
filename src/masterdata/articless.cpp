/*
 * The article list window: a ListeMaitre given the article query, a setter for GlbCleArticle, the
 * article mode, the editor and search windows as modal forms, and the grid's columns. Its buttons
 * and keys open the bulk windows, export the listed articles to a text file, archive the list or
 * restore one archived article. GlbModeAppel chooses the view: at 20 the editing and bulk buttons
 * hide, the restore button shows, the editing keys go, and the rows are read from the archive file
 * rather than the main database. After a bulk window, an archiving or a restore, Rafraichit reads
 * the list again.
 */
#include "masterdata/articless.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "common/maintexts.h"
#include "common/settings.h"
#include "masterdata/articleed.h"
#include "masterdata/articlere.h"
#include "masterdata/articlestore.h"
#include "masterdata/listearticles.h"
#include "platform/basic/conversion.h"
#include "platform/basic/strings.h"
#include "platform/db/database.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"
#include "platform/ui/progress.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// The design, in twips: the grid at the top, two rows of buttons below it.
constexpr int DesignWidth = 7800;
// 6960 - 405 gives 6555 twips, which the window is fixed to in placeControls.
constexpr int DesignHeight = 6960 - 405; // without the caption bar
constexpr int GridWidth = 7695, GridHeight = 5715;
constexpr int ButtonWidth = 1215, ButtonHeight = 375;
// UpperTop is 5715 + 30 = 5745 and LowerTop is 5745 + 375 + 30 = 6150, so the lower row ends at
// 6525, 30 twips above DesignHeight.
constexpr int UpperTop = GridHeight + 30, LowerTop = UpperTop + ButtonHeight + 30;
// The archive button is 255 high rather than 375, so LabelArchive fits under it at 5745 + 255 + 30
// = 6030. The x of 5160 is not used by any lower-row button, so the label overlaps none of them.
constexpr int ArchiveHeight = 255;

// A width of 1 hides a column. Column 0 holds Cle, which DesarchiveArticle reads back from the
// grid, so it must stay first.
const common::Colonne Colonnes[] = {
    {QStringLiteral("Cle"), 1},
    {QStringLiteral("NumArticle"), 1000, common::ressource(354)},
    {QStringLiteral("Type"), 1500, common::ressource(355)},
    {QStringLiteral("Marque"), 1500, common::ressource(356)},
    {QStringLiteral("Modele"), 1500, common::ressource(314)},
    {QStringLiteral("Grandeur"), 1000, common::ressource(358)},
    {QStringLiteral("Couleur"), 1},
    {QStringLiteral("CatPrix"), 1500, common::ressource(360)},
    {QStringLiteral("NumSerie"), 1},
    {QStringLiteral("Fixation"), 1},
    {QStringLiteral("ValAchat"), 1},
    {QStringLiteral("ValVente"), 1},
    {QStringLiteral("JoursLoc"), 1},
    {QStringLiteral("Montantrap"), 1},
};

} // namespace

// The editor and the search window are shown modally, so the list gets control back only after
// they close.
ArticleSS::ArticleSS()
    : ListeMaitre(QStringLiteral("ArticleSS"),
                  {GlbRequeteArticle, [](qint32 cle) { GlbCleArticle = cle; }, GlbModeArticle,
                   [] { ui::form<ArticleED>().Show(ui::vbModal); },
                   [] { ui::form<ArticleRE>().Show(ui::vbModal); }, Colonnes}) {
    common::fixedGreyDialog(*this);
    // No box of the list takes the focus colours.
    setFocusColours(false);
    toucheVersListe(Command3d1, true);
    Command3d1->onClick = [this] { listeEnBloc<ListeSup>(); };
    Command3d2->onClick = [this] { listeEnBloc<ListeCat>(); };
    Command3d3->onClick = [this] { ExportArticle(); };
    Command1->onClick = [this] { ArchiveListeArticle(); };
    Command3d4->onClick = [this] { DesarchiveArticle(); };
    placeControls();
    setFocusOrder({Grid1, Editer, Add, Del, Command3d1, Command1, Find, Command3d4, Command3d3,
                   Command3d2, Annuler});
}

void ArticleSS::placeControls() {
    ui::placeTwips(this, 0, 0, DesignWidth, DesignHeight);
    setFixedSize(size());
    ui::placeTwips({
        {Grid1, 0, 0, GridWidth, GridHeight},
        {Editer, 0, UpperTop, ButtonWidth, ButtonHeight},
        {Add, 1290, UpperTop, ButtonWidth, ButtonHeight},
        {Del, 2580, UpperTop, ButtonWidth, ButtonHeight},
        {Command3d1, 3870, UpperTop, ButtonWidth, ButtonHeight},
        {Command1, 5160, UpperTop, ButtonWidth, ArchiveHeight},
        {LabelArchive, 5160, UpperTop + ArchiveHeight + 30, ButtonWidth, ArchiveHeight},
        {Find, 0, LowerTop, ButtonWidth, ButtonHeight},
        {Command3d4, 1290, LowerTop, ButtonWidth, ButtonHeight},
        {Command3d3, 2580, LowerTop, ButtonWidth, ButtonHeight},
        {Command3d2, 3870, LowerTop, ButtonWidth, ButtonHeight},
        {Annuler, GridWidth - ButtonWidth, LowerTop, ButtonWidth, ButtonHeight},
    });
}

void ArticleSS::Form_Load() {
    // Edit, add, delete and both bulk buttons act on live articles only. In archive mode they hide
    // and only Command3d4, the restore button, appears.
    for (QWidget* vivant :
         std::initializer_list<QWidget*>{Editer, Add, Del, Command3d1, Command3d2})
        vivant->setVisible(!archive());
    Command3d4->setVisible(archive());
    setWindowTitle(common::resourceText(448));
    const std::pair<ui::CommandButton*, int> captions[] = {
        {Command3d3, 313}, {Command3d1, 315}, {Command3d2, 312}};
    for (const auto& [bouton, numero] : captions)
        bouton->setText(common::resourceText(numero));
    // The keys are set before chargeListe, so they are in place once the list is filled.
    touchesArticle();
    chargeListe();
}

void ArticleSS::touchesArticle() {
    // In archive mode the edit, add and delete keys (F2, Return, F3, Insert, F4, Delete) are
    // removed, and the F7/F8 bulk windows are never added. F6 is added in both modes.
    if (archive()) {
        for (const int code : {ui::vbKeyF2, ui::vbKeyReturn, ui::vbKeyF3, ui::vbKeyInsert,
                               ui::vbKeyF4, ui::vbKeyDelete})
            touches_.ote(code);
    } else {
        touches_.met(
            {ui::vbKeyF7, "Fonction de suppression", false, [this] { listeEnBloc<ListeSup>(); }});
        touches_.met({ui::vbKeyF8, "Fonction de changement de catégorie", false,
                      [this] { listeEnBloc<ListeCat>(); }});
    }
    touches_.met({ui::vbKeyF6, "Impression dans fichier", false, [this] {
                      ExportArticle();
                      // Clears the status text once the export finishes.
                      common::setMainText(common::MainText::Status, QString());
                  }});
}

// Every activation, including a return from a modal window, lays the grid's columns out again and
// puts the focus back on the grid.
void ArticleSS::Form_Activate() {
    InitialiseListeArticle();
    Grid1->setFocus();
}

// Because the window is modal, Rafraichit runs only once it has closed, so changes made in bulk
// show in the list.
template <class Fenetre> void ArticleSS::listeEnBloc() {
    ui::form<Fenetre>().Show(ui::vbModal);
    Rafraichit();
}

bool ArticleSS::archive() const {
    return GlbModeAppel == 20;
}

QString ArticleSS::base() const {
    // The rows come from the article archive file in archive mode and from the main database
    // otherwise, both as Linux paths.
    return sys::toLinuxPath(archive() ? GlbBaseDonneearticle : GlbBase);
}

void ArticleSS::ExportArticle() {
    // With no list query there is nothing to export, and no message is shown.
    if (GlbRequeteArticle.isEmpty()) return;
    const QString fichier = GlbEmplacementProgramme + QStringLiteral("\\Article.txt");
    qint32 lignes = 0;
    {
        // The hourglass lasts only for this block, so it is gone before the message box opens.
        ui::Hourglass sablier(*this);
        common::setMainText(common::MainText::Panel, QStringLiteral("Nbre d'enr. : 0"));
        lignes = masterdata::exporteArticles(*db::Database::open(base()), GlbRequeteArticle,
                                             sys::toLinuxPath(fichier));
        common::setMainText(common::MainText::Panel,
                            QStringLiteral("Nbre d'enr. : ") + basic::Str(lignes));
    }
    // exporteArticles returns 0 when the query yields no row. In that case it writes no file, so
    // an earlier Article.txt stays as it was.
    if (lignes == 0) {
        ui::MsgBox(QCoreApplication::translate("masterdata",
                                               "No article is listed: nothing was exported."),
                   ui::vbInformation, QString());
    } else {
        // The text names a fixed folder; the file is in the program folder.
        QString texte = common::resourceText(70);
        // The resource text is cut at its first "C:\", in any case, and the real path is appended.
        // For example, "Saved in C:\x" becomes "Saved in " followed by fichier. A text without
        // "C:\" is kept whole.
        const qsizetype fixe = texte.indexOf(QStringLiteral("C:\\"), 0, Qt::CaseInsensitive);
        if (fixe >= 0) texte.truncate(fixe);
        ui::MsgBox(texte + fichier, ui::vbInformation, QString());
    }
    // Lays the grid out again after the export.
    InitialiseListeArticle();
}

void ArticleSS::Ajoute() {
    // GlbOperateur1 is set before the base class opens the editor to add.
    GlbOperateur1 = 1;
    ListeMaitre::Ajoute();
}

void ArticleSS::ArchiveListeArticle() {
    // Only a Yes answer goes on; No or closing the box leaves everything as it was.
    if (ui::MsgBox(QStringLiteral("Etes-vous sur de vouloir archiver les articles présents dans "
                                  "votre liste"),
                   ui::vbYesNo + ui::vbQuestion, QStringLiteral("Archivage")) != ui::vbYes)
        return;
    {
        ui::Progress progression(QStringLiteral("Archivage"));
        // Archiving always reads GlbRequeteArticle against the main database, whatever the mode.
        // Each number is shown in LabelArchive, and repaint updates the label while the loop is
        // still running, before the progress step.
        masterdata::archiveArticles(*common::mainDatabase(), sys::toLinuxPath(GlbBaseDonneearticle),
                                    GlbRequeteArticle, [this, &progression](const QString& numero) {
                                        LabelArchive->setText(numero);
                                        LabelArchive->repaint();
                                        progression.step(numero);
                                    });
    }
    Rafraichit();
}

void ArticleSS::DesarchiveArticle() {
    // Row 0 is the header row, so no article is chosen and nothing happens.
    if (Grid1->Row() == 0) return;
    // Moving to column 0 makes Text() return the hidden key. Val and CLng turn it into the number
    // passed on.
    Grid1->setCol(0);
    const qint32 cle = basic::CLng(basic::Val(Grid1->Text()));
    const QString archive = sys::toLinuxPath(GlbBaseDonneearticle);
    // A key missing from the archive gets a warning and changes nothing, but the list is still
    // refreshed.
    if (!masterdata::articleArchive(archive, cle)) {
        ui::MsgBox(QCoreApplication::translate(
                       "masterdata", "This article is no longer in the archive: nothing changed."),
                   ui::vbExclamation);
    } else {
        // English has no notice of its own: the French one serves.
        ui::MsgBox(basic::Str(cle) + common::resourceText(570));
        // The notice is shown before the move, and the result of desarchiveArticle is not checked.
        masterdata::desarchiveArticle(*common::mainDatabase(), archive, cle);
    }
    Rafraichit();
}
