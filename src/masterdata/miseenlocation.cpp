/*
 * Stock items put into rental service. Twelve-character codes read by a scanner are listed in
 * ListArticle. Command1 first writes them to a log file named after the current time. It then
 * opens the stock database and, in one transaction, moves a unit of each code from Stock1 to
 * Stock6 in the stock table and from Stock to MiseEnLoc in the size's DetailStock row. Any
 * basic::Error stops the run with a message.
 */
#include "masterdata/miseenlocation.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/language.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/db/recordset.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"

#include <QCoreApplication>

namespace masterdata {

namespace {

// Val, Str and Trim normalise the digits, so leading zeros go: "0000012345" gives "12345".
QString nombre(const QString& texte) {
    return basic::Trim(basic::Str(basic::Val(texte)));
}

qint32 compte(const db::Recordset& ligne, const char* champ) {
    return ligne.value(champ).toInt(); // an empty count reads as 0
}

// One unit from the stock count to the rental count of the first row of the query; false when
// the query finds no row.
bool deplaceUnite(db::Database& stock, const QString& requete, const char* enStock,
                  const char* enLocation) {
    db::Recordset ligne = stock.openRecordset(requete);
    if (ligne.eof()) return false;
    const qint32 reste = compte(ligne, enStock);
    const qint32 loues = compte(ligne, enLocation);
    ligne.edit();
    // The stock count never drops below 0, while the rental count always rises: stock 0 with 3
    // rented gives 0 and 4.
    if (reste > 0) ligne[enStock] = reste - 1;
    ligne[enLocation] = loues + 1;
    ligne.update();
    return true;
}

} // namespace

CodeStock codeStock(const QString& code) {
    // Example: "000001234503" gives numero "12345" and taille "3".
    return {nombre(code.left(10)), nombre(code.mid(10, 2))};
}

QString journalMiseEnLocation(const QDateTime& moment) {
    // Hours, minutes and seconds are separated by blanks, so the file name holds no colon, which
    // Windows file names cannot contain.
    return QStringLiteral("c:\\userdat\\magasin\\stock\\MiseLoc le ") +
           basic::Format(moment, QStringLiteral("dd.MM.yyyy hh mm ss")) + QStringLiteral(".txt");
}

void MiseEnLocation(db::Database& stock, const QStringList& codes) {
    db::Transaction transaction(stock);
    for (const QString& code : codes) {
        const CodeStock c = codeStock(code);
        // The sizes of an unknown article are not looked at.
        if (!deplaceUnite(stock,
                          QStringLiteral("Select Stock1, Stock6 from stock where numero = ") +
                              c.numero,
                          "Stock1", "Stock6"))
            continue;
        // Whether a size row was found is not checked; a missing one just leaves the code's
        // article change in place.
        deplaceUnite(stock,
                     QStringLiteral("Select Stock,MiseEnLoc From DetailStock Where "
                                    "(DetailStock.Proprietaire = ") +
                         c.numero + QStringLiteral(") And (DetailStock.NoTaille = ") + c.taille +
                         u')',
                     "Stock", "MiseEnLoc");
    }
    transaction.commit();
}

} // namespace masterdata

MiseEnlocation::MiseEnlocation() : Form(QStringLiteral("MiseEnlocation")) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    setWindowTitle(QStringLiteral("Mise en location"));
    ui::placeTwips(this, 0, 0, 4440, 4500);
    setFixedSize(size());
    ui::placeTwips({
        {TextArticle, 120, 120, 4200, 285},
        {ListArticle, 120, 525, 4200, 3240},
        {Command1, 120, 3960, 2040, 375},
        {Command2, 2280, 3960, 2040, 375},
    });
    TextArticle->setToolTip(QStringLiteral("Lisez simplement le code barre de l'article"));
    ListArticle->setToolTip(
        QStringLiteral("Pour effacer cliquer sur l'élément et appuyez sur la touche Delete"));
    for (ui::CommandButton* bouton : {Command1, Command2})
        bouton->setAutoDefault(false);
    setFocusOrder({TextArticle, ListArticle, Command1, Command2});

    TextArticle->onKeyDown = [this](int& KeyCode, int) {
        // Only Return with exactly 12 characters adds the code; other text stays in the box.
        if (KeyCode != ui::vbKeyReturn || TextArticle->text().size() != 12) return;
        ListArticle->AddItem(TextArticle->text());
        TextArticle->clear();
    };
    ListArticle->onKeyDown = [this](int& KeyCode, int) {
        // ListIndex is -1 when nothing is selected, so Delete then does nothing.
        if (KeyCode == ui::vbKeyDelete && ListArticle->ListIndex() >= 0)
            ListArticle->RemoveItem(ListArticle->ListIndex());
    };
    Command1->onClick = [this] { unePression_.run([this] { Command1_Click(); }); };
    Command2->onClick = [this] { Unload(); };
}

void MiseEnlocation::Command1_Click() {
    QStringList codes;
    for (int i = 0; i < ListArticle->ListCount(); ++i)
        codes << ListArticle->List(i);
    // The log name is taken once, before writing, from the time of the click.
    const QString journal = masterdata::journalMiseEnLocation(basic::Now());
    try {
        // The log first: what it names is what the stock counts then show.
        basic::SeqWriter fichier(sys::toLinuxPath(journal));
        for (const QString& code : codes)
            fichier.print(code);
        fichier.close();
        // The stock database is opened on each click from GlbBaseDonneeStock.
        masterdata::MiseEnLocation(*db::Database::open(sys::toLinuxPath(GlbBaseDonneeStock)),
                                   codes);
    } catch (const basic::Error& erreur) {
        ui::MsgBox(QCoreApplication::translate("articles",
                                               "The items were not put into rental service: %1")
                       .arg(erreur.description()),
                   ui::vbExclamation);
        return;
    }
    // The success message shows only when both the log and the transfer finished without a
    // basic::Error.
    ui::MsgBox(common::resourceText(585), ui::vbOKOnly);
}
