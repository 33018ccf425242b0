/*
 * Checks which numbered result lines a list of report steps yields for a default-built student.
 * Each test passes steps to bericht_erstellen and examines the returned tErg list, at times only
 * by its numbers. The cases cover steps that yield nothing, the order and repetition of steps,
 * lines shared by two steps, and the separate lines of the FHR checks.
 */
#include "engine/report/bericht.hpp"

#include <gtest/gtest.h>

#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using enum tBerechnungsSchritte;

std::vector<int> nummern(const std::vector<tErg>& ergebnisse) {
  std::vector<int> n;
  for (const auto& e : ergebnisse) n.push_back(e.erg_num);
  return n;
}

TEST(Bericht, StepsWithoutBlocksAndTheEmptyListGiveNoResult) {
  const tSchueler s;
  EXPECT_TRUE(bericht_erstellen(s, {}).empty());
  EXPECT_TRUE(bericht_erstellen(s, {bDummy, bFHR11_2, bFHR12_1, bCheckFHR11_2, bCheckFHR12_1, bKlausurLimit}).empty());
}

TEST(Bericht, OrderAndRepetitionOfTheStepsChangeNothing) {
  const tSchueler s;
  const auto vorwaerts = bericht_erstellen(s, {bAltsprachen, bWahlen11, bVersetzung12, bAbiNote});
  const auto rueckwaerts = bericht_erstellen(s, {bAbiNote, bVersetzung12, bVersetzung12, bWahlen11, bAltsprachen});
  EXPECT_EQ(vorwaerts, rueckwaerts);
  // The number 2 appears twice because the gr. and kl. Latinum lines share it, whereas the doubled
  // bVersetzung12 adds a single 6.
  EXPECT_EQ(nummern(vorwaerts), (std::vector<int>{1, 2, 2, 3, 4, 5, 6, 10, 11}));
}

TEST(Bericht, ClassicalLanguagesGiveFiveLinesInSetOrder) {
  const auto ergebnisse = bericht_erstellen(tSchueler{}, {bAltsprachen});
  const std::vector<tErg> erwartet = {{1, "Latinum: Nein"},     {2, "gr. Latinum: Nein"}, {2, "kl. Latinum: Nein"},
                                      {3, "Graecum: Nein"},     {4, "Hebraicum: Nein"}};
  EXPECT_EQ(ergebnisse, erwartet);
}

TEST(Bericht, QualikurseLineOnceForEitherOrBothOverallQualificationSteps) {
  const tSchueler s;
  const tErg qualikurse{9, "Qualikurse: \nAbikurse: "};
  const tErg keine_angaben{15, "Einbringung Vornote: Keine Angaben"};
  const auto nur_check = bericht_erstellen(s, {bCheckVorNote});
  EXPECT_EQ(nur_check, (std::vector<tErg>{qualikurse, keine_angaben}));
  const auto beide = bericht_erstellen(s, {bCheckVorNote, bVorNote});
  // Counting instead of comparing whole lists leaves room for further lines from bVorNote; only a
  // doubling of the two shared lines fails.
  EXPECT_EQ(std::count(beide.begin(), beide.end(), qualikurse), 1);
  EXPECT_EQ(std::count(beide.begin(), beide.end(), keine_angaben), 1);
}

TEST(Bericht, EachUserFhrCheckGivesOnlyItsOwnResult) {
  EXPECT_EQ(nummern(bericht_erstellen(tSchueler{}, {bCheckFHR13_1})), std::vector<int>{17});
  EXPECT_EQ(nummern(bericht_erstellen(tSchueler{}, {bCheckFHR13_2})), std::vector<int>{18});
}

}  // namespace
}  // namespace oberstufe
