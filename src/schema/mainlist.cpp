/*
 * Declares the layout of Locati.MDB: twenty tables in slots 0 to 19, the indexes of its lookups
 * and lists, and the SchemaList that mainList hands out. Most field lists are defined here;
 * ArticleFields, DetaiLocFields and LocationFields come from the shared header. ArticleFields also
 * heads the archived articles of archart.mdb, so changing it changes both databases. Field and
 * index names are written exactly as the tables spell them, including nom and Telephon in Client.
 */
#include "schema/sharedtables.h"

// The main database Locati.MDB: rental records, master data and the till.

namespace schema {

namespace {

// The till journal that the till result sums, one row per line: the day and the time are two
// separate date fields, the payment type and the department are kept as 50-character text rather
// than by key, and Rayon with TypeRayon are the pair the department groups are formed on.
constexpr FieldSlot CaisseFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Date", db::dbDate, 8, 0, 0, Fixed},
    {"Heure", db::dbDate, 8, 0, 0, Fixed},
    {"TypePaiement", db::dbText, 50, 0, -1, Variable},
    {"EncaissementTotal", db::dbDouble, 8, 0, 0, Fixed},
    {"Nbrepce", db::dbInteger, 2, 0, 0, Fixed},
    {"Rayon", db::dbText, 50, 0, -1, Variable},
    {"Prixpce", db::dbDouble, 8, 0, 0, Fixed},
    {"rabaisPourcent", db::dbDouble, 8, 0, 0, Fixed},
    {"RabaisFr", db::dbDouble, 8, 0, 0, Fixed},
    {"PrixTotalPce", db::dbDouble, 8, 0, 0, Fixed},
    {"FraisCaisse", db::dbDouble, 8, 0, 0, Fixed},
    {"NumCaisse", db::dbInteger, 2, 0, 0, Fixed},
    {"NumMagasin", db::dbText, 50, 0, -1, Variable},
    {"NumStock", db::dbLong, 4, 0, 0, Fixed},
    {"CleRayon", db::dbInteger, 2, 0, 0, Fixed},
    {"TypeRayon", db::dbInteger, 2, 0, 0, Fixed},
    {"Drapeau", db::dbInteger, 2, 0, 0, Fixed},
    {"NumArtStock", db::dbLong, 4, 0, 0, Fixed},
};

// Keyed by a Counter named Numero, not Cle; it repeats the date, time, payment type and total of a
// sale beside the buyer's address.
constexpr FieldSlot CaisseClientFields[] = {
    {"Numero", db::dbLong, 4, 0, 0, Counter},
    {"Nom", db::dbText, 25, 0, -1, Variable},
    {"Prenom", db::dbText, 25, 0, -1, Variable},
    {"Adresse", db::dbText, 25, 0, -1, Variable},
    {"Npa", db::dbText, 7, 0, -1, Variable},
    {"Localite", db::dbText, 25, 0, -1, Variable},
    {"Telephone", db::dbText, 15, 0, -1, Variable},
    {"Identite", db::dbText, 25, 0, -1, Variable},
    {"Pays", db::dbText, 25, 0, -1, Variable},
    {"Date", db::dbDate, 8, 0, 0, Fixed},
    {"Heure", db::dbDate, 8, 0, 0, Fixed},
    {"TypePaiement", db::dbText, 50, 0, -1, Variable},
    {"EncaissementTotal", db::dbDouble, 8, 0, 0, Fixed},
    {"Titre", db::dbText, 30, 0, -1, Variable},
    {"Adresse2", db::dbText, 50, 0, -1, Variable},
    {"Adresse3", db::dbText, 50, 0, -1, Variable},
    {"NumCarteCredit", db::dbText, 20, 0, -1, Variable},
    {"DateEcheance", db::dbText, 10, 0, -1, Variable},
    {"Rabais", db::dbInteger, 2, 0, 0, Fixed},
};

// Rabais and Escompte are doubles here, while Client and CaisseClient keep Rabais as a 2-byte
// integer.
constexpr FieldSlot CategorieFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},           {"Nom", db::dbText, 30, 0, -1, Variable},
    {"Complement", db::dbText, 80, 0, -1, Variable}, {"Rabais", db::dbDouble, 8, 0, 0, Fixed},
    {"Escompte", db::dbDouble, 8, 0, 0, Fixed},
};

