/*
 * Stores articles: it binds the editor's controls to the Article columns, decides what OK does,
 * saves by mode, exports a query to a semicolon text file, and moves articles between the main
 * database and the archive file. Saving hands the binding table to the common helpers, so a column
 * added to liaisonsArticle is loaded, checked and written in every mode. Archiving and restoring
 * attach the archive file under the alias archart, then open one transaction on the main database.
 * The copy and the removal of the source row are therefore committed together.
 */
#include "masterdata/articlestore.h"

#include "common/articlemove.h"
#include "masterdata/articleed.h"
#include "platform/basic/conversion.h"
#include "platform/basic/datetime.h"
#include "platform/basic/seqfile.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"

namespace masterdata {

namespace {

using L = ArticleED;
using common::controle;

// The key is written as a number, so the query needs no quoting.
QString requeteCle(qint32 cle) {
    return QStringLiteral("Select * from Article where Cle = ") + QString::number(cle);
}

db::Recordset articleParCle(db::Database& base, qint32 cle) {
    return base.openRecordset(requeteCle(cle));
}

// The alias of the article archive while an archiving or a restore runs.
const QString Archive = QStringLiteral("archart");

// A number of the export: the plain form without its blank, "0" when empty.
QString nombreExporte(const QVariant& valeur) {
    return valeur.isNull() ? QStringLiteral("0") : basic::Trim(basic::Str(valeur.toDouble()));
}

} // namespace

std::span<const common::Liaison<ArticleED>> liaisonsArticle() {
    using namespace common;
    // The table is static, built on first call and shared by every caller. The entries marked
    // Annexe are the archive's sale fields.
    static const Liaison<ArticleED> liaisons[] = {
        {"NumArticle", controle<&L::Text1>, TexteSansBlancs},
        {"Type", controle<&L::Combo1>, Texte, CoupeLargeur},
        {"marque", controle<&L::Combo2>, Texte, CoupeLargeur},
        {"Modele", controle<&L::Text4>, Texte},
        {"Grandeur", controle<&L::MaskedGrandeur>, Nombre, Saisi},
        {"Couleur", controle<&L::Text6>, Texte},
        // The category list's entries read "A : name": the letter is the first character.
        {"CatPrix", controle<&L::Combo3>, TexteSansBlancs, CoupeLargeur},
        {"NumSerie", controle<&L::Text8>, Texte},
        {"Fixation", controle<&L::Text9>, Texte},
        {"ValAchat", controle<&L::MaskedValAchat>, Montant, Saisi},
        {"ValVente", controle<&L::MaskedValVente>, Montant, Saisi},
        {"PrixVenteSki", controle<&L::PrixVenteSki>, Montant, Saisi},
        {"PrixVenteFix", controle<&L::PrixVenteFix>, Montant, Saisi},
        {"JoursLoc", controle<&L::JoursLoca>, NombreOuVide, Saisi},
        {"Montantrap", controle<&L::MontantRapporte>, Montant, Saisi},
        {"MontantTest", controle<&L::MontantTest>, Montant, Saisi},
        {"EtatArticle", controle<&L::ListeEtat>, Texte, CoupeLargeur},
        {"MultiCategorie", controle<&L::TxtCatMultiple>, Texte},
        {"AutoMulti", controle<&L::AutoMulti>, Case},
        {"PrixLocSaisFrs", controle<&L::locSaisFr>, Montant, Saisi},
        {"PrixLocSaisPourcents", controle<&L::LocSaisPr>, NombreArrondi, Saisi},
        {"MiseEnService", controle<&L::MiseEnService>, Date, SiDate | Saisi},
        {"VentePrix", controle<&L::VentePrixText>, Texte, Annexe},
        {"VenteDate", controle<&L::DateVenteText>, Date, Annexe},
        {"VenteRemarques", controle<&L::REmarquesVenteText>, Texte, Annexe},
    };
    return liaisons;
}

DecisionOK decisionOK(const QString& numero, const QString& categorie, qint16 mode,
                      const QString& dernierAjout) {
    // An empty number or category is refused before the mode is looked at, so the rule holds in
    // every mode.
    if (numero.isEmpty() || categorie.isEmpty()) return DecisionOK::Incomplet;
    // Only an add compares with the last added number, and exactly as typed: " 12" and "12"
    // differ.
    if (mode == common::ModeAjout && numero == dernierAjout) return DecisionOK::DejaAjoute;
    return DecisionOK::Enregistre;
}

QString refusArticle(const db::TableDef& article, const common::Saisie& saisie,
                     const common::Libelles& libelles, bool vente) {
    return common::refusLiaisons(article, liaisonsArticle(), saisie, libelles, vente);
}

// The number is trimmed before quoting, so a typed " A1 " finds a stored "A1". eof means no row
// has it.
bool NumArticleLibre(db::Database& base, const QString& numero) {
    return base
        .openRecordset(QStringLiteral("Select Type from Article where NumArticle = ") +
                       db::quoteText(basic::Trim(numero)))
        .eof();
}

common::IssueMode stockeArticle(db::Database& base, qint16 mode, qint32 cle,
                                const std::optional<QVariantList>& montree,
                                const common::Saisie& saisie, bool vente) {
    // Only an add gets a step before the write. It tests whether the number is free, in the same
    // transaction as the new row.
    common::Etapes etapes;
    if (mode == common::ModeAjout)
        etapes.avant = [&] {
            return NumArticleLibre(base, saisie.value(QStringLiteral("NumArticle")));
        };
    return common::sauveParMode(
        base, mode, QStringLiteral("Article"), requeteCle(cle), montree,
        [&](db::Recordset& article) {
            // The sale fields are written only when changing with vente set, never on an add.
            common::stockeLiaisons(article, liaisonsArticle(), saisie,
                                   mode == common::ModeModification && vente);
            return true;
        },
        etapes);
}

qint32 exporteArticles(db::Database& base, const QString& requete, const QString& fichier) {
    enum Genre { Texte, Nombre, Date };
    static const std::pair<const char*, Genre> champs[] = {
        {"NumArticle", Texte},    {"Type", Texte},         {"marque", Texte},
        {"Modele", Texte},        {"Grandeur", Nombre},    {"Couleur", Texte},
        {"CatPrix", Texte},       {"NumSerie", Texte},     {"Fixation", Texte},
        {"ValAchat", Nombre},     {"ValVente", Nombre},    {"JoursLoc", Nombre},
        {"Montantrap", Nombre},   {"MiseEnService", Date}, {"PrixVenteSki", Nombre},
        {"PrixVenteFix", Nombre}, {"EtatArticle", Texte}};
    db::Recordset article = base.openRecordset(requete);
    // With no row, the function returns before the writer exists, so no file is created or
    // truncated.
    if (article.eof()) return 0;
    basic::SeqWriter fichierExport(fichier);
    fichierExport.print(QStringLiteral(
        "NumArticle;Type;Marque;Modele;Grandeur;Couleur;CatPrix;NumSerie;Fixation;ValAchat;"
        "ValVente;JoursLoc;MontantRap;MisEnService;PrixVenteSki;PrixVenteFix;EtatArticle"));
    qint32 lignes = 0;
    for (; !article.eof(); article.moveNext()) {
        QStringList valeurs;
        // Numbers go through nombreExporte, and a Null date gives an empty field. An empty
        // NumArticle, the first field, is written as "0"; other empty texts stay empty.
        for (const auto& [champ, genre] : champs) {
            const QVariant valeur = article.value(champ);
            if (genre == Nombre)
                valeurs << nombreExporte(valeur);
            else if (genre == Date)
                valeurs << (valeur.isNull() ? QString() : basic::CStr(valeur.toDateTime()));
            else if (valeur.toString().isEmpty() && champ == champs[0].first)
                valeurs << QStringLiteral("0");
            else
                valeurs << valeur.toString();
        }
        // Values are joined by ';' as they are, in the order of champs, matching the header's 17
        // names.
        fichierExport.print(valeurs.join(u';'));
        ++lignes;
    }
    fichierExport.close();
    return lignes;
}

qint32 archiveArticles(db::Database& base, const QString& archive, const QString& requete,
                       const std::function<void(const QString& numero)>& chaque) {
    // A file joins the transaction only when attached before it begins.
    db::Attachment attachement(base, archive, Archive);
    db::Transaction transaction(base);
    // The archive's Article table is opened through the alias, inside the transaction.
    db::Recordset archives = base.openRecordset(Archive + QStringLiteral(".Article"));
    qint32 deplaces = 0;
    for (db::Recordset vivant = base.openRecordset(requete); !vivant.eof(); vivant.moveNext()) {
        // The callback gets each number before its row is copied.
        chaque(vivant["NumArticle"].text());
        archives.addNew();
        common::copieArticle(vivant, archives);
        // Each archived row gets a sale price of "0.00", the current time as sale date, and an
        // automatic-archiving remark. These values mark it as archived by this routine.
        archives["VentePrix"] = QStringLiteral("0.00");
        archives["VenteDate"] = basic::Now();
        archives["VenteRemarques"] = QStringLiteral("Archivage auto");
        archives.update();
        // The live row is removed only after its copy has been written with update.
        vivant.remove();
        ++deplaces;
    }
    transaction.commit();
    return deplaces;
}

bool articleArchive(const QString& archive, qint32 cle) {
    // The archive file is opened on its own here, not attached to the main database, and the row
    // is looked up by key.
    return !articleParCle(*db::Database::open(archive), cle).eof();
}

bool desarchiveArticle(db::Database& base, const QString& archive, qint32 cle) {
    db::Attachment attachement(base, archive, Archive);
    db::Transaction transaction(base);
    db::Recordset archivee =
        base.openRecordset(QStringLiteral("Select * from ") + Archive +
                           QStringLiteral(".Article where cle = ") + QString::number(cle));
    // The function returns before any write or commit, so nothing is changed.
    if (archivee.eof()) return false;
    db::Recordset vivant = base.openRecordset(QStringLiteral("Article"));
    vivant.addNew();
    common::copieArticle(archivee, vivant);
    vivant.update();
    archivee.remove();
    // The commit comes only after the new live row is written and the archived one removed.
    transaction.commit();
    return true;
}

} // namespace masterdata
