#pragma once

#include "platform/basic/serialdate.h"
#include "platform/ui/flexgrid.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>

#include <vector>

// What a list window shows under its headers, for a row whose fields hold values of their own
// (see rangeeDistincte).
namespace testsupport {

enum class Forme {
    Texte,   // the value as text ("12")
    Montant, // with two decimals ("12.00")
    Jour,    // a date as "dd.mm.yyyy"
    Serie,   // a date as its serial day number ("43841")
};

// A column: its place, its header text and the field it shows, in that form or as `vu` says.
struct ColonneVue {
    int col;
    const char* entete;
    const char* champ;
    Forme forme = Forme::Texte;
    const char* vu = nullptr;
};

inline QString texteVu(const QVariant& valeur, Forme forme) {
    switch (forme) {
    case Forme::Texte:
        break;
    case Forme::Montant:
        return QString::number(valeur.toDouble(), 'f', 2);
    case Forme::Jour:
        return valeur.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    case Forme::Serie:
        return QString::number(basic::toSerial(valeur.toDateTime()), 'f',
                               QLocale::FloatingPointShortest);
    }
    return valeur.toString();
}

// A field's value, its name in any letter case.
inline QVariant valeurChamp(const QVariantMap& valeurs, const char* champ) {
    for (auto v = valeurs.cbegin(); v != valeurs.cend(); ++v)
        if (v.key().compare(QLatin1String(champ), Qt::CaseInsensitive) == 0) return v.value();
    return {};
}

// Each column's header, and its field's text in the row whose first column shows the first
// column's field.
inline void verifieColonnes(const ui::FlexGrid& grille, const QVariantMap& valeurs,
                            const std::vector<ColonneVue>& colonnes) {
    const ColonneVue& cle = colonnes.front();
    const QString texteCle = texteVu(valeurChamp(valeurs, cle.champ), cle.forme);
    int ligne = 1;
    while (ligne < grille.Rows() && grille.TextMatrix(ligne, cle.col) != texteCle)
        ++ligne;
    ASSERT_LT(ligne, grille.Rows()) << "no row of key " << texteCle.toStdString();
    for (const ColonneVue& colonne : colonnes) {
        EXPECT_EQ(grille.TextMatrix(0, colonne.col).toStdString(), colonne.entete)
            << "column " << colonne.col;
        EXPECT_EQ(grille.TextMatrix(ligne, colonne.col),
                  colonne.vu ? QString::fromUtf8(colonne.vu)
                             : texteVu(valeurChamp(valeurs, colonne.champ), colonne.forme))
            << colonne.champ;
    }
}

} // namespace testsupport