// Four sets of Prenom, Poids and Sem numbered 1 to 4, and a second, billing address in the Fac
// fields; Npa stays 7-character text, as in the other address tables, while FacNpa takes 25.
constexpr FieldSlot ClientFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"nom", db::dbText, 25, 0, -1, Variable},
    {"Prenom", db::dbText, 25, 0, -1, Variable},
    {"Adresse", db::dbText, 25, 0, -1, Variable},
    {"Npa", db::dbText, 7, 0, -1, Variable},
    {"Localite", db::dbText, 25, 0, -1, Variable},
    {"Telephon", db::dbText, 15, 0, -1, Variable},
    {"Identite", db::dbText, 25, 0, -1, Variable},
    {"Pays", db::dbText, 25, 0, -1, Variable},
    {"Prenom1", db::dbText, 25, 0, -1, Variable},
    {"Prenom2", db::dbText, 25, 0, -1, Variable},
    {"Prenom3", db::dbText, 25, 0, -1, Variable},
    {"Prenom4", db::dbText, 25, 0, -1, Variable},
    {"Poids1", db::dbInteger, 2, 0, 0, Fixed},
    {"Poids2", db::dbInteger, 2, 0, 0, Fixed},
    {"Poids3", db::dbInteger, 2, 0, 0, Fixed},
    {"Poids4", db::dbInteger, 2, 0, 0, Fixed},
    {"Sem1", db::dbInteger, 2, 0, 0, Fixed},
    {"Sem2", db::dbInteger, 2, 0, 0, Fixed},
    {"Sem3", db::dbInteger, 2, 0, 0, Fixed},
    {"Sem4", db::dbInteger, 2, 0, 0, Fixed},
    {"Titre", db::dbText, 25, 0, -1, Variable},
    {"Adresse2", db::dbText, 50, 0, -1, Variable},
    {"Adresse3", db::dbText, 50, 0, -1, Variable},
    {"NumCarteCredit", db::dbText, 20, 0, -1, Variable},
    {"DateEcheance", db::dbText, 10, 0, -1, Variable},
    {"Email", db::dbText, 50, 0, -1, Variable},
    {"FacTitre", db::dbText, 25, 0, -1, Variable},
    {"FacNom", db::dbText, 25, 0, -1, Variable},
    {"FacPrenom", db::dbText, 25, 0, -1, Variable},
    {"FacAdresse1", db::dbText, 50, 0, -1, Variable},
    {"FacAdresse2", db::dbText, 50, 0, -1, Variable},
    {"FacAdresse3", db::dbText, 50, 0, -1, Variable},
    {"FacNpa", db::dbText, 25, 0, -1, Variable},
    {"FacLocalite", db::dbText, 25, 0, -1, Variable},
    {"FacPays", db::dbText, 25, 0, -1, Variable},
    {"VIP", db::dbBoolean, 1, 0, 0, Fixed},
    {"Moniteur", db::dbBoolean, 1, 0, 0, Fixed},
    {"Provenance", db::dbText, 50, 0, -1, Variable},
    {"Membre", db::dbBoolean, 1, 0, 0, Fixed},
    {"DateMembre", db::dbDate, 8, 0, 0, Fixed},
    {"DateNaissance", db::dbDate, 8, 0, 0, Fixed},
    {"Benevole", db::dbBoolean, 1, 0, 0, Fixed},
    {"Activites", db::dbText, 50, 0, -1, Variable},
    {"TxtMoniteur", db::dbText, 50, 0, -1, Variable},
    {"Rabais", db::dbInteger, 2, 0, 0, Fixed},
    {"CAClient", db::dbDouble, 8, 0, -1, Fixed},
};

constexpr FieldSlot EmployeFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Nom", db::dbText, 25, 0, -1, Variable},
    {"Prenom", db::dbText, 25, 0, -1, Variable},
};

