// The best FHR selection: candidates of two half-years, early exits, kinds without a limit, plain sums.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/menge.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/texte.hpp"
#include "engine/selection/fhr_auswahl.hpp"
#include "literal_auswahl.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using enum tFach;
using enum tFachArt;
using enum tSemester;

constexpr const char* keine_wahl_12_2 = "FHR12_2: keine zulässige Wahl\nFHR12_2 Punkte: 0\nFHR12_2 Note: 60";

// Four sLK and eleven sGK courses of 12/1 (a) and 12/2 (b) with 6 points that meet every rule, and
// English from 11/1 on.
tSchueler grundschueler() {
  tSchueler s;
  s.schueler_sprachen = {sprache(f_Englisch, 5)};
  s.schueler_wahlen = {
      kurs(sLK, f_Deutsch, s12_1, 6),    kurs(sLK, f_Deutsch, s12_2, 6),    kurs(sLK, f_Mathematik, s12_1, 6),
      kurs(sLK, f_Mathematik, s12_2, 6), kurs(sGK, f_Englisch, s12_1, 6),   kurs(sGK, f_Englisch, s12_2, 6),
      kurs(sGK, f_Geschichte, s12_1, 6), kurs(sGK, f_Geschichte, s12_2, 6), kurs(sGK, f_Biologie, s12_1, 6),
      kurs(sGK, f_Biologie, s12_2, 6),   kurs(sGK, f_Musik, s12_1, 6),      kurs(sGK, f_Musik, s12_2, 6),
      kurs(sGK, f_Sport, s12_1, 6),      kurs(sGK, f_Sport, s12_2, 6),      kurs(sGK, f_Physik, s12_1, 6),
      kurs(sGK, f_Englisch, s11_1, 6),   kurs(sGK, f_Englisch, s11_2, 6)};
  return s;
}

// Sets the points of every course of the subject in that half-year, whatever its kind; if none
// matches, the student stays unchanged.
void punkte(tSchueler& s, tFach fach, tSemester h, int p) {
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == fach && k.kurs_semester == h) k.kurs_punkte = p;
  }
}

// The selection for 12/2, checked against the literal reference and the search without bounds.
std::vector<tKurs> auswahl_geprueft(const tSchueler& s) {
  literal::Budget budget{1000000};
  const auto referenz = literal::fhr_auswahl(s12_2, s, budget);
  const auto auswahl = fhr_auswahl(s12_2, s);
  // A reference search that ends without a result fails the test here instead of silently skipping
  // the comparison. EXPECT_TRUE does not stop the function, so the dereference below still needs
  // its own check.
  EXPECT_TRUE(referenz.has_value());
  if (referenz) {
    EXPECT_EQ(*referenz, auswahl);
  }
  EXPECT_EQ(fhr_auswahl(s12_2, s, Schranken::nur_schaetzung), auswahl);
  return auswahl;
}

// Takes the first result of the block, so the block must return at least one, also when no
// selection is admissible.
std::string text(const tSchueler& s) { return fhr12_2_block(s).front().erg_str; }

TEST(FhrAuswahl, ExactlyFifteenCandidatesAreTheSelection) {
  tSchueler s = grundschueler();
  s.schueler_wahlen.push_back(s.schueler_wahlen[4]);  // a course twice is one candidate
  const auto kandidaten = menge(fhr_eingabekurse(s, s12_2));
  ASSERT_EQ(kandidaten.size(), 15U);
  EXPECT_EQ(auswahl_geprueft(s), kandidaten);
  // All courses have 6 points and the sLK ones count twice: 4 * 6 * 2 = 48 and 11 * 6 = 66,
  // together 114. The repeated English course adds nothing to either list or sum.
  EXPECT_EQ(text(s), "FHR12_2 Input: " + kurse_text(kandidaten) + "\nFHR12_2 Kurse: " + kurse_text(kandidaten) +
                         "\nFHR12_2 Punkte: 114\nFHR12_2 Punkte LK: 48\nFHR12_2 Punkte GK: 66\nFHR12_2 Note: 36");

  // Five sGK deficits among them: no admissible selection.
  for (auto f : {f_Geschichte, f_Musik}) {
    punkte(s, f, s12_1, 3);
    punkte(s, f, s12_2, 3);
  }
  punkte(s, f_Sport, s12_1, 3);
  // Raising the other six sGK courses to 10 keeps the points out of the question: the sGK sum
  // becomes 5 * 3 + 6 * 10 = 75, more than the 66 that sufficed above, so the five deficits alone
  // rule the selection out. With exactly fifteen candidates there is no spare course to swap in.
  for (auto f : {f_Englisch, f_Biologie}) {
    punkte(s, f, s12_1, 10);
    punkte(s, f, s12_2, 10);
  }
  punkte(s, f_Sport, s12_2, 10);
  punkte(s, f_Physik, s12_1, 10);
  EXPECT_TRUE(auswahl_geprueft(s).empty());
  EXPECT_EQ(text(s), keine_wahl_12_2);
}

