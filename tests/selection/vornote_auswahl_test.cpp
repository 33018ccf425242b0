// The best selection of the counted courses: the early exits, ties and the written totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/texte.hpp"
#include "engine/selection/vornote_auswahl.hpp"
#include "literal_auswahl.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using enum tFach;
using enum tFachArt;
using enum tSemester;

// Texts are compared with this one as a whole, so the empty course list and both zero totals are
// expected as well as the verdict.
constexpr const char* keine_wahl =
    "Vornote: keine zulässige Wahl\nKurse für die Gesamtqualifikation: \nPunktezahl im GK-Bereich: 0\n"
    "Punktezahl im LK-Bereich: 0\nAbiturzulassung: keine Zulassung";

// 8 sLK and 23 sGK courses with 8 points each, every one of them needed by a minimum rule:
// Abitur subjects Physik and Informatik (advanced), Biologie, Politikwissenschaft, Chemie (13/2 only).
tSchueler grundschueler() {
  // The list ends up with 31 courses (4 + 4 advanced, then 5 * 4 + 2 + 1 basic), one short of the
  // 32 that a selection holds. Tests that expect a selection must therefore add at least one sGK
  // course.
  tSchueler s;
  s.schueler_sprachen = {sprache(f_Englisch, 5)};
  s.schueler_abifaecher = {abifach(1, f_Physik), abifach(2, f_Informatik), abifach(3, f_Biologie),
                           abifach(4, f_Politikwissenschaft), abifach(5, f_Chemie)};
  auto& w = s.schueler_wahlen;
  dazu(w, kurse(sLK, f_Physik, Q, 8));
  dazu(w, kurse(sLK, f_Informatik, Q, 8));
  for (auto f : {f_Deutsch, f_Mathematik, f_Englisch, f_Biologie, f_Politikwissenschaft}) dazu(w, kurse(sGK, f, Q, 8));
  dazu(w, kurse(sGK, f_Geschichte, {s12_1, s12_2}, 8));
  w.push_back(kurs(sGK, f_Chemie, s13_2, 8));
  return s;
}

std::string text(const tSchueler& s) { return vornote_block(s).front().erg_str; }

// The search's text, checked against the literal reference as well.
std::string text_geprueft(const tSchueler& s) {
  // A reference that runs out of budget returns nothing, which fails the test here instead of
  // passing without a comparison.
  literal::Budget budget{1000000};
  const auto referenz = literal::vornote_auswahl(s, budget);
  // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value;
  // the `if` below then guards the dereference.
  EXPECT_TRUE(referenz.has_value());
  if (referenz) {
    EXPECT_EQ(*referenz, vornote_auswahl(s));
    // The same search with only the estimate as its bound must end at the identical selection,
    // ties included.
    EXPECT_EQ(*referenz, vornote_auswahl(s, Schranken::nur_schaetzung));
  }
  return text(s);
}

TEST(VornoteAuswahl, ExactlyThirtyTwoCandidatesAreAllCountedLkTwiceInTheTotal) {
  tSchueler s = grundschueler();
  s.schueler_wahlen.push_back(kurs(sGK, f_Erdkunde, s12_1, 8));
  const auto kandidaten = qualikurse(s, s.schueler_wahlen);
  ASSERT_EQ(kandidaten.size(), 32U);
  // All 32 count: 24 sGK courses * 8 = 192, and 8 sLK courses * 8 * 2 = 128.
  EXPECT_EQ(text_geprueft(s), "Kurse für die Gesamtqualifikation: " + kurse_text(kandidaten) +
                                  "\nPunktezahl im GK-Bereich: 192\nPunktezahl im LK-Bereich: 128\n"
                                  "Abiturzulassung: Ok");
}

// Three ways to fail: no courses at all, 31 courses with only 23 sGK, and 32 courses of which only
// four are sLK.
TEST(VornoteAuswahl, CandidatesThatMissAMinimumRuleGiveTheFixedText) {
  tSchueler ohne_kurse = grundschueler();
  ohne_kurse.schueler_wahlen.clear();
  tSchueler nur_23_gk = grundschueler();
  tSchueler abifach_2_als_gk = grundschueler();
  abifach_2_als_gk.schueler_wahlen.push_back(kurs(sGK, f_Erdkunde, s12_1, 8));
  for (auto& k : abifach_2_als_gk.schueler_wahlen) {
    // The total stays at 32, but the split moves from 8 sLK and 24 sGK to 4 and 28.
    if (k.kurs_fach == f_Informatik) k.kurs_fachart = sGK;
  }
  for (const auto& s : {ohne_kurse, nur_23_gk, abifach_2_als_gk}) EXPECT_EQ(text(s), keine_wahl);
}