// No key field, and the only index is on DateFiche, which is a double here while FichesCours
// stores its DateFiche as a date.
constexpr FieldSlot FicheMontageFields[] = {
    {"Prenom", db::dbText, 50, 0, -1, Variable},
    {"Poids", db::dbInteger, 2, 0, 0, Fixed},
    {"Chaussures", db::dbText, 50, 0, -1, Variable},
    {"Niveau", db::dbInteger, 2, 0, 0, Fixed},
    {"DateLivraison", db::dbDate, 8, 0, 0, Fixed},
    {"ImpressionReste", db::dbInteger, 2, 0, 0, Fixed},
    {"DateFiche", db::dbDouble, 8, 0, 0, Fixed},
    {"Taille", db::dbInteger, 2, 0, 0, Fixed},
    {"Age", db::dbInteger, 2, 0, 0, Fixed},
};

// Cle is a plain 2-byte Fixed integer rather than a Counter, as in Tarif.
constexpr FieldSlot HotelFields[] = {
    {"Cle", db::dbInteger, 2, 0, 0, Fixed},         {"Residence", db::dbText, 25, 0, -1, Variable},
    {"Telephone", db::dbText, 15, 0, -1, Variable}, {"Fax", db::dbText, 15, 0, -1, Variable},
    {"Adresse", db::dbText, 25, 0, -1, Variable},   {"Npa", db::dbText, 7, 0, -1, Variable},
    {"Localite", db::dbText, 20, 0, -1, Variable},  {"MontantNull", db::dbBoolean, 1, 0, 0, Fixed},
};

// Caisse keeps a Rayon text and a TypeRayon of its own, so a till row holds the department as it
// was written, whatever later becomes of this table's row.
constexpr FieldSlot RayonFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Rayons", db::dbText, 50, 0, -1, Variable},
    {"MontantDefaut", db::dbDouble, 8, 0, 0, Fixed},
    {"TypeRayon", db::dbInteger, 2, 0, 0, Fixed},
};

// NPA is a 2-byte integer here, while the address tables keep Npa as 7-character text, so matching
// the two needs a conversion.
constexpr FieldSlot TablelocFields[] = {
    {"NPA", db::dbInteger, 2, 0, 0, Fixed},
    {"Localite", db::dbText, 35, 0, -1, Variable},
};

// The columns 1jour to 31jours come first and 0jour only after them, so the 32 day columns are not
// in day order; CategoriePrix is a single character and has its own index.
constexpr FieldSlot TarifFields[] = {
    {"Cle", db::dbInteger, 2, 0, 0, Fixed},
    {"NomCat", db::dbText, 20, 0, -1, Variable},
    {"CategoriePrix", db::dbText, 1, 0, -1, Variable},
    {"1jour", db::dbInteger, 2, 0, 0, Fixed},
    {"2jours", db::dbInteger, 2, 0, 0, Fixed},
    {"3jours", db::dbInteger, 2, 0, 0, Fixed},
    {"4jours", db::dbInteger, 2, 0, 0, Fixed},
    {"5jours", db::dbInteger, 2, 0, 0, Fixed},
    {"6jours", db::dbInteger, 2, 0, 0, Fixed},
    {"7jours", db::dbInteger, 2, 0, 0, Fixed},
    {"8jours", db::dbInteger, 2, 0, 0, Fixed},
    {"9jours", db::dbInteger, 2, 0, 0, Fixed},
    {"10jours", db::dbInteger, 2, 0, 0, Fixed},
    {"11jours", db::dbInteger, 2, 0, 0, Fixed},
    {"12jours", db::dbInteger, 2, 0, 0, Fixed},
    {"13jours", db::dbInteger, 2, 0, 0, Fixed},
    {"14jours", db::dbInteger, 2, 0, 0, Fixed},
    {"15jours", db::dbInteger, 2, 0, 0, Fixed},
    {"16jours", db::dbInteger, 2, 0, 0, Fixed},
    {"17jours", db::dbInteger, 2, 0, 0, Fixed},
    {"18jours", db::dbInteger, 2, 0, 0, Fixed},
    {"19jours", db::dbInteger, 2, 0, 0, Fixed},
    {"20jours", db::dbInteger, 2, 0, 0, Fixed},
    {"21jours", db::dbInteger, 2, 0, 0, Fixed},
    {"22jours", db::dbInteger, 2, 0, 0, Fixed},
    {"23jours", db::dbInteger, 2, 0, 0, Fixed},
    {"24jours", db::dbInteger, 2, 0, 0, Fixed},
    {"25jours", db::dbInteger, 2, 0, 0, Fixed},
    {"26jours", db::dbInteger, 2, 0, 0, Fixed},
    {"27jours", db::dbInteger, 2, 0, 0, Fixed},
    {"28jours", db::dbInteger, 2, 0, 0, Fixed},
    {"29jours", db::dbInteger, 2, 0, 0, Fixed},
    {"30jours", db::dbInteger, 2, 0, 0, Fixed},
    {"31jours", db::dbInteger, 2, 0, 0, Fixed},
    {"0jour", db::dbInteger, 2, 0, 0, Fixed},
    {"MultiCategorie", db::dbText, 150, 0, -1, Variable},
    {"CatAssurance", db::dbInteger, 2, 0, 0, Fixed},
    {"TextCatAssurance", db::dbText, 20, 0, -1, Variable},
};