TEST(FhrAuswahl, CandidatesThatMissAMinimumRuleGiveTheFixedText) {
  tSchueler zehn_gk = grundschueler();
  // Without Physik ten sGK courses remain, one fewer than in the base record.
  punkte(zehn_gk, f_Physik, s12_1, 0);  // no candidate
  tSchueler ohne_punkte = grundschueler();
  for (auto& k : ohne_punkte.schueler_wahlen) k.kurs_punkte = -1;
  for (const auto& s : {zehn_gk, ohne_punkte}) {
    EXPECT_TRUE(auswahl_geprueft(s).empty());
    EXPECT_EQ(text(s), keine_wahl_12_2);
  }
}

TEST(FhrAuswahl, OfTwelveGkCandidatesOneGoesButNeverANeededOne) {
  tSchueler s = grundschueler();
  // Deutsch as sGK, its 12/1 course with the fewest points; English as sLK instead.
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == f_Deutsch) k.kurs_fachart = sGK;
    // The half-year condition leaves the English courses of 11/1 and 11/2 as sGK. English in place
    // of Deutsch keeps the number of sLK courses at four, and with the added Physik course there
    // are twelve sGK candidates, sixteen in all.
    if (k.kurs_fach == f_Englisch && k.kurs_semester >= s12_1) k.kurs_fachart = sLK;
  }
  s.schueler_wahlen.push_back(kurs(sGK, f_Physik, s12_2, 6));
  punkte(s, f_Deutsch, s12_1, 1);
  punkte(s, f_Musik, s12_1, 5);
  const auto auswahl = auswahl_geprueft(s);
  ASSERT_EQ(auswahl.size(), 15U);
  // By points alone the Deutsch course with 1 point would go first. It has to stay, so the loss
  // falls on the next lowest course, Musik with 5 points.
  EXPECT_TRUE(ist_element(kurs(sGK, f_Deutsch, s12_1, 1), auswahl));
  EXPECT_FALSE(ist_element(kurs(sGK, f_Musik, s12_1, 5), auswahl));
}

TEST(FhrAuswahl, WithFiveDeficitCandidatesOneOfThemGoes) {
  tSchueler s = grundschueler();
  s.schueler_wahlen.push_back(kurs(sGK, f_Physik, s12_2, 10));
  for (auto f : {f_Englisch, f_Geschichte, f_Biologie}) {
    punkte(s, f, s12_1, 10);
    punkte(s, f, s12_2, 10);
  }
  punkte(s, f_Musik, s12_1, 2);
  punkte(s, f_Musik, s12_2, 1);
  punkte(s, f_Sport, s12_1, 3);
  punkte(s, f_Sport, s12_2, 4);
  // The fifth deficit, after Musik with 2 and 1 and Sport with 3 and 4. The seven other sGK
  // candidates have 10 points, so one of the twelve must go and it has to be a deficit; giving up
  // the 1-point Musik course costs the least and leaves four.
  punkte(s, f_Physik, s12_1, 4);
  const auto auswahl = auswahl_geprueft(s);
  ASSERT_EQ(auswahl.size(), 15U);
  EXPECT_FALSE(ist_element(kurs(sGK, f_Musik, s12_2, 1), auswahl));
}

TEST(FhrAuswahl, AnSLKeCandidateIsKeptAsSixteenthCourse) {
  tSchueler s = grundschueler();
  s.schueler_wahlen.push_back(kurs(sLKe, f_Chemie, s12_1, 9));
  const auto kandidaten = menge(fhr_eingabekurse(s, s12_2));
  EXPECT_EQ(auswahl_geprueft(s), kandidaten);
  // The sLKe course takes no place from the four sLK and eleven sGK courses. Its 9 points count
  // once and in the GK sum: 66 + 9 = 75, while LK stays at 48 and the total is 48 + 75 = 123.
  EXPECT_EQ(text(s), "FHR12_2 Input: " + kurse_text(kandidaten) + "\nFHR12_2 Kurse: " + kurse_text(kandidaten) +
                         "\nFHR12_2 Punkte: 123\nFHR12_2 Punkte LK: 48\nFHR12_2 Punkte GK: 75\nFHR12_2 Note: 35");
}

