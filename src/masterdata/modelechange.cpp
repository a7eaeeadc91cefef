/*
 * Renaming of brands and models in the Article table. The masterdata functions list the distinct
 * brands and a brand's models, and rename rows in one transaction per click, returning how many
 * rows changed. ModeleChange fills the brand combos, then the model combos for the brand shown in
 * ComboMarque. It passes the checked entries and the new name to a replace function through
 * annonce, which reports the count or the error. The lists are refilled only after a run that
 * succeeded.
 */
#include "masterdata/modelechange.h"

#include "common/dialogstyle.h"
#include "common/language.h"
#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>

#include <optional>

namespace masterdata {

namespace {

// Every row of the query given the text in its only field; the number of rows.
qint32 renomme(db::Database& base, const QString& requete, const QString& nom) {
    // Each query selects only the field to rename, so field 0 is that field; every row found is
    // edited and counted.
    qint32 changes = 0;
    for (db::Recordset article = base.openRecordset(requete); !article.eof(); article.moveNext()) {
        article.edit();
        article.field(0) = nom;
        article.update();
        ++changes;
    }
    return changes;
}

} // namespace

QStringList marquesArticles(db::Database& base) {
    QStringList marques;
    // Group By gives each brand once, in brand order; rows without a brand are left out below.
    for (db::Recordset r = base.openRecordset(QStringLiteral(
             "Select Article.marque From Article Group By Article.marque Order By Article.marque"));
         !r.eof(); r.moveNext()) {
        const QString marque = r.text(0);
        if (!marque.isEmpty()) marques << marque;
    }
    return marques;
}

QStringList modelesMarque(db::Database& base, const QString& marque) {
    QStringList modeles;
    // Unlike the brands, an empty model is listed too.
    for (db::Recordset r =
             base.openRecordset(QStringLiteral("Select Modele From Article where marque = ") +
                                db::quoteText(marque) + QStringLiteral(" Group By Modele"));
         !r.eof(); r.moveNext())
        modeles << r.text(0);
    return modeles;
}

// The total is the sum over all brands: a brand on 3 articles and one on 2 give 5.
qint32 remplaceMarques(db::Database& base, const QStringList& marques, const QString& nouvelle) {
    db::Transaction transaction(base);
    qint32 changes = 0;
    for (const QString& marque : marques)
        changes += renomme(base,
                           QStringLiteral("Select Marque From Article where marque = ") +
                               db::quoteText(marque),
                           nouvelle);
    transaction.commit();
    return changes;
}

qint32 remplaceModeles(db::Database& base, const QString& marque, const QStringList& modeles,
                       const QString& nouveau) {
    db::Transaction transaction(base);
    qint32 changes = 0;
    // Each query is restricted to the brand, so the same model name under another brand is left as
    // it is.
    for (const QString& modele : modeles)
        changes += renomme(base,
                           QStringLiteral("Select modele From Article where marque = ") +
                               db::quoteText(marque) + QStringLiteral(" and modele = ") +
                               db::quoteText(modele),
                           nouveau);
    transaction.commit();
    return changes;
}

// The selected entries are returned in list order.
QStringList coches(const ui::ListBox& liste) {
    QStringList entrees;
    for (int i = 0; i < liste.ListCount(); ++i)
        if (liste.Selected(i)) entrees << liste.List(i);
    return entrees;
}

} // namespace masterdata

ModeleChange::ModeleChange() : Form(QStringLiteral("ModeleChange")) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    setWindowTitle(QStringLiteral("Modeles Change"));
    placeControls();
    for (ui::CommandButton* bouton : {Command1, Command2})
        bouton->setAutoDefault(false);
    setFocusOrder(
        {ComboMarqueRecherche, ComboMarque, Command2, ComboRecherche, ComboREmplace, Command1});
    // Clicking the brand combo refills both model lists for the brand now shown.
    ComboMarque->onClick = [this] { REmpliModele(); };
    Command2->onClick = [this] { unePression_.run([this] { RemplaceMarques(); }); };
    Command1->onClick = [this] { unePression_.run([this] { Remplace(); }); };
}

