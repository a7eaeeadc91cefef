#include "common/releasevalue.h"

#include <gtest/gtest.h>

namespace VELLORA_TEST_FILE {

using common::CalculValeurZ;
using common::CodeSkieur;

// The shop's release chart as printed for the technicians: rows "A" to "O", sole bands up to
// 250, 251-270, 271-290, 291-310, 311-330 and above 330 mm; "-" is 0.
constexpr double Chart[15][6] = {
    {0.75, 0.75, 0, 0, 0, 0},     {1, 1, 0.75, 0, 0, 0},        {1.5, 1.25, 1, 0, 0, 0},
    {1.75, 1.5, 1.5, 1.25, 0, 0}, {2.25, 2, 1.75, 1.5, 1.5, 0}, {2.75, 2.5, 2.25, 2, 1.75, 1.75},
    {3.5, 3, 2.75, 2.5, 2.25, 2}, {0, 3.5, 3, 3, 2.75, 2.5},    {0, 4.5, 4, 3.5, 3.5, 3},
    {0, 4.5, 4, 3.5, 3.5, 3},     {0, 6.5, 6, 5.5, 5, 4.5},     {0, 7.5, 7, 6.5, 6, 5.5},
    {0, 0, 8.5, 8, 7, 6.5},       {0, 0, 10, 9.5, 8.5, 8},      {0, 0, 11.5, 11, 10, 9.5},
};

// A renter of each code 0 to 12, young: the code from the weight below 7, from the height
// from 7 on.
struct Renter {
    qint16 poids, taille;
};
constexpr Renter Renters[13] = {{13, 300},  {17, 300},  {21, 300},  {25, 300},  {30, 300},
                                {35, 300},  {41, 300},  {294, 148}, {294, 157}, {294, 166},
                                {294, 178}, {294, 194}, {294, 300}};

TEST(ReleaseValue, EveryCellOfTheChartAtBothEndsOfItsSoleBand) {
    const qint16 bands[6][2] = {{-5, 250},  {251, 270}, {271, 290},
                                {291, 310}, {311, 330}, {331, 32767}};
    for (int row = 0; row < 15; ++row) {
        const int code = row < 13 ? row : 12;
        const qint16 level = qint16(row - code);
        const Renter r = Renters[code];
        ASSERT_EQ(CodeSkieur(r.poids, r.taille, 30), code) << row;
        for (int band = 0; band < 6; ++band)
            for (const qint16 sole : bands[band])
                EXPECT_EQ(CalculValeurZ(r.poids, r.taille, sole, level, 30), Chart[row][band])
                    << "row " << row << " sole " << sole;
    }
}

TEST(ReleaseValue, WeightAndHeightBoundsAndTheAgeRule) {
    const struct {
        qint16 poids, taille, age, code;
    } cases[] = {
        {13, 300, 0, 0},    {14, 300, 0, 1},     {0, 300, 0, 0},   {-40, 300, 0, 0},
        {294, 300, 0, 12},  {295, 300, 0, 0},    {295, 150, 0, 0}, {94, 148, 0, 7},
        {94, 149, 0, 8},    {94, 0, 0, 7},       {294, -3, 0, 7},  {294, 301, 0, 0},
        {20, 301, 0, 0},    {70, 175, 30, 10},   {70, 175, 55, 9}, {30, 135, 10, 4},
        {21, 300, 50, 2},   {21, 300, 51, 1},    {17, 300, 51, 1}, {13, 300, 80, 0},
        {294, 300, 51, 11}, {57, 300, 32767, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CodeSkieur(c.poids, c.taille, c.age), c.code)
            << c.poids << " kg " << c.taille << " cm " << c.age << " years";
}

TEST(ReleaseValue, WorkedExamplesAndTheChartsEdges) {
    const struct {
        qint16 poids, taille, semelle, niveau, age;
        double z;
    } cases[] = {
        {70, 175, 305, 1, 30, 6.5},  // K, row L
        {70, 175, 305, 1, 55, 5.5},  // J, row K
        {30, 135, 240, 0, 10, 2.25}, // E
        {13, 300, 280, 0, 30, 0},    // row A has nothing past 270 mm
        {294, 148, 250, 0, 30, 0},   // row H has nothing up to 250 mm
        {294, 300, 270, 0, 30, 0},   // row M has nothing up to 270 mm
        {294, 300, 331, 2, 30, 9.5}, // the last row
        {294, 300, 331, 3, 30, 0},   // levels outside the chart
        {13, 300, 240, -1, 30, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalculValeurZ(c.poids, c.taille, c.semelle, c.niveau, c.age), c.z)
            << c.poids << " kg " << c.taille << " cm " << c.semelle << " mm level " << c.niveau;
}

} // namespace