// Either Deutsch (sLK, 5) and Musik (6) go, or Biologie (sLK, 8) and Deutsch (sGK, 2): the second
// loses fewer plain points (10 against 11) although it loses more of the reported Summe (18 against 16).
TEST(FhrAuswahl, LeavesCompareByTheirPlainSum) {
  tSchueler s;
  s.schueler_sprachen = {sprache(f_Englisch, 5)};
  // Five sLK and twelve sGK candidates, so one of each kind has to go. The two cheapest, Deutsch
  // with 5 and Deutsch with 2, cannot go together: that would leave the 12-point course as the
  // only Deutsch.
  s.schueler_wahlen = {
      kurs(sLK, f_Deutsch, s12_1, 5),       kurs(sLK, f_Mathematik, s12_1, 10), kurs(sLK, f_Mathematik, s12_2, 10),
      kurs(sLK, f_Biologie, s12_1, 8),      kurs(sLK, f_Biologie, s12_2, 12),   kurs(sGK, f_Deutsch, s12_2, 2),
      kurs(sGK, f_Deutsch, s12_1, 12, 1),   kurs(sGK, f_Englisch, s12_1, 7),    kurs(sGK, f_Englisch, s12_2, 7),
      kurs(sGK, f_Geschichte, s12_1, 7),    kurs(sGK, f_Geschichte, s12_2, 7),  kurs(sGK, f_Musik, s12_1, 6),
      kurs(sGK, f_Musik, s12_2, 7),         kurs(sGK, f_Sport, s12_1, 7),       kurs(sGK, f_Sport, s12_2, 7),
      kurs(sGK, f_Physik, s12_1, 7),        kurs(sGK, f_Physik, s12_2, 7),      kurs(sGK, f_Englisch, s11_1, 7),
      kurs(sGK, f_Englisch, s11_2, 7)};
  const auto auswahl = auswahl_geprueft(s);
  ASSERT_EQ(auswahl.size(), 15U);
  EXPECT_FALSE(ist_element(kurs(sLK, f_Biologie, s12_1, 8), auswahl));
  EXPECT_FALSE(ist_element(kurs(sGK, f_Deutsch, s12_2, 2), auswahl));
  // The kept sLK courses give (5 + 10 + 10 + 12) * 2 = 74 and the sGK courses 81, together 155.
  // The other choice would report 80 + 77 = 157, so a search that maximised the reported sum would
  // fail here.
  EXPECT_NE(text(s).find("\nFHR12_2 Punkte: 155\nFHR12_2 Punkte LK: 74\nFHR12_2 Punkte GK: 81\n"), std::string::npos);
}

TEST(FhrAuswahl, EachStepTakesItsHalfYearAndTheOneBefore) {
  tSchueler s = grundschueler();
  // The loop runs over a copy because push_back on the student's own list may reallocate it and
  // invalidate the iterators. Changing k therefore leaves the 12/1 and 12/2 courses in place and
  // adds their counterparts in 13/1 and 13/2.
  for (auto& k : std::vector<tKurs>(s.schueler_wahlen)) {
    if (k.kurs_semester == s12_1 || k.kurs_semester == s12_2) {
      k.kurs_semester = k.kurs_semester == s12_1 ? s13_1 : s13_2;
      s.schueler_wahlen.push_back(k);
    }
  }
  const std::string t13_1 = fhr13_1_block(s).front().erg_str;
  const std::string t13_2 = fhr13_2_block(s).front().erg_str;
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
  EXPECT_EQ(t13_1.rfind("FHR13_1 Input: " + kurse_text(menge(fhr_eingabekurse(s, s13_1))) + "\n", 0), 0U);
  EXPECT_EQ(t13_1.find("s12_1"), std::string::npos);
  EXPECT_EQ(t13_1.find("s13_2"), std::string::npos);
  // A text with a Kurse part shows that a selection was found. Without this check the next one
  // could pass on a text that lists no courses at all.
  EXPECT_NE(t13_2.find("FHR13_2 Kurse: "), std::string::npos) << t13_2;
  EXPECT_EQ(t13_2.find("s12_"), std::string::npos);
  for (const auto& k : fhr_eingabekurse(s, s13_1)) EXPECT_TRUE(k.kurs_semester == s12_2 || k.kurs_semester == s13_1);
  EXPECT_TRUE(fhr_auswahl(s10_1, s).empty());  // no half-year before it
}

}  // namespace
}  // namespace oberstufe
