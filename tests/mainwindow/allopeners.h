/*
 * Lists every opener member of Openers as pointers to members so a test can set them all at once.
 * AllThere uses the lists to give each opener a do-nothing body for as long as it lives, then
 * clears them all. The plain openers take no arguments, the two line openers take and return a
 * record's lines, and FormPassword returns the typed text. The static_assert ties the three groups
 * to the struct's size, so an opener added to Openers but not listed stops the build.
 */
#pragma once

#include "common/openers.h"

#include <array>

namespace mainwindowtest {

// Every opener of the program.
inline constexpr std::array AllOpeners{&Openers::locationSS,
                                       &Openers::statistiques,
                                       &Openers::Liste,
                                       &Openers::Rayons,
                                       &Openers::LstCredit,
                                       &Openers::MailingCA,
                                       &Openers::ArticleSS,
                                       &Openers::ClientSS,
                                       &Openers::HotelSS,
                                       &Openers::CategorieSS,
                                       &Openers::TarifSS,
                                       &Openers::EmployeSS,
                                       &Openers::Caisse,
                                       &Openers::ListePrereservation,
                                       &Openers::FicheMontage,
                                       &Openers::MiseEnlocation,
                                       &Openers::ModeleChange,
                                       &Openers::VenteMatos,
                                       &Openers::FormInvArtLoc,
                                       &Openers::SelectArchive,
                                       &Openers::ArticleDisponible,
                                       &Openers::Occasion,
                                       &Openers::FicheCoursSS,
                                       &Openers::FondCaisseSS,
                                       &Openers::ConfigLoc,
                                       &Openers::ConfImp,
                                       &Openers::ImpressionFacture,
                                       &Openers::Facturation,
                                       &Openers::APROPOS,
                                       &Openers::Location,
                                       &Openers::FicheCours,
                                       &Openers::ArticleED,
                                       &Openers::LocClient,
                                       &Openers::LocHotel,
                                       &Openers::ArticleRE,
                                       &Openers::RECHLOC,
                                       &Openers::MNUARCHIVAGE,
                                       &Openers::MnuDernierTicket,
                                       &Openers::MnuTotalCaisse,
                                       &Openers::MnuResultat,
                                       &Openers::MnuResultarperiode,
                                       &Openers::MnuResPerProg,
                                       &Openers::MnuRecord,
                                       &Openers::MenuEssai,
                                       &Openers::MnuArtJourEnloc,
                                       &Openers::ExportCredit,
                                       &Openers::ListeAdLocVente,
                                       &Openers::ImportClient,
                                       &Openers::MNUARTICLENONRENDU,
                                       &Openers::MnListCartLoc,
                                       &Openers::MNULOCNONPAYE,
                                       &Openers::MnuListeFacLoc,
                                       &Openers::MnuFactuFicheCredit};

// The dialogs of a rental line, which take the record's lines and hand them back.
inline constexpr std::array LineOpeners{&Openers::Zapping, &Openers::Confirmation};

// The password prompt, which answers with the typed text, is apart.
static_assert(sizeof(Openers) == AllOpeners.size() * sizeof(Openers::Open) +
                                     LineOpeners.size() * sizeof(Openers::OpenLines) +
                                     sizeof(Openers::FormPassword),
              "an opener is missing from AllOpeners");

// While it lives, every other part of the program is there: each opener does nothing.
class AllThere {
public:
    // Writes through openers(), the one Openers shared by the tests and the main window, so these
    // bodies are what any command reaches until the destructor runs.
    AllThere() {
        for (auto opener : AllOpeners)
            openers().*opener = [] {};
        // A line opener answers with an empty optional, handing no lines back to its caller.
        for (auto opener : LineOpeners)
            openers().*opener = [](const common::ligne::LignesFiche&) {
                return std::optional<common::ligne::LignesFiche>();
            };
        // The password prompt likewise answers with no text.
        openers().FormPassword = [] { return std::optional<QString>(); };
    }
    // Assigning a value-initialised Openers clears every opener, so the next test starts with none
    // set.
    ~AllThere() { openers() = {}; }
    // Not copyable, because a copy's destructor would clear the shared openers while the original
    // still lives.
    AllThere(const AllThere&) = delete;
    AllThere& operator=(const AllThere&) = delete;
};

} // namespace mainwindowtest