TEST(VornoteAuswahl, FiveDeficitsOutsideEveryGroupEndWithoutSearch) {
  tSchueler s = grundschueler();
  // With 33 candidates one course may be left out, but only one of these two, since the minimum
  // rules need all the others.
  dazu(s.schueler_wahlen, {kurs(sGK, f_Erdkunde, s12_1, 8), kurs(sGK, f_Philosophie, s12_1, 8)});
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == f_Deutsch) k.kurs_punkte = 2;
  }
  EXPECT_NE(text(s), keine_wahl);  // four deficits are allowed
  for (auto& k : s.schueler_wahlen) {
    // The fifth deficit, after the four Deutsch courses with 2 points; it can't be left out
    // either.
    if (k.kurs_fach == f_Mathematik && k.kurs_semester == s12_1) k.kurs_punkte = 3;
  }
  EXPECT_EQ(text_geprueft(s), keine_wahl);
}

// There are 33 candidates for 32 places, so exactly one of the two added courses has to go.
TEST(VornoteAuswahl, OfTwoEqualCoursesTheGroupThatSortsFirstIsLeftOut) {
  tSchueler s = grundschueler();
  const tKurs erdkunde = kurs(sGK, f_Erdkunde, s12_1, 8);
  const tKurs philosophie = kurs(sGK, f_Philosophie, s12_1, 8);
  // Erdkunde must come last, because `back()` below raises its points.
  dazu(s.schueler_wahlen, {philosophie, erdkunde});
  text_geprueft(s);
  const auto auswahl = vornote_auswahl(s);
  EXPECT_FALSE(ist_element(erdkunde, auswahl));
  EXPECT_TRUE(ist_element(philosophie, auswahl));

  // With fewer points the Philosophie course goes instead.
  s.schueler_wahlen.back().kurs_punkte = 9;
  const auto anders = vornote_auswahl(s);
  EXPECT_TRUE(ist_element(kurs(sGK, f_Erdkunde, s12_1, 9), anders));
  EXPECT_FALSE(ist_element(philosophie, anders));
}

// Of 34 candidates two must go. The Erdkunde pair and the single Philosophie course both average
// 8; dropping the pair reaches 32 at once, whereas dropping Philosophie first would still require
// one Erdkunde course to go.
TEST(VornoteAuswahl, OfGroupsWithEqualAveragesTheLargerIsTriedFirst) {
  tSchueler s = grundschueler();
  const tKurs philosophie = kurs(sGK, f_Philosophie, s12_1, 8);
  dazu(s.schueler_wahlen, {kurs(sGK, f_Erdkunde, s12_1, 8), kurs(sGK, f_Erdkunde, s12_2, 8), philosophie});
  text_geprueft(s);
  const auto auswahl = vornote_auswahl(s);
  EXPECT_EQ(auswahl.size(), 32U);
  EXPECT_TRUE(ist_element(philosophie, auswahl));
  EXPECT_EQ(anzahl_fach(f_Erdkunde, auswahl), 0);
}

TEST(VornoteAuswahl, AGkTotalOf119IsWrittenWithItsVerdict) {
  tSchueler s = grundschueler();
  s.schueler_wahlen.push_back(kurs(sGK, f_Erdkunde, s12_1, 4));
  for (auto& k : s.schueler_wahlen) {
    // 23 courses * 5 points + 4 for Erdkunde = 119; the sLK courses keep 8 points and so their
    // total of 128.
    if (k.kurs_fachart == sGK && k.kurs_fach != f_Erdkunde) k.kurs_punkte = 5;
  }
  const std::string t = text_geprueft(s);
  EXPECT_NE(t.find("\nPunktezahl im GK-Bereich: 119\nPunktezahl im LK-Bereich: 128\n"
                   "Abiturzulassung: Mindestpunktzahl im GK-Bereich nicht erreicht"),
            std::string::npos)
      << t;
  // `rfind` with position 0 matches only at the very start, so the list must open with an sGK
  // course although the sLK courses were entered first.
  EXPECT_EQ(t.rfind("Kurse für die Gesamtqualifikation: sGK,", 0), 0U);
}

// Courses beyond 64 candidates are kept in more than one machine word.
TEST(VornoteAuswahl, MoreThanSixtyFourCandidates) {
  tSchueler s = grundschueler();
  for (auto f : {f_Erdkunde, f_Philosophie, f_Psychologie, f_Recht, f_Sozialwissenschaften, f_Wirtschaftswissenschaft,
                 f_Seminarkurs, f_Musik, f_Sonstige}) {
    // Nine subjects in four half-years add 36 courses to the 31; `Q` is an initializer_list
    // without an index operator, hence the iterator arithmetic.
    for (int j = 0; j < 4; ++j) s.schueler_wahlen.push_back(kurs(sGK, f, *(Q.begin() + j), 5, 100 + j));
  }
  s.schueler_wahlen.push_back(kurs(sGK, f_Darstellendes_Spiel, s13_2, 15));
  ASSERT_GT(qualikurse(s, s.schueler_wahlen).size(), 64U);
  const auto auswahl = vornote_auswahl(s);
  ASSERT_EQ(auswahl.size(), 32U);
  EXPECT_EQ(vornote_auswahl(s, Schranken::nur_schaetzung), auswahl);
  // The 31 basic courses are all needed, which leaves one free place; the 15-point course, entered
  // last as the 68th, must win it against the 36 with 5 points.
  EXPECT_TRUE(ist_element(kurs(sGK, f_Darstellendes_Spiel, s13_2, 15), auswahl));
}

}  // namespace
}  // namespace oberstufe
