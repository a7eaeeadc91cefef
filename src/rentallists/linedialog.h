#pragma once

#include "common/rentalline.h"
#include "platform/ui/form.h"

#include <functional>
#include <optional>

namespace rentallists {

// Where a dialog of a rental line hands the lines the clerk confirmed.
using ConfirmeLignes = std::function<void(const common::ligne::LignesFiche&)>;

// Shows the dialog D of the rental window's current line modally on the record's lines:
// D::prends fills it from them; the lines come back when the clerk confirms, nothing otherwise.
template <class D>
std::optional<common::ligne::LignesFiche> ouvreSurLignes(const common::ligne::LignesFiche& fiche) {
    if (fiche.ligne < 0 || fiche.ligne >= fiche.lignes.size()) return std::nullopt;
    std::optional<common::ligne::LignesFiche> confirmee;
    D& dialogue = ui::form<D>();
    dialogue.prends(fiche, [&confirmee](const common::ligne::LignesFiche& f) { confirmee = f; });
    dialogue.Show(ui::vbModal);
    return confirmee;
}

} // namespace rentallists