// Caisse, CaisseClient and HistoEnc store the TypePaiement text itself, 50 characters like this
// column, not this table's Cle.
constexpr FieldSlot TypePaiementFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},      {"TypePaiement", db::dbText, 50, 0, -1, Variable},
    {"Pourcent", db::dbDouble, 8, 0, 0, Fixed}, {"Xcompta", db::dbInteger, 2, 0, 0, Fixed},
    {"Compte", db::dbInteger, 2, 0, 0, Fixed},
};

// Each row pairs a Critere and a Description with a Requete text of up to 250 characters and a
// two-character CatPrix.
constexpr FieldSlot ArticleDisponibleFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},
    {"Critere", db::dbText, 10, 0, -1, Variable},
    {"Description", db::dbText, 50, 0, -1, Variable},
    {"Requete", db::dbText, 250, 0, -1, Variable},
    {"CatPrix", db::dbText, 2, 0, -1, Variable},
    {"Assurance", db::dbBoolean, 1, 0, 0, Fixed},
    {"Controle", db::dbBoolean, 1, 0, 0, Fixed},
};

// No key field; the index below is on ULocation.
constexpr FieldSlot EncaissementLocationFields[] = {
    {"UDateEncaissement", db::dbDate, 8, 0, 0, Fixed},
    {"ULocation", db::dbLong, 4, 0, 0, Fixed},
    {"UEncaissement", db::dbDouble, 8, 0, 0, Fixed},
};

// The course sheets keep level, instructor, language, meeting point and course type as text, not
// as keys into the archart.mdb lists; the widths are 30 except Moniteur's 50, so every name from
// those lists fits, the 25-character ones and the 50-character instructors alike.
constexpr FieldSlot FichesCoursFields[] = {
    {"DateFiche", db::dbDate, 8, 0, 0, Fixed},
    {"Nom", db::dbText, 30, 0, -1, Variable},
    {"Prenom", db::dbText, 30, 0, -1, Variable},
    {"Niveau", db::dbText, 30, 0, -1, Variable},
    {"Moniteur", db::dbText, 50, 0, -1, Variable},
    {"Langues", db::dbText, 30, 0, -1, Variable},
    {"RendezVous", db::dbText, 30, 0, -1, Variable},
    {"TypeCours", db::dbText, 30, 0, -1, Variable},
    {"HeureD", db::dbInteger, 2, 0, 0, Fixed},
    {"HeureF", db::dbInteger, 2, 0, 0, Fixed},
    {"Age", db::dbInteger, 2, 0, 0, Fixed},
    {"Telephone", db::dbText, 25, 0, -1, Variable},
    {"NombrePersonne", db::dbInteger, 2, 0, 0, Fixed},
    {"DateDebut", db::dbDate, 8, 0, 0, Fixed},
    {"DateFin", db::dbDate, 8, 0, 0, Fixed},
    {"TypeCoursPrive", db::dbBoolean, 1, 0, 0, Fixed},
    {"Attribue", db::dbBoolean, 1, 0, 0, Fixed},
    {"Prix", db::dbDouble, 8, 0, -1, Variable},
    {"DejaEncaisse", db::dbDouble, 8, 0, -1, Variable},
    {"Remarques", db::dbMemo, 10, 0, -1, Variable},
};

// No key field: DateFond and NumCaisse are the only columns naming the day and the till of a row.
constexpr FieldSlot FondCaisseFields[] = {
    {"DateFond", db::dbDate, 8, 0, 0, Fixed},
    {"Retire", db::dbDouble, 8, 0, 0, Fixed},
    {"Restant", db::dbDouble, 8, 0, 0, Fixed},
    {"NumCaisse", db::dbInteger, 2, 0, 0, Fixed},
};

