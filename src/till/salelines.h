#pragma once

#include "common/saleline.h"

// The till's line texts are shared with the other parts that write lines of its format.
namespace till {

using common::AligneDroite;
using common::ColonneRabais;
using common::refusColonnes;
using common::SaisieLigne;
using common::TextesLigne;
using common::textesLigne;
using common::valeurChamp;

} // namespace till