void ModeleChange::placeControls() {
    ui::placeTwips(this, 0, 0, 7320, 4620);
    setFixedSize(size());
    ui::placeTwips({
        {LabelExplicaton, 120, 120, 7080, 255},
        {Label1, 120, 480, 3420, 255},
        {ComboMarqueRecherche, 120, 780, 3420, 2340},
        {LabelMarque, 120, 3240, 3420, 255},
        {ComboMarque, 120, 3540, 3420, 315},
        {Command2, 120, 4020, 1800, 375},
        {LabelRecherche, 3780, 480, 3420, 255},
        {ComboRecherche, 3780, 780, 3420, 2340},
        {LabelRemplacePar, 3780, 3240, 3420, 255},
        {ComboREmplace, 3780, 3540, 3420, 315},
        {Command1, 3780, 4020, 1800, 375},
    });
}

void ModeleChange::Form_Load() {
    const std::pair<ui::Label*, int> textes[] = {
        {LabelExplicaton, 500}, {LabelMarque, 497}, {LabelRecherche, 498}, {LabelRemplacePar, 499}};
    for (const auto& [label, numero] : textes)
        label->setText(common::resourceText(numero));
    // The brands come first: RempliMarques shows the first brand, which REmpliModele then reads.
    RempliMarques();
    REmpliModele();
}

void ModeleChange::RempliMarques() {
    const QStringList marques = masterdata::marquesArticles(*common::mainDatabase());
    ComboMarque->Clear();
    ComboMarqueRecherche->Clear();
    for (const QString& marque : marques) {
        ComboMarque->AddItem(marque);
        ComboMarqueRecherche->AddItem(marque);
    }
    // With no brand at all, the combo's text is left empty.
    ComboMarque->setText(marques.isEmpty() ? QString() : marques.first());
}

void ModeleChange::REmpliModele() {
    const QStringList modeles =
        masterdata::modelesMarque(*common::mainDatabase(), ComboMarque->Text());
    ComboREmplace->Clear();
    ComboRecherche->Clear();
    for (const QString& modele : modeles) {
        ComboREmplace->AddItem(modele);
        ComboRecherche->AddItem(modele);
    }
}

bool ModeleChange::annonce(const std::function<qint32()>& remplacement) {
    // The optional tells a failure apart from a run that changed 0 rows; a run with 0 rows still
    // shows "0 remplacement(s)".
    std::optional<qint32> changes;
    QString echec;
    try {
        changes = remplacement();
    } catch (const basic::Error& erreur) {
        echec = erreur.description();
    }
    if (!changes) {
        ui::MsgBox(QCoreApplication::translate("articles", "Nothing was replaced: %1").arg(echec),
                   ui::vbExclamation);
        return false;
    }
    // The format "#0" shows the count as a whole number.
    ui::MsgBox(basic::Format(double(*changes), QStringLiteral("#0")) +
                   QStringLiteral(" remplacement(s) effectué(s)"),
               ui::vbInformation + ui::vbOKOnly, QStringLiteral("Quenalto 2000"));
    // true lets the caller refill its lists; after a failure they stay as they were.
    return true;
}

void ModeleChange::RemplaceMarques() {
    // The brands to replace are the checked entries of ComboMarqueRecherche, and the new name is
    // the text of ComboMarque.
    const QStringList marques = masterdata::coches(*ComboMarqueRecherche);
    const QString nouvelle = ComboMarque->Text();
    if (annonce([&] {
            return masterdata::remplaceMarques(*common::mainDatabase(), marques, nouvelle);
        }))
        RempliMarques();
}

void ModeleChange::Remplace() {
    // The models checked, read in the list of the new name at the same place.
    QStringList modeles;
    for (int i = 0; i < ComboRecherche->ListCount(); ++i)
        if (ComboRecherche->Selected(i)) modeles << ComboREmplace->List(i);
    const QString marque = ComboMarque->Text();
    // The new model name is whatever ComboREmplace shows, whether chosen from the list or typed.
    const QString nouveau = ComboREmplace->Text();
    if (annonce([&] {
            return masterdata::remplaceModeles(*common::mainDatabase(), marque, modeles, nouveau);
        }))
        REmpliModele();
}
