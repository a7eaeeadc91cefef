/*
 * Loads and writes credit slips in the credit database. Two tables of bindings pair each stored
 * field with what the till shows: liaisonsPret for the PretClient header and liaisonsLigne for
 * each DetailPretClient line. Each binding goes through a conversion with a load side and a store
 * side, so lisPret and ecritPret read and write the same fields in the same form. ajoutePret is
 * ecritPret in a transaction of its own, while stockePret calls ecritPret and ecritLignesPret
 * inside its own transaction with a table prefix. The other functions build a deposit line, the
 * open-rental query and a reminder level's invoice texts.
 */
#include "till/creditslip.h"

#include "common/binding.h"
#include "common/globals.h"
#include "common/helpers.h"
#include "platform/basic/format.h"
#include "platform/basic/strings.h"
#include "platform/db/query/translator.h"
#include "platform/db/recordset.h"
#include "platform/profile/profile.h"
#include "till/caisse.h"
#include "till/totals.h"

namespace till {

namespace {

// A line's day as the till's list holds it; a line stored without one shows the shop's first
// season.
QString dateLigne(const QVariant& champ) {
    return champ.isNull() ? QStringLiteral("01.01.1997") : common::texteDateChamp(champ);
}
// The store side of DateLigne: the line's date text is written unchanged.
QVariant texteTel(const QString& texte) {
    return texte;
}
const common::Conversion DateLigne{dateLigne, texteTel};

// A field of DetailPretClient and the till list entry it copies.
struct LiaisonLigne {
    const char* champ;
    QString TextesLigne::*membre;
    const common::Conversion& conversion;
    unsigned regles = common::Tel;
};

std::span<const LiaisonLigne> liaisonsLigne() {
    using T = TextesLigne;
    // Static, so the returned span stays valid. The order here is the order the fields are read
    // and written; ecritLignesPret finds TypeRayon by its member pointer, not its place.
    static const LiaisonLigne liaisons[] = {
        {"DetailMarqMod", &T::Description, common::Texte, common::CoupeLargeur},
        {"DetailPrixNet", &T::PrixTotalPce, common::Texte},
        {"DetailRabais", &T::RabaisFr, common::Texte},
        {"ListNet", &T::Prixpce, common::Texte},
        {"ListStock", &T::CodeStock, common::Texte},
        {"DetailRubrique", &T::Ligne, common::Texte},
        {"ListDate", &T::Date, DateLigne},
        {"DetailRubriqueLng", &T::LigneComplete, common::Texte},
        {"Acheteur", &T::Acheteur, common::Texte},
        {"TypeRayon", &T::TypeRayon, common::NombreOuVide},
    };
    return liaisons;
}

} // namespace

// Commentaire is the only header text cut to its field; NumeroClient goes through NombreOuVide and
// the print count through NombreArrondi.
std::span<const common::Liaison<Caisse>> liaisonsPret() {
    using namespace common;
    static const Liaison<Caisse> liaisons[] = {
        {"TotalNet", controle<&Caisse::TotalNet>, MontantOuVide},
        {"TotalRabais", controle<&Caisse::TotalRabais>, MontantOuVide},
        {"TotalFrs", controle<&Caisse::TotalAEncaisser>, MontantOuVide},
        {"TotalEuro", controle<&Caisse::TotalEuro>, MontantOuVide},
        {"TotalAcompte", controle<&Caisse::MontantAcompteDirect>, MontantOuVide},
        {"NbreImpression", controle<&Caisse::NbreImpression>, NombreArrondi},
        {"DateDerniereImpression", controle<&Caisse::DateDerniereImpression>, Date, SiDate},
        {"Commentaire", controle<&Caisse::Commentaire>, TexteSansBlancs, CoupeLargeur},
        {"NumeroClient", controle<&Caisse::TextNumClient>, NombreOuVide},
    };
    return liaisons;
}

std::optional<Pret> lisPret(db::Database& credit, qint32 cle) {
    db::Recordset fiche = credit.openRecordset(
        QStringLiteral("Select * from pretclient where cle = ") + QString::number(cle));
    if (fiche.eof()) return std::nullopt;
    Pret pret;
    pret.client = common::lisPretClient(fiche);
    for (const common::Liaison<Caisse>& l : liaisonsPret())
        pret.fiche.insert(QLatin1String(l.champ), l.conversion.charge(fiche.value(l.champ)));
    // A Null total counts 0, and the stored amounts are taken whole, not as shown.
    pret.resteDu =
        basic::Format(fiche.value("TotalFrs").toDouble() - fiche.value("TotalAcompte").toDouble(),
                      QStringLiteral("#0.00"));

    // Lines of one day in the order they were written.
    db::Recordset lignes =
        credit.openRecordset(QStringLiteral("Select * from detailpretclient where cleclient = ") +
                             QString::number(cle) + QStringLiteral(" order by ListDate, Cle"));
    for (; !lignes.eof(); lignes.moveNext()) {
        TextesLigne t;
        for (const LiaisonLigne& l : liaisonsLigne())
            t.*l.membre = l.conversion.charge(lignes.value(l.champ));
        pret.lignes << t;
    }
    return pret;
}

qint32 ajoutePret(db::Database& credit, const Pret& pret) {
    // No prefix is used, so the tables are the credit database's own; the row and its lines commit
    // together.
    db::Transaction transaction(credit);
    const qint32 cle = ecritPret(credit, {}, pret);
    transaction.commit();
    return cle;
}

qint32 ecritPret(db::Database& base, const QString& prefixe, const Pret& pret) {
    // The whole table is opened only to append a row.
    db::Recordset fiche = base.openRecordset(prefixe + QStringLiteral("PretClient"));
    fiche.addNew();
    // The key of the row added itself: another workstation may add a slip meanwhile.
    const qint32 cle = fiche.value("Cle").toInt();
    common::ecritPretClient(fiche, pret.client);
    common::stockeLiaisons(fiche, liaisonsPret(), pret.fiche, true);
    // A new slip is always written in force, whatever the state of the loaded one.
    fiche["Actif"] = true;
    fiche.update();
    // Lines are written after the header, since they need its key.
    ecritLignesPret(base, prefixe, cle, pret.lignes);
    return cle;
}

void ecritLignesPret(db::Database& base, const QString& prefixe, qint32 cle,
                     const QList<TextesLigne>& lignes, bool typeRayon) {
    db::Recordset rows = base.openRecordset(prefixe + QStringLiteral("DetailPretClient"));
    for (const TextesLigne& t : lignes) {
        rows.addNew();
        // Each line row is linked to its slip through CleClient.
        rows["CleClient"] = cle;
        for (const LiaisonLigne& l : liaisonsLigne())
            if (typeRayon || l.membre != &TextesLigne::TypeRayon)
                common::stockeChamp(rows[l.champ], l.conversion, l.regles, t.*l.membre);
        rows.update();
    }
}

std::optional<common::BlocClient> clientDuPret(db::Database& base, double numeroClient) {
    // The key comes as a double and is turned into text by common::texteSigne before it goes into
    // the query.
    db::Recordset client = base.openRecordset(QStringLiteral("Select *from Client where cle = ") +
                                              common::texteSigne(numeroClient));
    if (client.eof()) return std::nullopt;
    return common::lisClient(client);
}

TextesLigne ligneAcompte(double montant, const QString& date, const QString& typeRayon) {
    SaisieLigne s;
    s.Quantite = QStringLiteral("1");
    s.Rayon = Acompte;
    s.Prixpce = basic::Format(montant, QStringLiteral("#0.00"));
    s.RabaisPourcent = QStringLiteral("0");
    s.PrixTotalPce = s.Prixpce;
    s.Acheteur = QStringLiteral(" ");
    s.TypeRayon = typeRayon;
    s.CodeStock = QStringLiteral(" ");
    s.Description = Acompte;
    s.Date = date;
    // Built through the same textesLigne as a typed line, with the discount column as a value, so
    // it shows like any other line.
    return textesLigne(s, ColonneRabais::Valeur);
}

QString requeteClientLoc(const QString& nom, const QString& prenom) {
    // db::likeLiteral keeps the typed characters literal, and the trailing star matches any end:
    // "Mul" finds every name beginning with "Mul".
    const auto prefixe = [](const QString& texte) {
        return db::quoteText(db::likeLiteral(texte) + QLatin1Char('*'));
    };
    return QStringLiteral("Select Cle, TypeLoc From Location where nom like ") + prefixe(nom) +
           QStringLiteral(" and Prenom like ") + prefixe(prenom) +
           QStringLiteral(" and Aencaisse > 0");
}

TextesFacture textesFacture(double niveau) {
    // Any niveau other than exactly 0 or 1, such as 2 or 0.5, takes the third set.
    const QString jeu = niveau == 0   ? QStringLiteral("1")
                        : niveau == 1 ? QStringLiteral("2")
                                      : QStringLiteral("3");
    const auto texte = [&](const char* cle) {
        // The key is the name with the set's digit appended, such as TxtTitre_1 for level 0, read
        // from section IMPFACTURE of GLBLOCCONF. A missing key gives an empty text, and leading
        // blanks are removed before CoupeAuNul.
        return CoupeAuNul(basic::LTrim(profile::GetPrivateProfileString(
            QStringLiteral("IMPFACTURE"), QLatin1String(cle) + jeu, QString(), GLBLOCCONF)));
    };
    TextesFacture textes;
    textes.titre = texte("TxtTitre_");
    textes.paragraphe1 = texte("TxtPar1_");
    textes.paragraphe2 = texte("TxtPar2_");
    return textes;
}

} // namespace till
