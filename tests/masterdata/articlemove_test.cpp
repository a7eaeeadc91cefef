/*
 * Checks what common::copieArticle copies. A live article with every field set is copied into a
 * new archive row between addNew and update. Each of the eighteen moved fields must read as in the
 * source. The season prices, the other categories, their automatic offer and the three sale fields
 * must stay null. The archive row must also get a key of its own.
 */
#include "masterdata.h"

#include "common/articlemove.h"

namespace VELLORA_TEST_FILE {

using namespace masterdatatest;

// An article moved into the archive carries every field but its key, its season prices, its
// other categories and their automatic offer, which stay empty there.
TEST_F(Editor, AMovedArticleCarriesAllButFourFields) {
    const Champs copies{{"NumArticle", "M1"},     {"Type", "Ski"},
                        {"marque", "Atomic"},     {"Modele", "Redster"},
                        {"Grandeur", 170},        {"Couleur", "rouge"},
                        {"CatPrix", "A"},         {"NumSerie", "SN-9"},
                        {"Fixation", "Marker"},   {"ValAchat", 400.5},
                        {"ValVente", 330.0},      {"JoursLoc", 12},
                        {"Montantrap", 96.5},     {"MiseEnService", QDate(2020, 11, 2)},
                        {"PrixVenteSki", 250.0},  {"PrixVenteFix", 80.0},
                        {"EtatArticle", "Cassé"}, {"MontantTest", 12.0}};
    Champs tous = copies;
    // The four fields that must not be copied are given values, so a copy of them would show up as
    // non-null.
    tous.insert(tous.end(), {{"PrixLocSaisFrs", 120},
                             {"PrixLocSaisPourcents", 12.5},
                             {"MultiCategorie", "B;C"},
                             {"AutoMulti", 1}});
    article({{"NumArticle", "M0"}}, *archive()); // the archive's keys are its own
    const qint32 cle = article(tous);

    const auto archives = archive();
    db::Recordset de = common::mainDatabase()->openRecordset(
        QStringLiteral("Select * from Article where Cle = ") + QString::number(cle));
    db::Recordset vers = archives->openRecordset(QStringLiteral("Article"));
    vers.addNew();
    common::copieArticle(de, vers);
    vers.update();

    db::Recordset copie =
        archives->openRecordset(QStringLiteral("Select * from Article where NumArticle = 'M1'"));
    ASSERT_FALSE(copie.eof());
    for (const auto& [champ, valeur] : copies)
        EXPECT_EQ(copie[champ].text(), de[champ].text()) << champ;
    for (const char* vide : {"PrixLocSaisFrs", "PrixLocSaisPourcents", "MultiCategorie",
                             "AutoMulti", "VentePrix", "VenteDate", "VenteRemarques"})
        EXPECT_TRUE(copie[vide].isNull()) << vide;
    // The archive already holds M0, so its key sequence differs from the live one.
    EXPECT_NE(copie["Cle"].value(), de["Cle"].value());
}

} // namespace
