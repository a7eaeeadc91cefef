#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace db {
class Database;
} // namespace db

namespace ui {
class ComboBox;
class ItemList;
} // namespace ui

// The pick lists of the article windows: the reference list files of the program folder and the
// models of a brand.
namespace masterdata {

// The items of a reference list file of the program folder ("type.dat", "marques.dat"), in file
// order, read item by item; none when the file is missing. Another failure to read it is shown,
// and the window serves without its list.
QStringList listeFichier(const QString& fichier);

// Adds each item of the file to each list.
void rempliListes(const QString& fichier, std::initializer_list<ui::ItemList*> listes);

// The distinct models of the articles of a brand in `base`, in the order of their names; a model
// differing from another only in letter case counts as another one. None for an empty brand.
QStringList modelesDeMarque(db::Database& base, const QString& marque);

// The models of the brand in the main database as the combo box's list; its text stays as typed.
void rempliModeles(ui::ComboBox& modele, const QString& marque);

} // namespace masterdata
