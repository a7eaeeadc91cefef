/*
 * Builds the query texts for the client pick list's name searches and looks up the localities of a
 * postal code. Each name condition is a range of texts that begin like the typed one. The queries
 * are returned as text for the lists to run.
 */
#include "common/clientsearch.h"

#include "common/helpers.h"
#include "common/settings.h"
#include "platform/basic/conversion.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"

namespace {

const QString ListeClients =
    QStringLiteral("Select cle,nom,prenom,adresse,npa,localite,identite from Client where ");
const QString OrdreNoms = QStringLiteral(" order by nom, prenom");

} // namespace

QString PlageNoms(const QString& champ, const QString& texte) {
    QString reste = texte;
    const QString bas = BorneInferieure(reste);
    const QString haut = BorneSuperieure(reste);
    return champ + QStringLiteral(" Between ") + db::quoteText(bas) + QStringLiteral(" and ") +
           db::quoteText(haut);
}

QString requeteClientNoms(const QString& nom, const QString& prenom, bool depuisNom) {
    // Neither name typed: the empty text, so there is no query to run.
    if (nom.isEmpty() && prenom.isEmpty()) return {};
    if (nom.isEmpty())
        return ListeClients + PlageNoms(QStringLiteral("prenom"), prenom) + OrdreNoms;
    QString requete = ListeClients + PlageNoms(QStringLiteral("Nom"), nom);
    if (depuisNom) requete += u' ';
    // With a surname alone searched from the first-name field, neither branch adds the order, so
    // the list comes back unordered.
    if (!prenom.isEmpty())
        requete +=
            QStringLiteral(" and ") + PlageNoms(QStringLiteral("Prenom"), prenom) + OrdreNoms;
    else if (depuisNom)
        requete += OrdreNoms;
    return requete;
}

QStringList LocalitesNpa(double npa) {
    QStringList localites;
    db::Recordset rs = common::mainDatabase()->openRecordset(
        QStringLiteral("Select Localite from TableLoc where NPA = ") + basic::Str(npa));
    for (; !rs.eof(); rs.moveNext())
        localites << rs.text(0);
    return localites;
}
