/*
 * Fixed lists that the shop generator draws from. Their positions act as keys elsewhere: a record
 * keeps the index of its hotel, staff member, client category and payment type, a stock good keeps
 * its department's index, and article i takes FleetMix[i % 10]. Reordering or inserting entries
 * therefore changes what the generated rows refer to, and it changes the draws made for a given
 * seed. FleetTypes must follow the order of Type.
 */
#pragma once

// The fixed lists of the generated shops: tariffs, hotels, staff, client categories, payment
// types, departments, places, names and the fleet's models.

#include <span>
#include <utility>

namespace shop::catalogue {

// Master data ------------------------------------------------------------------------------

struct Category {
    // The tariff letter that records and articles use to refer to a tariff; the price lookup falls
    // back to the first entry for an unknown letter.
    const char* letter;
    const char* name;
    int oneDay;            // price of one day; the others follow from it
    const char* insurance; // letter of the insurance tariff, "" for none
    // True only for the insurance tariffs themselves, which are written as CatAssurance 1.
    bool insuranceRow;
};

// Each insurance letter used here names one of the two insurance rows at the end, so the insurance
// price lookup finds a real tariff.
constexpr Category Categories[] = {
    {"A", "Ski adulte", 38, "X", false}, {"B", "Ski junior", 26, "X", false},
    {"C", "Ski enfant", 18, "X", false}, {"D", "Snowboard", 36, "X", false},
    {"E", "Chaussures", 16, "Y", false}, {"F", "Bâtons", 5, "", false},
    {"G", "Casque", 8, "", false},       {"T", "Ski test", 55, "X", false},
    {"X", "Assurance ski", 4, "", true}, {"Y", "Assurance chaussures", 2, "", true},
};

struct Hotel {
    const char* residence;
    const char* telephone;
    const char* address;
    const char* npa;
    const char* locality;
    // A free hotel's guests get lines of amount 0, and their record has MontantNull set.
    bool free;
};

constexpr Hotel Hotels[] = {
    {"Hôtel Bellevue", "027 288 11 22", "Route de Siviez 4", "1997", "Haute-Nendaz", false},
    {"Chalet les Sapins", "027 288 31 40", "Chemin des Mayens 12", "1997", "Haute-Nendaz", false},
    {"Hôtel du Glacier", "027 771 52 10", "Place Centrale 2", "1936", "Verbier", false},
    {"Résidence Mont-Fort", "027 771 60 60", "Route des Vernes 8", "1936", "Verbier", false},
    {"Hôtel Alpina", "027 481 20 30", "Rue du Prado 5", "3963", "Crans-Montana", false},
    // The shop's partner: its guests rent for free.
    {"Chalet Edelweiss", "027 288 70 70", "Chemin du Bisse 3", "1997", "Haute-Nendaz", true},
};

// Surname, then first name. A record's Employe is the position here plus 1, and the cash-in
// history writes the first name before the surname.
constexpr std::pair<const char*, const char*> Staff[] = {
    {"Bonvin", "Luc"}, {"Fournier", "Anne"},    {"Rey", "Marc"},
    {"Praz", "Julie"}, {"Carron", "Sébastien"}, {"Mayor", "Nadia"},
};

struct ClientCategory {
    const char* name;
    const char* complement;
    // A percentage taken off a record's summed lines when the record is settled.
    int discount;
};

// The first entry, with no discount, is forced for three records in four, and the remaining
// records draw any entry, this one included.
constexpr ClientCategory ClientCategories[] = {
    {"Normal", "", 0},
    {"Famille", "Trois articles et plus", 5},
    {"Ecole de ski", "Moniteurs et élèves", 10},
    {"Club", "Ski-club local", 15},
};

// The number is a card surcharge in percent, added as a fee to a till sale. The first entry is
// forced for 60% of records and sales, and the rest draw any entry.
constexpr std::pair<const char*, double> PaymentTypes[] = {
    {"Paiement comptant", 0}, {"Carte de crédit", 3.5}, {"Carte de débit", 0},
    {"Facturation", 0},       {"Chèques", 0},
};

struct Department {
    const char* name;
    double defaultAmount;
    int type; // department type number (position in TypeArticle)
};

// The position plus 1 is a till row's CleRayon, and stock goods refer to these entries by
// position.
constexpr Department Departments[] = {
    {"Ventes ski", 0, 1},
    {"Textile", 0, 2},
    {"Atelier ski", 35, 3},
    {"Retouches", 15, 4},
    {"Locations journalières", 0, 5},
    {"Locations saisonnières", 0, 6},
    {"Accessoires ski", 0, 7},
    {"Accessoires textile", 0, 8},
};

// Goods of the shop's stock that clients take on credit or on approval: the department (its
// position in Departments), the text and the unit price.
struct StockGood {
    // An index into Departments, so 0 to 7 with the list as it stands.
    int department;
    const char* text;
    double price;
};

constexpr StockGood StockGoods[] = {
    {0, "Atomic Redster", 549}, {0, "Rossignol Hero", 489}, {6, "Leki Detect S", 89},
    {6, "Uvex Wanted", 129},    {1, "Veste Descente", 390}, {1, "Pantalon Mammut", 220},
    {7, "Gants Reusch", 69},    {7, "Bonnet Eisbär", 35},
};

struct Place {
    const char* npa;
    const char* locality;
    const char* country;
    const char* phone; // prefix
};

// Only entries whose country is "Suisse" go into the locality table, with the NPA as a number. A
// client draws any entry, which gives the address, the country and the telephone prefix.
constexpr Place Places[] = {
    {"1950", "Sion", "Suisse", "027"},
    {"1997", "Haute-Nendaz", "Suisse", "027"},
    {"1936", "Verbier", "Suisse", "027"},
    {"3963", "Crans-Montana", "Suisse", "027"},
    {"1920", "Martigny", "Suisse", "027"},
    {"1003", "Lausanne", "Suisse", "021"},
    {"1201", "Genève", "Suisse", "022"},
    {"3011", "Bern", "Suisse", "031"},
    {"8001", "Zürich", "Suisse", "044"},
    {"4051", "Basel", "Suisse", "061"},
    {"74400", "Chamonix", "France", "+33 4"},
    {"69002", "Lyon", "France", "+33 4"},
    {"75008", "Paris", "France", "+33 1"},
    {"80331", "München", "Allemagne", "+49 89"},
    {"70173", "Stuttgart", "Allemagne", "+49 711"},
    {"1000", "Bruxelles", "Belgique", "+32 2"},
    {"1012", "Amsterdam", "Pays-Bas", "+31 20"},
    {"20121", "Milano", "Italie", "+39 02"},
    {"SW1A", "London", "Angleterre", "+44 20"},
};

// Surnames are drawn uniformly and repeat, so a surname alone does not identify a client.
constexpr const char* Surnames[] = {
    "Antille", "Bagnoud",    "Bender",   "Bonvin",  "Carron",    "Clivaz",     "Crettaz",
    "Dubuis",  "Favre",      "Fournier", "Gillioz", "Mayor",     "Métrailler", "Michellod",
    "Moret",   "Pitteloud",  "Praz",     "Rey",     "Roh",       "Salamin",    "Savioz",
    "Theytaz", "Vouillamoz", "Zufferey", "Müller",  "Schmid",    "Meier",      "Keller",
    "Dupont",  "Martin",     "Bernard",  "Lefèvre", "Rossi",     "Bianchi",    "Smith",
    "Jones",   "de Vries",   "Jansen",   "Peeters", "Schneider", "Fischer",    "Weber",
};

// A client's partner takes a first name from the list of the other title, and children take theirs
// from ChildFirstNames.
constexpr const char* MenFirstNames[] = {"Jean",   "Pierre", "Marc",   "Luc",    "Nicolas",
                                         "Thomas", "Hans",   "Peter",  "Lukas",  "Paolo",
                                         "James",  "Daan",   "Julien", "Mathieu"};
constexpr const char* WomenFirstNames[] = {"Marie", "Anne",  "Sophie", "Julie",  "Claire",
                                           "Laura", "Anna",  "Petra",  "Giulia", "Emma",
                                           "Lotte", "Chloé", "Léa",    "Nadia"};
constexpr const char* ChildFirstNames[] = {"Léo",  "Noah", "Mia",  "Lina", "Louis", "Zoé",
                                           "Hugo", "Emil", "Nina", "Tim",  "Elias", "Lou"};

constexpr const char* Streets[] = {"Rue du Rhône",      "Route de Sion", "Avenue de la Gare",
                                   "Chemin des Vignes", "Rue Centrale",  "Bahnhofstrasse",
                                   "Rue de Lyon",       "Dorfstrasse",   "Via Roma",
                                   "High Street",       "Kerkstraat",    "Rue des Alpes"};

// Articles -----------------------------------------------------------------------------------

struct Model {
    const char* brand;
    const char* model;
};

constexpr Model SkiModels[] = {
    {"Atomic", "Redster"}, {"Blizzard", "Brahma"}, {"Fischer", "RC4"},   {"Head", "Supershape"},
    {"Rossignol", "Hero"}, {"Salomon", "S/Max"},   {"Stöckli", "Laser"}, {"Völkl", "Deacon"},
};
constexpr Model BoardModels[] = {{"Burton", "Custom"},
                                 {"Nidecker", "Sensor"},
                                 {"Salomon", "Assassin"},
                                 {"Rossignol", "Journey"}};
constexpr Model BootModels[] = {
    {"Lange", "RX 110"}, {"Nordica", "Speedmachine"}, {"Salomon", "S/Pro"}, {"Atomic", "Hawx"}};
constexpr Model PoleModels[] = {{"Leki", "Detect S"}, {"Komperdell", "Rebel"}};
constexpr Model HelmetModels[] = {{"Uvex", "Wanted"}, {"POC", "Obex"}, {"Giro", "Ledge"}};

// Only ski articles get a binding, together with a fixed binding sale price of 190.
constexpr const char* Bindings[] = {"Marker Griffon", "Look SPX 12", "Tyrolia Attack",
                                    "Salomon Strive"};
// The ski school's reference lists and instructors, and its course remarks.
constexpr const char* CourseTypes[] = {"Ski alpin", "Snowboard", "Ski de fond", "Télémark"};
constexpr const char* CourseLanguages[] = {"Français", "Deutsch", "English", "Italiano"};
constexpr const char* CourseLevels[] = {"Débutant", "Moyen", "Avancé", "Expert"};
constexpr const char* MeetingPoints[] = {"Télésiège", "Village", "Jardin des neiges"};
// Course sheets walk these lists by the record's number rather than by a random draw.
constexpr const char* Instructors[] = {"Moniteur 1", "Moniteur 2"};

// One is drawn for each article's colour.
constexpr const char* Colours[] = {"Rouge", "Noir", "Blanc", "Bleu", "Vert", "Jaune"};

// FleetTypes is indexed by int(Type), so this order must match its rows.
enum class Type { Ski, Board, Boots, Poles, Helmet };

// Each type of the fleet, in the order of Type: its models, its sizes (the smallest, the step,
// how many), price category, sale value and season rental price. Skis below 150 are junior
// and child skis, of their own categories and prices.
struct FleetType {
    const char* text;
    std::span<const Model> models;
    // Sizes are smallest + step × k for k from 0 to sizes − 1: skis run from 100 to 190 by 5, and
    // boots from 30 to 47.
    int smallest;
    int step;
    int sizes;
    // A letter in Categories. Skis below 150 are moved to B or C, and one adult ski in ten becomes
    // T.
    const char* category;
    // Written as ValVente and PrixVenteSki, with 55% of it as ValAchat: a ski at 690 is bought at
    // 379.5.
    int sale;
    // A season record's line amount in francs, whatever the line's number of days.
    int seasonPrice;
};

// Indexed by int(Type), so the rows follow the enum's order.
constexpr FleetType FleetTypes[] = {
    {"SKI", SkiModels, 100, 5, 19, "A", 690, 240},
    {"SNOWBOARD", BoardModels, 130, 5, 8, "D", 590, 220},
    {"CHAUSSURES", BootModels, 30, 1, 18, "E", 420, 110},
    {"BATONS", PoleModels, 90, 5, 10, "F", 59, 25},
    {"CASQUE", HelmetModels, 50, 1, 13, "G", 149, 40},
};

// The fleet's mix, by position: four skis, three pairs of boots, a snowboard, poles, a helmet
// in every ten articles.
constexpr Type FleetMix[] = {Type::Ski, Type::Boots, Type::Ski,   Type::Boots,  Type::Board,
                             Type::Ski, Type::Boots, Type::Poles, Type::Helmet, Type::Ski};

} // namespace shop::catalogue
