#include "rental/barcodeimport.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/sys/files.h"
#include "platform/sys/paths.h"
#include "platform/sys/process.h"
#include "platform/ui/dialogs.h"
#include "rental/location.h"

namespace rental {

namespace {

const QString Lecteur = QStringLiteral("c:\\Korbal\\Korbal.EXE c:\\Korbal\\confcom1.ini");
// A reader with many scans takes its time to hand them over; one that hangs is stopped.
constexpr int AttenteLecteurMs = 5 * 60 * 1000;

// A file that failed, named.
void erreurFichier(const QString& nom) {
    ui::MsgBox(QStringLiteral("Erreur de fichier : ") + nom, ui::vbOKOnly);
}

// Whether the code begins with a number as Val reads it, blanks aside.
bool commenceParNombre(const QString& code) {
    const QString sansBlancs = basic::Trim(code);
    qsizetype i = 0;
    if (i < sansBlancs.size() && (sansBlancs[i] == u'+' || sansBlancs[i] == u'-')) ++i;
    if (i < sansBlancs.size() && sansBlancs[i] == u'.') ++i;
    return i < sansBlancs.size() && sansBlancs[i].isDigit();
}

} // namespace

std::optional<QString> numeroScan(const QString& ligne) {
    const qsizetype premiere = ligne.indexOf(u',');
    const qsizetype seconde = premiere < 0 ? -1 : ligne.indexOf(u',', premiere + 1);
    QString code = seconde < 0 ? ligne : ligne.mid(seconde + 1);
    if (code.size() <= 2) return std::nullopt;
    if (code.startsWith(u'I')) code.remove(0, 1);
    // A scan that is no number names no article: it would only ask to create article 0.
    if (!commenceParNombre(code)) return std::nullopt;
    return basic::Trim(basic::Str(basic::Val(code)));
}

} // namespace rental

using namespace rental;

void Location::ImportBarMan() {
    if (GlbBarMan != 1) return;
    const QString fichier = sys::toLinuxPath(FichierScans);
    try {
        sys::removeFile(FichierScans);
    } catch (const basic::Error& error) {
        // The first import, or one after a reader that wrote nothing: nothing to delete.
        if (error.number() != basic::err::FileNotFound) throw;
    }
    sys::ProgramEnd fin;
    try {
        fin = sys::runCommandLine(Lecteur,
                                  {QStringLiteral("[ReadData(0,FILE,") + FichierScans + u')' + u']',
                                   QStringLiteral("[Exit()]")},
                                  AttenteLecteurMs);
    } catch (const basic::Error& error) {
        // Said, and the import goes on: the scan file may still be there.
        if (error.number() != basic::err::FileNotFound) throw;
        erreurFichier(Lecteur.section(u' ', 0, 0));
    }
    if (!fin.message.isEmpty()) {
        // A reader stopped halfway may have left part of its scans: none is taken.
        ui::MsgBox(fin.message, ui::vbOKOnly + ui::vbExclamation);
        return;
    }
    std::optional<basic::SeqReader> scans;
    try {
        scans.emplace(fichier);
    } catch (const basic::Error&) {
        // The reader handed over no file, or one that cannot be read.
        erreurFichier(FichierScans);
    }
    while (scans && !scans->atEnd()) {
        if (const std::optional<QString> numero = numeroScan(scans->lineInput()))
            ligneArticle(*numero);
    }
    Combo5->setFocus();
}
