/*
 * Checks with worked cases who earns the Latinum and the Graecum, and which lines the five report
 * blocks print. A row lists languages begun, courses taken and Abitur subjects; schueler() turns
 * it into a student record, the predicate under test judges that record, and the answer is
 * compared with the row's last value. As there are several separate ways to a certificate, further
 * tests call some of them one by one to show which gave the answer. A course with -1 points is not
 * graded.
 */
#include "engine/checks/altsprachen.hpp"

#include <gtest/gtest.h>

#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using S = tSemester;

// Rows fill this struct by position, so the field order is part of the tables below. schueler()
// copies the three lists alone; name serves the failure message and erwartet the comparison.
struct Fall {
  const char* name;
  std::vector<tSprache> sprachen;
  std::vector<tKurs> kurse;
  std::vector<tAbiFach> abifaecher;
  bool erwartet;
};

tSchueler schueler(const Fall& f) {
  tSchueler s;
  s.schueler_sprachen = f.sprachen;
  s.schueler_wahlen = f.kurse;
  s.schueler_abifaecher = f.abifaecher;
  return s;
}

tKurs latein(S h, int punkte) { return kurs(A::sGK, F::f_Lateinisch, h, punkte); }
tKurs griechisch(S h, int punkte, A art = A::sGK) { return kurs(art, F::f_Griechisch, h, punkte); }

// Latin from 11/1 to 13/1 with the given points, 13/2 with its own.
std::vector<tKurs> latein_11_bis_13(int punkte, int punkte_13_2) {
  // With (1, 5) the first five half-years get 1 point and 13/2 gets 5, so a row can keep the
  // course going and vary the final result by itself.
  return {latein(S::s11_1, punkte), latein(S::s11_2, punkte), latein(S::s12_1, punkte),
          latein(S::s12_2, punkte), latein(S::s13_1, punkte), latein(S::s13_2, punkte_13_2)};
}

