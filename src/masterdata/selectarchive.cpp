#include "masterdata/selectarchive.h"

#include "common/dialogstyle.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "platform/basic/error.h"
#include "platform/sys/files.h"

namespace masterdata {

QString dossierArchive(const QString& baseArchive) {
    const qsizetype position =
        baseArchive.indexOf(QStringLiteral("\\LOCATION"), 0, Qt::CaseInsensitive);
    // Up to and with the backslash; nothing when there is no such folder.
    return baseArchive.left(position < 0 ? 0 : position + 1) + QStringLiteral("Location\\Archive");
}

QStringList basesArchive(const QString& dossier) {
    QStringList bases;
    try {
        for (const QString& nom : sys::listDirectory(dossier + QStringLiteral("\\*.mdb")))
            bases << dossier + u'\\' + nom;
    } catch (const basic::Error&) {
        // A drive or folder out of reach lists nothing: the archive in use stays as it is.
    }
    return bases;
}

} // namespace masterdata

SelectArchive::SelectArchive() : Form(QStringLiteral("SelectArchive")) {
    common::fixedGreyDialog(*this);
    setFocusColours(false);
    setWindowTitle(QStringLiteral("Form1"));
    ui::placeTwips(this, 0, 0, 6000, 4020);
    setFixedSize(size());
    ui::placeTwips({
        {List1, 120, 120, 5760, 2940},
        {Label1, 120, 3120, 5760, 255},
        {Command1, 4560, 3480, 1320, 375},
    });
    setFocusOrder({List1, Command1});
    List1->onClick = [this] { List1_Click(); };
    Command1->onClick = [this] { Unload(); };
}

void SelectArchive::Form_Load() {
    Label1->setText(GlbBaseArchive);
    Command1->setText(common::langue("OK"));
    // Read again each time: GlbBaseArchive may already name an archive elsewhere.
    QString baseArchive;
    try {
        baseArchive =
            LitFichierIni(FICHIERINI, QStringLiteral("BASEDONNEE"), QStringLiteral("BaseArchive"));
    } catch (const basic::Error&) {
        return; // without the settings file there is no folder to list
    }
    for (const QString& base : masterdata::basesArchive(masterdata::dossierArchive(baseArchive)))
        List1->AddItem(base);
}

void SelectArchive::List1_Click() {
    if (List1->ListIndex() < 0) return;
    Label1->setText(List1->Text());
    GlbBaseArchive = Label1->text();
}
