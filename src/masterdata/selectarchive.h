#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

#include <QString>
#include <QStringList>

// The choice of the season archive that the archive lists, their search and the statistics read
// for the rest of the run: the archive databases of the archive folder, a click making one the
// archive in use (GlbBaseArchive, never saved).
class SelectArchive : public ui::Form {
public:
    SelectArchive();

    ui::ListBox* List1 = new ui::ListBox(this, "List1");
    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::CommandButton* Command1 = new ui::CommandButton(this, "Command1", "Quitter");

protected:
    void Form_Load() override;

private:
    void List1_Click();
};

namespace masterdata {

// The archive folder for the settings' BaseArchive value: the value up to the backslash before
// its first "location" (in any letter case), then "Location\Archive"; the relative
// "Location\Archive" when the value names no such folder.
QString dossierArchive(const QString& baseArchive);

// The archive databases of that folder, as full Windows paths; an unreadable folder lists none.
QStringList basesArchive(const QString& dossier);

} // namespace masterdata