TEST(Latinum, FiveWays) {
  const auto l = [](int jahr) { return std::vector<tSprache>{sprache(F::f_Lateinisch, jahr)}; };
  // Neither the -1 in 11/2 nor the single points break the run; the 5 in 13/1 is the pass. The
  // rows for years 7 and 8 share this list, so their different answers come from the starting year
  // alone.
  const std::vector<tKurs> ab_7_kurse = {latein(S::s11_1, 1), latein(S::s11_2, -1), latein(S::s12_1, 1),
                                         latein(S::s12_2, 1), latein(S::s13_1, 5)};
  // The examination rows mark the border for late starters: {5, -1, 5} makes 20 points and passes,
  // {5, -1, 4} makes 19 and fails. In the row with two entries the 5th subject has 15 and the 4th
  // has 4; number and points must come from one entry, so it fails. Without any Latin course, a
  // written 5 is enough in the 3rd subject but not in the 4th.
  const Fall faelle[] = {
      {"begun in 6, passed in 10/2", l(6), {latein(S::s10_2, 5)}, {}, true},
      {"begun in 6, passed in 10/1 only", l(6), {latein(S::s10_1, 5)}, {}, false},
      {"begun in 6, passed in whole years only", l(6), {latein(S::s10, 15), latein(S::s11, 15)}, {}, false},
      {"begun in 6, 4 points in 13/2", l(6), {latein(S::s13_2, 4)}, {}, false},
      {"begun in 6 among other entries",
       {sprache(F::f_Englisch, 5), sprache(F::f_Lateinisch, 8), sprache(F::f_Lateinisch, 6)},
       {latein(S::s12_1, 5)},
       {},
       true},
      {"begun in 7, passed in 10/2 only", l(7), {latein(S::s10_2, 5)}, {}, false},
      {"begun in 7, taken in 11 and 12, passed in 13/1", l(7), ab_7_kurse, {}, true},
      {"begun in 8, the same courses", l(8), ab_7_kurse, {}, false},
      {"begun in 7, 4 points from 12/2 on",
       l(7),
       {latein(S::s11_1, 9), latein(S::s11_2, 9), latein(S::s12_1, 9), latein(S::s12_2, 4), latein(S::s13_1, 4),
        latein(S::s13_2, 4)},
       {},
       false},
      {"begun in 7, 0 points in 12/1",
       l(7),
       {latein(S::s11_1, 9), latein(S::s11_2, 9), latein(S::s12_1, 0), latein(S::s12_2, 9)},
       {},
       false},
      {"begun in 9, taken through, passed in 13/2", l(9), latein_11_bis_13(1, 5), {}, true},
      {"begun in 9, not graded before 13/2", l(9), latein_11_bis_13(-1, 5), {}, true},
      {"begun in 10, taken through, passed in 13/2", l(10), latein_11_bis_13(9, 5), {}, false},
      {"begun in 9, 4 points in 13/2", l(9), latein_11_bis_13(9, 4), {}, false},
      {"begun in 9, not graded in 13/2", l(9), latein_11_bis_13(9, -1), {}, false},
      {"begun in 10, examined as 4th subject with 20 points",
       l(10),
       {latein(S::s13_2, 5)},
       {abifach(4, F::f_Lateinisch, {5, -1, 5})},
       true},
      {"begun in 11, examined with 19 points",
       l(11),
       {latein(S::s13_2, 5)},
       {abifach(4, F::f_Lateinisch, {5, -1, 4})},
       false},
      {"begun in 12, examined with 20 points",
       l(12),
       {latein(S::s13_2, 5)},
       {abifach(4, F::f_Lateinisch, {5, -1, -1})},
       false},
      {"begun in 11, examined as 5th subject",
       l(11),
       {latein(S::s13_2, 5)},
       {abifach(5, F::f_Lateinisch, {15, -1, -1})},
       false},
      {"begun in 11, examined, 4 points in 13/2",
       l(11),
       {latein(S::s13_2, 4)},
       {abifach(4, F::f_Lateinisch, {15, -1, -1})},
       false},
      {"number and points from different entries",
       l(11),
       {latein(S::s13_2, 5)},
       {abifach(5, F::f_Lateinisch, {15, -1, -1}), abifach(4, F::f_Lateinisch, {4, -1, -1})},
       false},
      {"3rd subject with written 5, nothing else", {}, {}, {abifach(3, F::f_Lateinisch, {5, -1, -1})}, true},
      {"4th subject with written 5, nothing else", {}, {}, {abifach(4, F::f_Lateinisch, {5, 15, 15})}, false},
      {"3rd subject with written 4", {}, {}, {abifach(3, F::f_Lateinisch, {4, 15, 15})}, false},
      {"3rd subject Greek", l(6), {}, {abifach(3, F::f_Griechisch, {15, -1, -1})}, false},
      {"nothing", {}, {}, {}, false},
  };
  for (const auto& f : faelle) EXPECT_EQ(hat_latinum(schueler(f)), f.erwartet) << f.name;
}

TEST(Latinum, EachWayAloneNamesItsCase) {
  const auto s6 = schueler({"", {sprache(F::f_Lateinisch, 6)}, {latein(S::s10_2, 5)}, {}, true});
  EXPECT_TRUE(hat_latinum_ab_6(s6));
  EXPECT_FALSE(hat_latinum_ab_7(s6) || hat_latinum_ab_9(s6) || hat_latinum_spaet(s6) || hat_latinum_abifach(s6));
  const auto s9 = schueler({"", {sprache(F::f_Lateinisch, 9)}, latein_11_bis_13(5, 5), {}, true});
  EXPECT_TRUE(hat_latinum_ab_9(s9));
  EXPECT_FALSE(hat_latinum_ab_6(s9) || hat_latinum_ab_7(s9));
  const auto s3 = schueler({"", {}, {}, {abifach(3, F::f_Lateinisch, {5, -1, -1})}, true});
  EXPECT_TRUE(hat_latinum_abifach(s3));
  EXPECT_FALSE(hat_latinum_spaet(s3));
}

