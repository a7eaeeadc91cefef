/*
 * Reads a ";" text file line by line and adds one client row per line, all inside one transaction
 * that is committed only after the last line. Each new row first gets a default in every field
 * except counters and `caclient`, and then the listed file columns are written over those
 * defaults. Column limits come from the `Client` table definition, looked up by lower-cased field
 * name. A column marked as cut is shortened to its limit, while any other column that is too long
 * throws before the commit. `ImportClient_Click` describes the expected content, asks for the file
 * and shows any error text.
 */
#include "reports/clientimport.h"

#include "common/settings.h"
#include "platform/basic/error.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/serialdate.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <QCoreApplication>
#include <QHash>

namespace reports {

namespace {

// The file's fields (from 1) and where they go; the cut ones keep their first characters.
struct Champ {
    // The column's position in the file, counted from 1; column 7 has no entry and is skipped.
    int numero;
    const char* nom;
    // True truncates a long value to the field size; false makes a long value an error.
    bool coupe;
};
constexpr Champ Champs[] = {
    {1, "Titre", true},     {2, "Nom", false},      {3, "Prenom", false},    {4, "Adresse", true},
    {5, "Adresse2", false}, {6, "Adresse3", false}, {8, "Npa", true},        {9, "Localite", false},
    {10, "Pays", false},    {11, "Email", false},   {12, "Telephon", false},
};

// The value a field the file does not give takes on an imported client.
QVariant valeurFixe(const db::FieldDef& champ) {
    // `Identite` takes "IMP" whatever the field's type, and the name is matched without regard to
    // case.
    if (champ.name.compare(QLatin1String("Identite"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("IMP");
    switch (champ.type) {
    case db::dbText:
        return QString();
    case db::dbBoolean:
        return false;
    case db::dbDate:
        // Dates take serial day 0.
        return basic::fromSerial(0);
    default:
        // Numbers and every other type take 0.
        return 0;
    }
}

} // namespace

int importeClients(db::Database& base, const QString& fichier) {
    basic::SeqReader lecture(fichier, basic::SeqReader::Content::Text);
    const db::TableDef table = base.tableDef(QStringLiteral("Client"));
    // A name missing from the table gives size 0: a cut column then becomes empty, and any
    // non-empty uncut column throws.
    QHash<QString, int> tailles;
    for (const db::FieldDef& champ : table.fields)
        tailles.insert(champ.name.toLower(), champ.size);

    db::Transaction transaction(base);
    db::Recordset clients = base.openRecordset(QStringLiteral("client"));
    int ajoutes = 0;
    while (!lecture.atEnd()) {
        // A line with fewer columns gives empty strings for the missing ones through `value()`.
        const QStringList valeurs = lecture.lineInput().split(u';');
        clients.addNew();
        for (const db::FieldDef& champ : table.fields) {
            const QString nom = champ.name.toLower();
            // Counters are left to the database, and `caclient` keeps whatever `addNew` gives it.
            if (champ.isCounter() || nom == QLatin1String("caclient")) continue;
            clients[champ.name] = valeurFixe(champ);
        }
        for (const Champ& champ : Champs) {
            QString valeur = valeurs.value(champ.numero - 1);
            const int taille = tailles.value(QString::fromLatin1(champ.nom).toLower());
            if (champ.coupe) {
                valeur.truncate(taille);
            } else if (valeur.size() > taille) {
                throw basic::Error(basic::err::TypeMismatch,
                                   QCoreApplication::translate(
                                       "reports", "Line %1: the field %2 holds %3 characters, more "
                                                  "than its %4. Nothing was imported.")
                                       .arg(ajoutes + 1)
                                       .arg(QLatin1String(champ.nom))
                                       .arg(valeur.size())
                                       .arg(taille));
            }
            clients[QLatin1String(champ.nom)] = valeur;
        }
        clients.update();
        ++ajoutes;
    }
    // A throw on any line leaves the function before this point, so the transaction is never
    // committed.
    transaction.commit();
    return ajoutes;
}

} // namespace reports

void ImportClient_Click() {
    ui::MsgBox(QStringLiteral("Le fichier de base doit contenir  : Titre, nom , prenom, "
                              "adresse,Adresse2,Adresse3,npa, localite, identite, pays,Email"));
    const QString fichier = ui::dialogs().file({});
    // An empty name means the dialog was cancelled.
    if (fichier.isEmpty()) return;
    try {
        reports::importeClients(*common::mainDatabase(), fichier);
    } catch (const basic::Error& erreur) {
        ui::MsgBox(erreur.description(), ui::vbExclamation);
    }
}
