/*
 * Looks after the database files as files: it prints the main database's structure, copies
 * databases between the real, test and client-search files, starts the backup program and compacts
 * the main database. Paths come from the ini files and the globals GlbBase,
 * GlbEmplacementProgramme, GLBLOCCONF and FICHIERINI. Every copy goes through the same helper,
 * which turns Windows-style paths into Linux ones before the database engine sees them. Each
 * command catches basic::Error itself and reports it in a message box, so a failure never reaches
 * the main window.
 */
#include "mainwindow/maintenance.h"

#include "common/globals.h"
#include "common/helpers.h"
#include "common/language.h"
#include "common/settings.h"
#include "mainwindow/menu1.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/db/database.h"
#include "platform/db/errors.h"
#include "platform/db/maintenance.h"
#include "platform/print/printers.h"
#include "platform/profile/profile.h"
#include "platform/sys/paths.h"
#include "platform/sys/process.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/progress.h"

#include <optional>

namespace {

QString profileText(const QString& file, const char* section, const char* key) {
    return profile::GetPrivateProfileString(QLatin1String(section), QLatin1String(key), {}, file);
}

// A database of the program folder's Locati.ini or Test.ini, read whichever mode runs.
QString databaseOf(const char* iniFile, const char* key) {
    // iniFile is appended to the program folder as it stands, so it carries its own leading
    // backslash, as in "\\Locati.ini".
    return profileText(GlbEmplacementProgramme + QLatin1String(iniFile), "BASEDONNEE", key);
}

void copy(const QString& from, const QString& to) {
    // Both ends are converted, so the settings may keep their drive-letter paths.
    db::copyDatabase(sys::toLinuxPath(from), sys::toLinuxPath(to));
}

void showCopyFailure(const QString& from, const QString& to, const basic::Error& e) {
    ui::MsgBox(
        QStringLiteral("La copie de %1 vers %2 a échoué :\r\n%3").arg(from, to, e.description()),
        ui::vbExclamation);
}

QString compactionStepText(db::CompactionStep step) {
    switch (step) {
    case db::CompactionStep::Copy:
        return QStringLiteral("Copie compactée de %1").arg(GlbBase);
    case db::CompactionStep::Check:
        return QStringLiteral("Contrôle de la copie compactée");
    case db::CompactionStep::KeepPrevious:
        return QStringLiteral("Conservation de l'ancienne base sous %1.bak").arg(GlbBase);
    case db::CompactionStep::Replace:
        return QStringLiteral("Remplacement de %1 par la copie compactée").arg(GlbBase);
    }
    // Reached only for a value outside the four enumerators; the progress label then goes blank.
    return {};
}

} // namespace

void basemnu_Click(MENU1& menu) {
    // This status text stays after the command, on success and on failure alike.
    menu.Panel3D2->setText(common::resourceText(597));
    try {
        // Down while the clerk reads a message, and before the catch shows one.
        std::optional<ui::Hourglass> hourglass(std::in_place, menu);
        // The whole structure is read before the first line is printed, so that a database
        // that cannot be read leaves no half document on the printer.
        const QList<db::TableDef> tables = common::mainDatabase()->tableDefs();

        print::Printer& printer = print::printer();
        printer.setOrientation(1);
        printer.setFontName(QStringLiteral("Arial"));
        printer.setFontSize(5);
        printer.Print(GlbBase);
        printer.Print();
        hourglass.reset();
        // The count includes the system tables that the loop below skips. A database with 12
        // tables, 5 of them named "MSys...", announces 12 but prints 7.
        ui::MsgBox(common::resourceText(598) + basic::Str(tables.size()));
        hourglass.emplace(menu);
        for (const db::TableDef& table : tables) {
            // The test is case-sensitive, so a table named "msysX" is printed.
            if (table.name.startsWith(u"MSys")) continue;
            printer.Print();
            printer.Print();
            printer.Print(table.name);
            printer.Print();
            for (const db::FieldDef& field : table.fields)
                printer.Print(QStringLiteral("---") + field.name + QStringLiteral(" Type : ") +
                              basic::Str(field.type) + QStringLiteral(" Size : ") +
                              basic::Str(field.size) + QStringLiteral(" Attributs : ") +
                              basic::Str(field.attributes));
        }
        printer.EndDoc();
    } catch (const basic::Error& e) {
        ui::MsgBox(QStringLiteral("L'impression de la base de donnée %1 a échoué :\r\n%2")
                       .arg(GlbBase, e.description()),
                   ui::vbExclamation);
    }
}