TEST(Graecum, ThreeWays) {
  // The 4 in 12/2 and the missing grade in 13/1 show that the run needs no pass before its end. A
  // 0, as in the gap row's 12/1, does break it.
  const auto durchgehend = [](int punkte_13_2) {
    return std::vector<tKurs>{griechisch(S::s11_1, 5), griechisch(S::s11_2, 5),  griechisch(S::s12_1, 5),
                              griechisch(S::s12_2, 4), griechisch(S::s13_1, -1), griechisch(S::s13_2, punkte_13_2)};
  };
  // The list comes in by value, so the course is added to a copy. It stands beside the sGK course
  // of the same half-year and does not replace it.
  const auto mit = [](std::vector<tKurs> k, tKurs dazu) {
    k.push_back(dazu);
    return k;
  };
  // The rows with an added advanced course build on durchgehend(4), which fails by its final
  // course, so a true answer must come from the added course. In 12/2 5 points suffice; in 12/1
  // even 15 do not.
  const Fall faelle[] = {
      {"taken through, passed in 13/2", {}, durchgehend(5), {}, true},
      {"taken through, 4 points in 13/2", {}, durchgehend(4), {}, false},
      {"passed in 13/2 with a gap in 12/1",
       {},
       {griechisch(S::s11_1, 5), griechisch(S::s11_2, 5), griechisch(S::s12_1, 0), griechisch(S::s12_2, 5),
        griechisch(S::s13_1, 5), griechisch(S::s13_2, 5)},
       {},
       false},
      {"advanced course passed in 12/2", {}, mit(durchgehend(4), griechisch(S::s12_2, 5, A::sLK)), {}, true},
      {"advanced course of kind sLKe", {}, mit(durchgehend(4), griechisch(S::s12_2, 5, A::sLKe)), {}, false},
      {"advanced course passed in 12/1 only", {}, mit(durchgehend(4), griechisch(S::s12_1, 15, A::sLK)), {}, false},
      {"advanced course with 4 points", {}, mit(durchgehend(4), griechisch(S::s13_1, 4, A::sLK)), {}, false},
      {"advanced course without continuity", {}, {griechisch(S::s13_2, 15, A::sLK)}, {}, false},
      {"3rd subject with written 5", {}, {}, {abifach(3, F::f_Griechisch, {5, -1, -1})}, true},
      {"4th subject with written 15", {}, {}, {abifach(4, F::f_Griechisch, {15, -1, -1})}, false},
      {"Latin instead of Greek",
       {sprache(F::f_Lateinisch, 5)},
       {latein(S::s11_1, 9), latein(S::s11_2, 9), latein(S::s12_1, 9), latein(S::s12_2, 9), latein(S::s13_1, 9),
        latein(S::s13_2, 9)},
       {abifach(1, F::f_Lateinisch, {15, -1, -1})},
       false},
  };
  for (const auto& f : faelle) EXPECT_EQ(hat_graecum(schueler(f)), f.erwartet) << f.name;
  // Index 3 is the row with the advanced course passed in 12/2; a row inserted above it would
  // shift the index.
  EXPECT_TRUE(graecum_lk(schueler(faelle[3])));
  EXPECT_FALSE(graecum_abschlusskurs(schueler(faelle[3])));
}

TEST(AltsprachenBlock, FiveLines) {
  tSchueler s;
  const auto alle = [](const tSchueler& x) {
    Ergebnisse e;
    // This list fixes the order of the collected lines. The kl. and gr. blocks share number 2, so
    // the number alone does not tell them apart.
    for (auto block : {latinum_block, kl_latinum_block, gr_latinum_block, graecum_block, hebraicum_block}) {
      for (auto& erg : block(x)) e.push_back(erg);
    }
    return e;
  };
  EXPECT_EQ(alle(s), (Ergebnisse{{1, "Latinum: Nein"},
                                 {2, "kl. Latinum: Nein"},
                                 {2, "gr. Latinum: Nein"},
                                 {3, "Graecum: Nein"},
                                 {4, "Hebraicum: Nein"}}));
  // A written 5 in subjects 1 and 2 earns both certificates without any course, yet kl. and gr.
  // Latinum stay at Nein: they do not follow from the Latinum.
  s.schueler_abifaecher = {abifach(1, F::f_Lateinisch, {5, -1, -1}), abifach(2, F::f_Griechisch, {5, -1, -1})};
  EXPECT_EQ(alle(s), (Ergebnisse{{1, "Latinum: Ja"},
                                 {2, "kl. Latinum: Nein"},
                                 {2, "gr. Latinum: Nein"},
                                 {3, "Graecum: Ja"},
                                 {4, "Hebraicum: Nein"}}));
}

}  // namespace
}  // namespace oberstufe