// Cle is a Fixed long rather than a Counter; the index below is on NumFiche.
constexpr FieldSlot HistoEncFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Fixed},
    {"Date", db::dbDate, 8, 0, 0, Fixed},
    {"TypePaiement", db::dbText, 50, 0, -1, Variable},
    {"Montant", db::dbDouble, 8, 0, 0, Fixed},
    {"Qui", db::dbText, 50, 0, -1, Variable},
    {"NumFiche", db::dbLong, 4, 0, 0, Fixed},
};

// The units of committed till sales not yet in the stock program's sold-units file of their
// day: the shop, article and size of the unit, and the file's last record number before it was
// written, kept before the writing begins.
constexpr FieldSlot VenteStockAttenteFields[] = {
    {"Cle", db::dbLong, 4, 0, 0, Counter},      {"Jour", db::dbText, 10, 0, -1, Variable},
    {"Magasin", db::dbInteger, 2, 0, 0, Fixed}, {"Article", db::dbLong, 4, 0, 0, Fixed},
    {"Taille", db::dbLong, 4, 0, 0, Fixed},     {"Avant", db::dbLong, 4, 0, 0, Fixed},
};

// Article, DetaiLoc and Location take the shared field lists; every other slot uses a list defined
// above, and the slot numbers follow array order.
constexpr TableSlot Tables[] = {
    {0, "Article", ArticleFields},
    {1, "Caisse", CaisseFields},
    {2, "CaisseClient", CaisseClientFields},
    {3, "Categorie", CategorieFields},
    {4, "Client", ClientFields},
    {5, "DetaiLoc", DetaiLocFields},
    {6, "Employe", EmployeFields},
    {7, "FicheMontage", FicheMontageFields},
    {8, "Hotel", HotelFields},
    {9, "Location", LocationFields},
    {10, "Rayon", RayonFields},
    {11, "Tableloc", TablelocFields},
    {12, "Tarif", TarifFields},
    {13, "TypePaiement", TypePaiementFields},
    {14, "ArticleDisponible", ArticleDisponibleFields},
    {15, "EncaissementLocation", EncaissementLocationFields},
    {16, "FichesCours", FichesCoursFields},
    {17, "FondCaisse", FondCaisseFields},
    {18, "HistoEnc", HistoEncFields},
    {19, "VenteStockAttente", VenteStockAttenteFields},
};

// The look-ups of the rental lines, the lists and the searches.
constexpr IndexDef Indexes[] = {
    {"DetaiLoc", {"CleLoc"}},
    {"DetaiLoc", {"Article"}},
    {"DetaiLoc", {"DateFiche"}},
    {"Article", {"NumArticle"}},
    {"Client", {"nom", "Prenom"}},
    {"Client", {"Npa"}},
    {"Location", {"Nom"}},
    {"Location", {"DateD"}},
    {"Tarif", {"CategoriePrix"}},
    {"Caisse", {"Date"}},
    {"HistoEnc", {"NumFiche"}},
    {"EncaissementLocation", {"ULocation"}},
    {"FicheMontage", {"DateFiche"}},
    {"FichesCours", {"DateFiche"}},
    {"Tableloc", {"NPA"}},
    // The rental lists: each list's filter, then its order, so that the index gives the rows
    // in order and only the rows shown are read.
    {"Location", {"TypeLoc", "ZappingFlag", "Nom", "Prenom"}},
    {"Location", {"TypeLoc", "ZappingFlag", "EtatLoc", "Nom", "Prenom"}},
    {"Location", {"TypeLoc", "EtatLoc", "Nom", "Prenom"}},
    {"Location", {"TypeLoc", "Nom", "Prenom"}},
    {"Location", {"TypeLoc", "DateD"}},
};

// The index list holds twenty entries on eleven tables, seven of them on Location; each entry
// names its columns with the table's own spelling, as Client's nom shows.
constexpr SchemaList List{.tables = Tables,
                          .lastTableSlot = 22,
                          .zeroLength = ZeroLengthStep::Silent,
                          .indexes = Indexes};

} // namespace

// Returns the same static SchemaList on every call, valid for the whole run.
const SchemaList& mainList() {
    return List;
}

} // namespace schema
