/*
 * Lists every Open member of Targets, the main window's command targets, so a test can reach each
 * one through a pointer to member. AllThere fills each target with a do-nothing body for its
 * lifetime and empties them all again afterwards. The array's length of 41 is spelt in its type,
 * and the static_assert checks that Targets is exactly 41 Open members in size.
 */
#pragma once

#include "mainwindow/targets.h"

#include <array>

namespace mainwindowtest {

// Every target of the main window's commands.
inline constexpr std::array<Targets::Open Targets::*, 41> AllTargets{&Targets::locationSS,
                                                                     &Targets::statistiques,
                                                                     &Targets::Liste,
                                                                     &Targets::Rayons,
                                                                     &Targets::LstCredit,
                                                                     &Targets::MailingCA,
                                                                     &Targets::ArticleSS,
                                                                     &Targets::ClientSS,
                                                                     &Targets::HotelSS,
                                                                     &Targets::CategorieSS,
                                                                     &Targets::TarifSS,
                                                                     &Targets::EmployeSS,
                                                                     &Targets::Caisse,
                                                                     &Targets::ListePrereservation,
                                                                     &Targets::FicheMontage,
                                                                     &Targets::MiseEnlocation,
                                                                     &Targets::ModeleChange,
                                                                     &Targets::VenteMatos,
                                                                     &Targets::FormInvArtLoc,
                                                                     &Targets::SelectArchive,
                                                                     &Targets::ArticleDisponible,
                                                                     &Targets::Occasion,
                                                                     &Targets::FicheCoursSS,
                                                                     &Targets::FondCaisseSS,
                                                                     &Targets::ConfigLoc,
                                                                     &Targets::ConfImp,
                                                                     &Targets::ImpressionFacture,
                                                                     &Targets::MNUARCHIVAGE,
                                                                     &Targets::MnuDernierTicket,
                                                                     &Targets::MnuTotalCaisse,
                                                                     &Targets::MnuResultat,
                                                                     &Targets::MnuResultarperiode,
                                                                     &Targets::MnuResPerProg,
                                                                     &Targets::MnuRecord,
                                                                     &Targets::MenuEssai,
                                                                     &Targets::MnuArtJourEnloc,
                                                                     &Targets::ExportCredit,
                                                                     &Targets::ListeAdLocVente,
                                                                     &Targets::ImportClient,
                                                                     &Targets::MNUARTICLENONRENDU,
                                                                     &Targets::MnListCartLoc};

// A new member grows sizeof(Targets), so the build fails until that member is listed and the 41 is
// raised with it.
static_assert(sizeof(Targets) == AllTargets.size() * sizeof(Targets::Open),
              "a target is missing from AllTargets");

// While it lives, every other part of the program is there: each target does nothing.
class AllThere {
public:
    // targets() gives the one shared Targets, so every command the main window runs while this
    // lives reaches an empty body.
    AllThere() {
        for (auto target : AllTargets)
            targets().*target = [] {};
    }
    // Resetting to a value-initialised Targets leaves no target set once this goes out of scope.
    ~AllThere() { targets() = {}; }
    // Not copyable, because a copy's destructor would empty the shared targets under the original.
    AllThere(const AllThere&) = delete;
    AllThere& operator=(const AllThere&) = delete;
};

} // namespace mainwindowtest
