/*
 * Checks how examination marks become a total, a verdict and report lines. Small builders set the
 * examination subjects and the special achievement of a student by hand; the tests pass the result
 * to the counting, the total, the text block and finally the whole report. The builders that alter
 * a student take it by value and return the changed copy, so calls can be nested inside one table
 * row.
 */
#include "engine/checks/pruefungsergebnis.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/report/bericht.hpp"
#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using F = tFach;

// The two -1 add nothing to the result: 12 written points give 4 * 12 = 48.
constexpr tAbiPunkte schriftlich(int punkte) { return {punkte, -1, -1}; }

// Examination points 48, 40, 32, 29 and 20: 169 in total.
tSchueler beispiel() {
  tSchueler s;
  // The fourth mark has two parts: 4 * (2 * 6 + 10) / 3 = 88 / 3, which enters the total of 169 as
  // 29.
  s.schueler_abifaecher = {abifach(1, F::f_Deutsch, schriftlich(12)), abifach(2, F::f_Mathematik, schriftlich(10)),
                           abifach(3, F::f_Englisch, schriftlich(8)), abifach(4, F::f_Geschichte, {6, -1, 10}),
                           abifach(5, F::f_Biologie, schriftlich(5))};
  return s;
}

tSchueler mit_punkten(std::vector<tAbiPunkte> punkte) {
  tSchueler s;
  int nr = 1;
  // Numbers run from 1 in the order of the marks, so the first two marks belong to examinations 1
  // and 2.
  for (const auto& p : punkte) s.schueler_abifaecher.push_back(abifach(nr++, F::f_Deutsch, p));
  return s;
}

TEST(Pruefungsergebnis, CountsAndSumsEveryEntry) {
  // Examinations 1 and 2 are counted apart from the other three, here 2 and 3. Repeating
  // examination 1 raises its count to 3 and the total to 169 + 48 = 217.
  EXPECT_EQ(pruefungen_auswerten(beispiel().schueler_abifaecher), (Pruefungsauswertung{3, 2, 169}));
  auto s = beispiel();
  s.schueler_abifaecher.push_back(s.schueler_abifaecher[0]);
  EXPECT_EQ(pruefungen_auswerten(s.schueler_abifaecher), (Pruefungsauswertung{3, 3, 217}));
  EXPECT_EQ(pruefungsergebnis(s.schueler_abifaecher), 217);
  // The four entries left still sum to 149, yet the result is 0 because a fifth one is missing.
  s.schueler_abifaecher.resize(4);
  EXPECT_EQ(pruefungsergebnis(s.schueler_abifaecher), 0);
}

struct Fall {
  const char* name;
  tSchueler schueler;
  std::string text;
};

tSchueler geaendert(tSchueler s, int index, tAbiPunkte punkte) {
  // The index is the place in the list, in beispiel() one less than the examination number; at()
  // throws if the list is too short.
  s.schueler_abifaecher.at(index).abifach_note = punkte;
  return s;
}

tSchueler mit_besll(tSchueler s, tAbiPunkte besll) {
  s.schueler_besll = besll;
  return s;
}