// The report box below lists both copies at once, even though the credit copy runs only after it
// closes.
void Command1_Click() {
    const QString base = databaseOf("\\Locati.ini", "Base");
    const QString baseTest = databaseOf("\\Test.ini", "Base");
    try {
        copy(base, baseTest);
    } catch (const basic::Error& e) {
        // The credit database stays as it is too: the test pair is never half real.
        showCopyFailure(base, baseTest, e);
        return;
    }
    // The credit paths are read only once the main copy has succeeded.
    const QString pret = databaseOf("\\Locati.ini", "BasePret");
    const QString pretTest = databaseOf("\\Test.ini", "BasePret");
    ui::MsgBox(QStringLiteral("Détail de la copie :\r\rCopie de ") + base +
               QStringLiteral(" vers ") + baseTest + QStringLiteral("\rCopie de ") + pret +
               QStringLiteral(" vers ") + pretTest);
    try {
        // A failure here leaves the new main test database beside the old credit test database,
        // and it gets its own box.
        copy(pret, pretTest);
    } catch (const basic::Error& e) {
        showCopyFailure(pret, pretTest, e);
    }
}

void FunctionSauvegardeBase1() {
    const QString updateExe = profileText(GLBLOCCONF, "UPDATE", "UpdateExe");
    QString commande;
    // A value of two characters or fewer, such as "" or "0", counts as no update program, and the
    // backup command of FICHIERINI is used instead.
    if (updateExe.size() > 2) {
        // Without short names a path may hold blanks: quoted, it stays one argument.
        const QString file = sys::GetShortPathName(profileText(GLBLOCCONF, "UPDATE", "UpdateFile"));
        // For example, UpdateFile "C:\Mes Docs\maj.txt" with no short name gives `<UpdateExe>
        // "C:\Mes Docs\maj.txt"`.
        commande = updateExe + u' ' + (file.contains(u' ') ? u'"' + file + u'"' : file);
    } else {
        try {
            commande = LitFichierIni(FICHIERINI, QStringLiteral("BASEDONNEE"),
                                     QStringLiteral("Sauvegarde"));
        } catch (const basic::Error&) {
            // Without its settings file there is no command: the message below says where it
            // belongs.
        }
    }
    // The message names the settings line that a missing or unusable command needs.
    if (!sys::startCommandLine(commande))
        ui::MsgBox(QStringLiteral("c:\\userdat\\magasin\\location\\locati.ini Line : "
                                  "Sauvegarde=<Programme de sauvegarde>"));
}

void MnuOptimise_Click(MENU1& menu) {
    menu.Panel3D2->setText(QStringLiteral("Base de donnée en cours d'optimisation"));
    try {
        // Down before the catch shows its message.
        const ui::Hourglass hourglass(menu);
        const QString file = sys::toLinuxPath(GlbBase);
        ui::Progress progress(QStringLiteral("Base de donnée en cours d'optimisation"),
                              db::CompactionSteps);
        // Each step moves the bar to the step's own number and names it, so the dialog shows which
        // step a failure stopped at.
        db::compactDatabase(file, [&](db::CompactionStep step) {
            progress.setValue(int(step));
            progress.setLabel(compactionStepText(step));
        });
        // Fills the bar after the last step, whose callback set only its own number.
        progress.setValue(db::CompactionSteps);
    } catch (const basic::Error& e) {
        // The optimising text is cleared on failure; text 626 replaces it only on success.
        menu.Panel3D2->clear();
        // A locked file is told apart because closing the other programs is all the clerk has to
        // do; any other error shows the engine's description.
        if (e.number() == db::err::Locked)
            ui::MsgBox(QStringLiteral("La base de donnée %1 est utilisée par un autre programme "
                                      "ou un autre poste : elle n'a pas été optimisée.\r\n"
                                      "Fermez-les puis recommencez.")
                           .arg(GlbBase),
                       ui::vbExclamation);
        else
            ui::MsgBox(QStringLiteral("La base de donnée %1 n'a pas été optimisée et reste "
                                      "telle quelle :\r\n%2")
                           .arg(GlbBase, e.description()),
                       ui::vbExclamation);
        return;
    }
    menu.Panel3D2->setText(common::resourceText(626));
}

void UpClientRech_Click() {
    ui::MsgBox(QStringLiteral("Copie de la base client vers : ") + GlbBaseClientRecherche);
    try {
        // The client-search database is replaced whole by the main one; nothing of it is merged.
        copy(GlbBase, GlbBaseClientRecherche);
    } catch (const basic::Error& e) {
        showCopyFailure(GlbBase, GlbBaseClientRecherche, e);
    }
}
