/*
 * Writes a save's trace file. The first line is the new-record flag, the second the header values,
 * and each further line one grid row, every value followed by a semicolon. The name is taken from
 * the current time. A write failure is shown to the clerk and returned as an empty path instead of
 * an exception, so the save carries on without the file.
 */
#include "rental/tracefile.h"

#include "common/globals.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/error.h"
#include "platform/basic/format.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/sys/paths.h"
#include "platform/ui/dialogs.h"

namespace rental {

QString EcritSuiviFiche(const FicheSaisie& f, qint16 nouvelle) {
    QString entete;
    // This order is the order of the header line's fields. Each value, the last one too, ends with
    // a semicolon, and a value that itself holds a semicolon is written as it is.
    for (const QString* valeur : {&f.client.Nom,
                                  &f.client.Prenom,
                                  &f.client.Adresse,
                                  &f.client.Adresse2,
                                  &f.client.Adresse3,
                                  &f.client.Npa,
                                  &f.client.Localite,
                                  &f.client.Pays,
                                  &f.client.Telephone,
                                  &f.client.Identite,
                                  &f.client.NumCarteCredit,
                                  &f.client.DateEcheance,
                                  &f.Hotel,
                                  &f.DateD,
                                  &f.DateF,
                                  &f.TypePaiement,
                                  &f.Assurance,
                                  &f.Escompte,
                                  &f.Rabais,
                                  &f.Encaissement})
        entete += *valeur + u';';
    // One unit of the number is a millionth of a day, about 0.09 s. So only saves closer together
    // than that share a file name.
    const QString chemin =
        GlbEmplacementProgramme + QStringLiteral("\\Historique\\Fiche ") +
        basic::Format(basic::toSerial(basic::Now()) * 1000000, QStringLiteral("#0")) +
        QStringLiteral(".txt");
    try {
        // Only the opening uses the converted path; the path returned stays in Windows form.
        basic::SeqWriter fichier(sys::toLinuxPath(chemin));
        fichier.print(basic::Str(nouvelle));
        fichier.print(entete);
        for (const QStringList& cellules : f.lignes) {
            QString ligne;
            for (const QString& cellule : cellules)
                ligne += cellule + u';';
            fichier.print(ligne);
        }
        fichier.close();
    } catch (const basic::Error& error) {
        ui::MsgBox(QStringLiteral("Le fichier de suivi de la fiche n'a pas pu être écrit, la fiche "
                                  "est enregistrée sans lui.\r") +
                       error.description(),
                   ui::vbExclamation);
        return {};
    }
    return chemin;
}

} // namespace rental
