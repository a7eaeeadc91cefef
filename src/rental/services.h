#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class Location;

// The work of the rental record window that is built apart from it: loading and saving a
// record, pricing and totals, the article look-up, the prints and the lists of the header. Each
// slot is filled once by the code that does that work; while a slot is empty the window's step
// or key that needs it does nothing, so the window runs before every piece of it is there.
struct LocationServices {
    // Loading (in the window's Load): the lists of the header (countries, client categories
    // with their discounts, employees and sellers), the record GlbCleLocation with its lines
    // and totals, and the first names of the client block.
    std::function<void(Location&)> ChargeListes;
    std::function<void(Location&)> ChargeFiche;
    std::function<void(Location&)> ChargePrenoms;

    // Saving: a new record, an existing one. The argument 0 lets the save close the window,
    // 10 keeps it open after an information message.
    std::function<void(Location&, qint16 fermeture)> EnregistreFiche;
    std::function<void(Location&, qint16 fermeture)> MetAJourFiche;

    // Pricing and totals of the lines.
    std::function<void(Location&)> CalculeTotauxFiche;
    std::function<QString(Location&, QString& categorie, qint16& jours, qint16& joursAvant)>
        PrixTarif;
    std::function<void(Location&, QString& categorie, qint16& jours, qint16& joursAvant)>
        PrixAssuranceCategorie;
    std::function<QString(Location&, QString& article)> PrixSaison;

    // The article look-up of the current line (multi 1: the tariff's other price categories
    // are offered), and the articles of a rental card typed as "WX...".
    std::function<void(Location&, QString& article, qint16& multi)> SaisieArticle;
    std::function<void(Location&, const QString& carte)> ListeCartes;

    // Prints and the other buttons of the side.
    std::function<void(Location&)> ImprimeFiche;
    std::function<void(Location&)> ImprimeFicheMontage;
    std::function<void(Location&)> ImprimeFicheCours;
    std::function<void(Location&)> HistoriqueEncaissements;
    std::function<void(Location&)> ImportBarMan;
};

// The one set of the window's services.
LocationServices& locationServices();
