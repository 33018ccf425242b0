/*
 * Checks how the raw terms of one record become a student: the mixed list of examination entries
 * is split by number, and the requested steps decide about options.
 */
#include "driver/schueler_aufbau.hpp"

#include <gtest/gtest.h>

#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using enum tFach;

TEST(SchuelerAufbau, SplitsTheAbiturEntriesIntoSpecialAchievementAndSubjects) {
  Datensatz d;
  // The first entry with number 0 supplies the special achievement; the second is ignored, and
  // number -1 is dropped. The other five keep their input order, so 3 stays before 1.
  d.abifaecher_eingabe = {abifach(3, f_Erdkunde), abifach(0, f_Sonstige, {12, -1, -1}), abifach(1, f_Deutsch),
                          abifach(-1, f_Musik),   abifach(0, f_Sonstige, {5, 5, 5}),    abifach(2, f_Englisch),
                          abifach(5, f_Biologie), abifach(4, f_Geschichte)};
  const tSchueler s = schueler_aufbauen(d);
  EXPECT_EQ(s.schueler_besll, (tAbiPunkte{12, -1, -1}));
  const std::vector<tAbiFach> erwartet = {abifach(3, f_Erdkunde), abifach(1, f_Deutsch), abifach(2, f_Englisch),
                                          abifach(5, f_Biologie), abifach(4, f_Geschichte)};
  EXPECT_EQ(s.schueler_abifaecher, erwartet);
}

TEST(SchuelerAufbau, WithoutSpecialAchievementItsPointsAreZero) {
  const tSchueler s = schueler_aufbauen(Datensatz{});
  EXPECT_EQ(s.schueler_besll, (tAbiPunkte{0, 0, 0}));
  EXPECT_TRUE(s.schueler_optionen.empty());
  EXPECT_EQ(s.schueler_schwerpunkt, tSchwerpunkt::spUnzulaessig);
}

TEST(SchuelerAufbau, KlausurLimitStepSetsTheOptionWhateverElseIsRequested) {
  Datensatz d;
  // The step is requested twice, but the option is set once; bWahlen11 adds none.
  d.schritte = {tBerechnungsSchritte::bWahlen11, tBerechnungsSchritte::bKlausurLimit,
                tBerechnungsSchritte::bKlausurLimit};
  EXPECT_EQ(schueler_aufbauen(d).schueler_optionen, std::vector<tOption>{tOption::opKlausurLimit});
}

}  // namespace
}  // namespace oberstufe