// In beispiel() a special achievement competes with the 20 points of examination 5. With 48 points
// the total is 169 - 20 + 48 = 197; with 12 it would be 161, so the normal total stays. Equal
// totals of 169 are reported as BesLL.
TEST(Pruefungsergebnis, TotalAndMode) {
  const std::string nicht_bestanden = "Abiturprüfung: nicht bestanden";
  // Points alone do not pass: 168 points fail when examinations 1 and 2 have 16 each, but pass
  // when examination 1 has 60.
  const std::vector<Fall> faelle = {
      {"normal", beispiel(), "Abiturprüfung: 169 Punkte\nAbiturmodus: Normal"},
      {"kein LK mit 20 Punkten", geaendert(geaendert(beispiel(), 0, schriftlich(4)), 1, schriftlich(4)),
       nicht_bestanden},
      {"nur 1 und 3 mit 20 Punkten",
       mit_punkten({schriftlich(15), schriftlich(4), schriftlich(15), schriftlich(4), schriftlich(4)}),
       "Abiturprüfung: 168 Punkte\nAbiturmodus: Normal"},
      {"nur 3 und 4 mit 20 Punkten",
       mit_punkten({schriftlich(4), schriftlich(4), schriftlich(15), schriftlich(15), schriftlich(4)}),
       nicht_bestanden},
      {"genau 100", mit_punkten({schriftlich(5), schriftlich(4), schriftlich(5), schriftlich(6), schriftlich(5)}),
       "Abiturprüfung: 100 Punkte\nAbiturmodus: Normal"},
      {"99", mit_punkten({schriftlich(5), schriftlich(4), schriftlich(5), {6, -1, 5}, schriftlich(5)}),
       nicht_bestanden},
      {"BesLL besser", mit_besll(beispiel(), schriftlich(12)), "Abiturprüfung: 197 Punkte\nAbiturmodus: BesLL"},
      {"BesLL schlechter", mit_besll(beispiel(), schriftlich(3)), "Abiturprüfung: 169 Punkte\nAbiturmodus: Normal"},
      {"BesLL gleich", mit_besll(beispiel(), schriftlich(5)), "Abiturprüfung: 169 Punkte\nAbiturmodus: BesLL"},
      {"BesLL mit 0 Punkten", mit_besll(geaendert(beispiel(), 4, {0, -1, 1}), {0, -1, 1}),
       "Abiturprüfung: 150 Punkte\nAbiturmodus: Normal"},
      {"vier Faecher mit BesLL",
       [] {
         // The 60 points of the special achievement do not stand in for the missing fifth subject.
         auto s = mit_besll(beispiel(), schriftlich(15));
         s.schueler_abifaecher.pop_back();
         return s;
       }(),
       nicht_bestanden},
      {"keine Faecher", tSchueler{}, nicht_bestanden},
      {"sechs Faecher",
       [] {
         auto s = beispiel();
         s.schueler_abifaecher.push_back(abifach(6, F::f_Physik, schriftlich(10)));
         return s;
       }(),
       "Abiturprüfung: 209 Punkte\nAbiturmodus: Normal"},
  };
  for (const auto& fall : faelle) {
    const auto ergebnis = abiturpruefung_block(fall.schueler);
    ASSERT_EQ(ergebnis.size(), 1u) << fall.name;
    EXPECT_EQ(ergebnis[0].erg_num, 10) << fall.name;
    EXPECT_EQ(ergebnis[0].erg_str, fall.text) << fall.name;
  }
}

TEST(Pruefungsergebnis, NewMarkReplacesEveryEntryOfTheNumberAndFormsASet) {
  tSchueler s;
  s.schueler_abifaecher = {abifach(5, F::f_Biologie, schriftlich(5)), abifach(1, F::f_Deutsch, schriftlich(12)),
                           abifach(5, F::f_Biologie, schriftlich(7))};
  // Both entries with number 5 get 9 points, become equal and collapse into one; the result is
  // ordered, so number 1 comes first.
  EXPECT_EQ(
      abifaecher_mit_neuer_note(s, 5, schriftlich(9)),
      (std::vector<tAbiFach>{abifach(1, F::f_Deutsch, schriftlich(12)), abifach(5, F::f_Biologie, schriftlich(9))}));
  // No entry has number 4, so none is replaced or added, and the two entries with number 5 stay
  // apart because their marks differ.
  EXPECT_EQ(abifaecher_mit_neuer_note(s, 4, schriftlich(9)).size(), 3u);
}

TEST(Pruefungsergebnis, SubjectLinesInTheReport) {
  // The repeated entry counts twice in the normal total but once in the BesLL total, and gives one line.
  auto s = mit_besll(beispiel(), schriftlich(12));
  s.schueler_abifaecher.push_back(s.schueler_abifaecher[0]);
  // The normal total wins with 217 against 48 + 40 + 32 + 29 + 48 = 197. The first two figures of
  // a line are the points in each total: Biologie has 20|0, the special achievement replacing it
  // 0|48.
  const std::vector<tErg> erwartet = {
      {10, "Abiturprüfung: 217 Punkte\nAbiturmodus: Normal"},
      {11, "Abifach: f_Biologie|20|0|0"},
      {11, "Abifach: f_Deutsch|48|48|0"},
      {11, "Abifach: f_Englisch|32|32|0"},
      {11, "Abifach: f_Geschichte|29|29|0"},
      {11, "Abifach: f_Mathematik|40|40|0"},
      {11, "Abifach: f_besLern|0|48|0"},
  };
  const auto bericht = bericht_erstellen(s, {tBerechnungsSchritte::bAbiNote});
  // The loop below indexes the report by the expected size, so a shorter report has to end the
  // test here.
  ASSERT_EQ(bericht.size(), erwartet.size());
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    EXPECT_EQ(bericht[i].erg_num, erwartet[i].erg_num);
    EXPECT_EQ(bericht[i].erg_str, erwartet[i].erg_str);
  }
  const auto ohne = besll_zeile_block(tSchueler{});
  ASSERT_EQ(ohne.size(), 1u);
  EXPECT_EQ(ohne[0].erg_str, "Abifach: f_besLern|0|0|0");
}

}  // namespace
}  // namespace oberstufe
