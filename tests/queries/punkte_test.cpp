/*
 * Checks the point arithmetic: exam points from up to three parts, course totals, the mark derived
 * from a total, and the admission text. Results are computed in 64 bits, so many cases use values
 * at the limits of int, where a 32-bit step would give a wrong number. Small cases beside them fix
 * the weights, the rounding and the thresholds.
 */
#include "engine/queries/punkte.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;

// A part of -1 is absent, while 0 is a real result. Written and oral weigh 2 to 1: {10, -1, 11}
// with factor 4 gives 31 * 4 / 3 = 41.33, so 41; rounding the average first would give 40. Halves
// go up, as 7.5 becomes 8. Without a written part the practical one counts alone, and {-1, 6, 9}
// gives 24.
TEST(Pruefungspunkte, EachCombinationOfPartsRoundsOnceOnTheScaledValue) {
  struct Fall {
    int faktor;
    tAbiPunkte punkte;
    std::int64_t erwartet;
  };
  const Fall faelle[] = {
      {4, {10, 11, 12}, 44}, {4, {10, -1, 11}, 41}, {4, {9, -1, 10}, 37}, {1, {7, 8, -1}, 8},   {4, {7, 8, -1}, 30},
      {4, {9, -1, -1}, 36},  {4, {-1, 6, 9}, 24},   {4, {-1, -1, 9}, 36}, {1, {-1, -1, -1}, 0}, {1, {0, 0, 0}, 0},
      {1, {0, -1, -1}, 0},   {1, {20, -1, -1}, 20}, {1, {7, 8, 8}, 8},    {1, {6, -1, 7}, 6},   {1, {7, -1, 6}, 7},
      // Parts of any 32-bit size: exact in 64 bits.
      {4, {INT_MAX, -1, -1}, 8589934588},
      {4, {INT_MAX, INT_MAX, INT_MAX}, 8589934588},
      {4, {-1, INT_MAX, -1}, 8589934588},
      {4, {INT_MAX, -1, INT_MAX}, 8589934588},
      {1, {INT_MAX, 1, -1}, 1073741824},
      {4, {INT_MAX, INT_MAX - 1, -1}, 8589934586},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(pruefungspunkte(f.faktor, f.punkte), f.erwartet)
        << f.faktor << " (" << f.punkte.abi_schr << "," << f.punkte.abi_prak << "," << f.punkte.abi_mdl << ")";
  }
}

// Any int factor: no overflow on the way (the sanitizer build checks), and the sign is kept.
TEST(Pruefungspunkte, AnyFactorWithoutOverflow) {
  // The weighted sum is 3 * INT_MAX; multiplied by INT_MAX before the division by 3 it would be
  // about 1.4e19, beyond the 64-bit limit of about 9.2e18. The result itself, about 4.6e18, fits.
  EXPECT_GT(pruefungspunkte(INT_MAX, {INT_MAX, -1, INT_MAX}), std::int64_t{4'000'000'000'000'000'000});
  EXPECT_LT(pruefungspunkte(INT_MIN, {INT_MAX, INT_MAX, INT_MAX}), std::int64_t{-4'000'000'000'000'000'000});
  EXPECT_EQ(pruefungspunkte(INT_MIN, {INT_MAX, -1, -1}), std::int64_t{INT_MIN} * INT_MAX);
}

TEST(Punktsummen, LkCountsTwiceAndOnlySgkIsTheGkTotal) {
  const std::vector<tKurs> k = {kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_1, 12),
                                kurs(tFachArt::sGK, tFach::f_Biologie, tSemester::s12_1, 10),
                                kurs(tFachArt::sLKe, tFach::f_Englisch, tSemester::s12_1, 8)};
  // Total, doubled sLK points, and the rest: 2 * 12 = 24, and 10 + 8 = 18 with the sLKe course
  // counted once. gk_punkte below takes sGK alone and gives 10.
  EXPECT_EQ(punktsummen(k), (Punktsummen{42, 24, 18}));
  EXPECT_EQ(lk_punkte(k), 24);
  EXPECT_EQ(gk_punkte(k), 10);
  EXPECT_EQ(punktsummen({}), (Punktsummen{0, 0, 0}));
  EXPECT_EQ(lk_punkte({}), 0);
  EXPECT_EQ(gk_punkte({}), 0);
  const std::vector<tKurs> negativ = {kurs(tFachArt::sGK, tFach::f_Biologie, tSemester::s12_1, -1),
                                      kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_1, -2)};
  // Negative points are not skipped: -2 doubled is -4, and with -1 the total is -5.
  EXPECT_EQ(punktsummen(negativ), (Punktsummen{-5, -4, -1}));
}

TEST(Punktsummen, ExactBeyondThe32BitRange) {
  const std::vector<tKurs> k = {kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_1, INT_MAX),
                                kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_2, INT_MAX),
                                kurs(tFachArt::sGK, tFach::f_Biologie, tSemester::s12_1, INT_MAX),
                                kurs(tFachArt::sGK, tFach::f_Biologie, tSemester::s12_2, INT_MAX),
                                kurs(tFachArt::sLKe, tFach::f_Englisch, tSemester::s12_1, INT_MIN)};
  // The 64-bit literals come first in the sums, so INT_MIN is added in 64 bits.
  EXPECT_EQ(punktsummen(k), (Punktsummen{8589934588 + 4294967294 + INT_MIN, 8589934588, 4294967294 + INT_MIN}));
  EXPECT_EQ(lk_punkte(k), 8589934588);
  EXPECT_EQ(gk_punkte(k), 4294967294);
  const std::vector<tKurs> tief(3, kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_1, INT_MIN));
  EXPECT_EQ(lk_punkte(tief), 6 * std::int64_t{INT_MIN});
}

// The values follow (3230 - 10 * total) / 57 rounded down, but at least 10: 95 gives exactly 40,
// 96 gives 39.8 and so 39. From 261 on the result is 10. There is no upper limit, so negative
// totals give ever larger marks.
TEST(FhrNote, TenthsOfAMarkFromTheTotal) {
  const std::pair<std::int64_t, std::int64_t> faelle[] = {
      {0, 56},   {95, 40},  {96, 39},  {200, 21},     {209, 20},           {210, 19},
      {260, 11}, {261, 10}, {265, 10}, {266, 10},     {323, 10},           {400, 10},
      {-10, 58}, {INT_MAX, 10}, {8589934588, 10}, {INT_MIN, 376751573}, {-8589934592, 1507006125}};
  for (auto [summe, note] : faelle) EXPECT_EQ(fhr_note(summe), note) << summe;
}

// The first argument needs at least 120 and the second at least 80. With 100 and 50 both fall
// short, and the GK text wins. 4294967296 is 2^32, which cut to 32 bits would be 0 and fail.
TEST(ZulassungText, GkIsTestedBeforeLk) {
  EXPECT_EQ(zulassung_text(119, 200), "Mindestpunktzahl im GK-Bereich nicht erreicht");
  EXPECT_EQ(zulassung_text(100, 50), "Mindestpunktzahl im GK-Bereich nicht erreicht");
  EXPECT_EQ(zulassung_text(120, 79), "Mindestpunktzahl im LK-Bereich nicht erreicht");
  EXPECT_EQ(zulassung_text(120, 80), "Ok");
  EXPECT_EQ(zulassung_text(4294967296, 4294967296), "Ok");
  EXPECT_EQ(zulassung_text(4294967296, -4294967296), "Mindestpunktzahl im LK-Bereich nicht erreicht");
}

}  // namespace
}  // namespace oberstufe
