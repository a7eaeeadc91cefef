#include "common/releasevalue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace common {

namespace {

// Inclusive upper bounds; the position of the first bound not below the value is its code.
constexpr std::array<int, 13> BornesPoids{13, 17, 21, 25, 30, 35, 41, 48, 57, 66, 78, 94, 294};
constexpr std::array<int, 6> BornesTaille{148, 157, 166, 178, 194, 300};
constexpr int PremierCodeTaille = 7;
constexpr std::array<int, 5> BornesSemelle{250, 270, 290, 310, 330};

// Rows "A" to "O" by sole band; 0 where the chart has no value.
constexpr double Tableau[15][6] = {
    {0.75, 0.75, 0, 0, 0, 0},         // A
    {1, 1, 0.75, 0, 0, 0},            // B
    {1.5, 1.25, 1, 0, 0, 0},          // C
    {1.75, 1.5, 1.5, 1.25, 0, 0},     // D
    {2.25, 2, 1.75, 1.5, 1.5, 0},     // E
    {2.75, 2.5, 2.25, 2, 1.75, 1.75}, // F
    {3.5, 3, 2.75, 2.5, 2.25, 2},     // G
    {0, 3.5, 3, 3, 2.75, 2.5},        // H
    {0, 4.5, 4, 3.5, 3.5, 3},         // I
    {0, 4.5, 4, 3.5, 3.5, 3},         // J
    {0, 6.5, 6, 5.5, 5, 4.5},         // K
    {0, 7.5, 7, 6.5, 6, 5.5},         // L
    {0, 0, 8.5, 8, 7, 6.5},           // M
    {0, 0, 10, 9.5, 8.5, 8},          // N
    {0, 0, 11.5, 11, 10, 9.5},        // O
};

// The band of the value: the number of bounds it lies above.
template <std::size_t N> int bande(const std::array<int, N>& bornes, int valeur) {
    return int(std::lower_bound(bornes.begin(), bornes.end(), valeur) - bornes.begin());
}

} // namespace

qint16 CodeSkieur(qint16 poids, qint16 taille, qint16 age) {
    const int bandePoids = bande(BornesPoids, poids);
    const int bandeTaille = bande(BornesTaille, taille);
    const int codePoids = bandePoids < int(BornesPoids.size()) ? bandePoids : 0;
    const int codeTaille =
        bandeTaille < int(BornesTaille.size()) ? PremierCodeTaille + bandeTaille : 0;
    int code = std::min(codePoids, codeTaille);
    if (code > 1 && age > 50) --code;
    return qint16(code);
}

double CalculValeurZ(qint16 poids, qint16 taille, qint16 semelle, qint16 niveau, qint16 age) {
    if (niveau < 0 || niveau > 2) return 0;
    const int rang = CodeSkieur(poids, taille, age) + niveau;
    return Tableau[rang][bande(BornesSemelle, semelle)];
}

} // namespace common
