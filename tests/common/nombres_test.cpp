// The readings of a typed number, side by side on the same texts.
#include "common/nombres.h"
#include "platform/basic/conversion.h"

#include <gtest/gtest.h>

#include <optional>

namespace VELLORA_TEST_FILE {

TEST(Nombres, EachReadingOfTheSameTexts) {
    constexpr auto rien = std::nullopt;
    const struct {
        const char* texte;
        double val;                    // blanks anywhere, an exponent
        double debut;                  // the leading number
        std::optional<double> saisi;   // typed in full
        double groupes;                // thousands groups read through
        std::optional<double> montant; // typed in full, groups allowed
    } cas[] = {
        {"12 kg", 12, 12, rien, 12, rien},
        {"1o", 1, 1, rien, 1, rien},
        {"1d5", 100000, 1, rien, 1, rien},
        {"1e308", 1e308, 1, rien, 1, rien},
        {" .5", 0.5, 0.5, 0.5, 0.5, 0.5},
        {"-3", -3, -3, -3, -3, -3},
        {"1,234.50", 1, 1, rien, 1234.5, 1234.5},
        {"", 0, 0, rien, 0, rien},
        {"1 2", 12, 1, rien, 1, rien},
        {"12,50", 12, 12, rien, 12, rien},
        {"1234,567", 1234, 1234, rien, 1234, rien},
        {"-1,000,000", -1, -1, rien, -1e6, -1e6},
    };
    for (const auto& c : cas) {
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(basic::Val(texte), c.val) << c.texte;
        EXPECT_EQ(common::valeurTexte(texte), c.debut) << c.texte;
        EXPECT_EQ(common::nombreSaisi(texte), c.saisi) << c.texte;
        EXPECT_EQ(common::valeurChamp(texte), c.groupes) << c.texte;
        EXPECT_EQ(common::montantSaisi(texte), c.montant) << c.texte;
    }
}

} // namespace VELLORA_TEST_FILE
