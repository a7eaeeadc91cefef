#pragma once

class Location;

// The pick lists of the rental window's header, filled once when the window opens from the
// reference data of the main database and the program folder, and the employee of a loaded
// record.
namespace rental {

// Combo2 the client categories in the table's order, Combo3 and Combo4 beside them their
// discount and cash discount (signed number texts), so that entry i of each is one category.
void ChargeCategories(Location& fenetre);
// ComboEmploye "(Aucun) \0" then "Nom Prenom \Cle" per staff row; ComboVendeur "Nom Prenom" per
// staff row, so that seller i is employee entry i + 1.
void ChargeEmployes(Location& fenetre);
// Combo1 the items of pays.dat, text2 those of prenom.dat (program folder). A missing file is
// said in a message and leaves its list empty: the window opens without it.
void ChargePays(Location& fenetre);
void ChargePrenoms(Location& fenetre);
// The three lists of the window's Load, before the record: countries, categories, employees.
void ChargeListes(Location& fenetre);

// ComboEmploye's text for the employee GlbCleEmploye: "Prenom   Nom \Cle"; a key without row
// leaves the text as it is.
void AfficheEmploye(Location& fenetre);

} // namespace rental
