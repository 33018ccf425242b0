/*
 * Checks the course rules for year 11 and the report block built from them. The rule tests start
 * from a record that breaks no rule, change a fresh copy with small helpers and compare the
 * complete list of messages, so an unexpected extra message fails a case just as a missing one
 * does. The fixture holds 15 subjects where 14 are required, so one subject can be lost without
 * raising the count message too. The block tests at the end go through wahlen11_block, which joins
 * the messages into one text and disregards voluntary courses.
 */
#include "engine/checks/kurswahl11.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using S = tSemester;
using Texte = std::vector<std::string>;

// Fifteen subjects in both half-years of year 11, two of them languages: one above the minimum.
tSchueler schueler_11() {
  tSchueler s;
  s.schueler_name = "Elf";
  // Musik is the sole arts subject here, so taking it away leaves the arts rule unmet.
  for (F f : {F::f_Deutsch, F::f_Englisch, F::f_Franzoesisch, F::f_Geschichte, F::f_Erdkunde, F::f_Mathematik,
              F::f_Biologie, F::f_Chemie, F::f_Physik, F::f_Musik, F::f_Sport, F::f_Politikwissenschaft,
              F::f_Informatik, F::f_Sonstige, F::f_Dummy}) {
    dazu(s.schueler_wahlen, kurse(A::sGK, f, E, 8));
  }
  // A language counts only with an entry here as well as its courses, so both languages appear in
  // both lists.
  s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Franzoesisch, 7)};
  return s;
}

// Removes all courses of the subject in that half-year, whatever their kind or points. The other
// half-year stays, yet the subject no longer counts as taken throughout.
void ohne(tSchueler& s, F fach, S semester) {
  std::erase_if(s.schueler_wahlen, [&](const tKurs& k) { return k.kurs_fach == fach && k.kurs_semester == semester; });
}

// 0 points take a course out of the count, while -1 stands for a course not graded yet, which
// still counts.
void punkte(tSchueler& s, F fach, S semester, int p) {
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == fach && k.kurs_semester == semester) k.kurs_punkte = p;
  }
}

// Renames the subject in all half-years and keeps kind and points, so the number of subjects stays
// the same as long as neu is not in the record yet.
void ersetzen(tSchueler& s, F alt, F neu) {
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == alt) k.kurs_fach = neu;
  }
}

TEST(Kurswahl11, FixtureIsAdmissible) {
  // The other cases expect just the messages their change causes, which works only if the fixture
  // itself gives none.
  EXPECT_TRUE(kurswahl11_fehler(schueler_11()).empty());
  EXPECT_EQ(faecher_durchgehend_11(schueler_11()).size(), 15u);
}

TEST(Kurswahl11, EachMandatorySubjectMissingFromOneHalfYearGivesItsMessage) {
  const std::pair<F, const char*> faelle[] = {
      {F::f_Deutsch, "Deutsch muss belegt werden"},
      {F::f_Geschichte, "Geschichte muss belegt werden"},
      {F::f_Erdkunde, "Erdkunde muss belegt werden"},
      {F::f_Mathematik, "Mathematik muss belegt werden"},
      {F::f_Biologie, "Biologie muss belegt werden"},
      {F::f_Chemie, "Chemie muss belegt werden"},
      {F::f_Physik, "Physik muss belegt werden"},
      {F::f_Sport, "Sport muss belegt werden"},
      {F::f_Musik, "Bildende Kunst oder Musik muss belegt werden"},
  };
  for (auto [fach, meldung] : faelle) {
    auto s = schueler_11();
    // Losing 11/2 alone is enough. 14 subjects remain, so the count rule stays quiet and exactly
    // one message is left.
    ohne(s, fach, S::s11_2);
    EXPECT_EQ(als_menge(kurswahl11_fehler(s)), Texte{meldung}) << meldung;
  }
}

TEST(Kurswahl11, MutationsFlipSingleRules) {
  const Texte ok{};
  const Texte deutsch{"Deutsch muss belegt werden"};
  const Texte sprachen{"Belegung zweier Fremdsprachen"};
  const Texte kunst{"Bildende Kunst oder Musik muss belegt werden"};
  const Texte vierzehn{"14 Fächer müssen durchgehend belegt werden"};
  struct Fall {
    const char* name;
    std::function<void(tSchueler&)> aendern;
    Texte erwartet;
  };
  const Fall faelle[] = {
      {"0 points in 11/1", [](tSchueler& s) { punkte(s, F::f_Deutsch, S::s11_1, 0); }, deutsch},
      {"0 points plus a 1-point course",
       [](tSchueler& s) {
         punkte(s, F::f_Deutsch, S::s11_1, 0);
         // One course with points above 0 is enough for the half-year, even beside a 0-point
         // course and of another kind.
         s.schueler_wahlen.push_back(kurs(A::sAG, F::f_Deutsch, S::s11_1, 1));
       },
       ok},
      {"no points yet in both half-years",
       [](tSchueler& s) {
         punkte(s, F::f_Deutsch, S::s11_1, -1);
         punkte(s, F::f_Deutsch, S::s11_2, -1);
       },
       ok},
      {"points above 15", [](tSchueler& s) { punkte(s, F::f_Deutsch, S::s11_2, 16); }, ok},
      {"whole-year course only",
       [](tSchueler& s) {
         // A course filed under the whole year s11 fills neither 11/1 nor 11/2, so its 9 points do
         // not help.
         ohne(s, F::f_Deutsch, S::s11_1);
         ohne(s, F::f_Deutsch, S::s11_2);
         s.schueler_wahlen.push_back(kurs(A::sGK, F::f_Deutsch, S::s11, 9));
       },
       deutsch},
      {"course kind does not matter",
       [](tSchueler& s) {
         for (auto& k : s.schueler_wahlen) k.kurs_fachart = k.kurs_semester == S::s11_1 ? A::sLK : A::sNF;
       },
       ok},
      {"second language without an entry", [](tSchueler& s) { s.schueler_sprachen.pop_back(); }, sprachen},
      {"the same language twice",
       [](tSchueler& s) {
         // Two entries but one distinct language. The French courses are still there, but without
         // an entry they do not count.
         s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Englisch, 7)};
       },
       sprachen},
      {"year begun does not matter",
       [](tSchueler& s) {
         s.schueler_sprachen = {sprache(F::f_Englisch, 99), sprache(F::f_Franzoesisch, -3)};
       },
       ok},
      {"a language entry without courses",
       [](tSchueler& s) { s.schueler_sprachen.push_back(sprache(F::f_Spanisch, 9)); }, ok},
      {"second language with 0 points", [](tSchueler& s) { punkte(s, F::f_Franzoesisch, S::s11_2, 0); }, sprachen},
      {"Darstellendes Spiel for Musik", [](tSchueler& s) { ersetzen(s, F::f_Musik, F::f_Darstellendes_Spiel); }, ok},
      {"Ensemble Musik for Musik", [](tSchueler& s) { ersetzen(s, F::f_Musik, F::f_Ensemble_Musik); }, ok},
      {"Bildende Kunst for Musik", [](tSchueler& s) { ersetzen(s, F::f_Musik, F::f_Bildende_Kunst); }, ok},
      {"Sport theory does not stand in for Sport", [](tSchueler& s) { ersetzen(s, F::f_Sport, F::f_SportTheorie); },
       Texte{"Sport muss belegt werden"}},
      {"14 subjects", [](tSchueler& s) { ohne(s, F::f_Dummy, S::s11_1); }, ok},
      {"13 subjects",
       [](tSchueler& s) {
         // Each subject loses a different half-year and drops out entirely: 15 - 2 = 13, one below
         // the minimum.
         ohne(s, F::f_Dummy, S::s11_1);
         ohne(s, F::f_Sonstige, S::s11_2);
       },
       vierzehn},
      {"a second course of a subject adds no subject",
       [](tSchueler& s) {
         ohne(s, F::f_Dummy, S::s11_1);
         ohne(s, F::f_Sonstige, S::s11_2);
         // Informatik now has two courses in each half-year but is still counted once, so the
         // total stays at 13.
         dazu(s.schueler_wahlen, kurse(A::sAG, F::f_Informatik, E, 9));
       },
       vierzehn},
      {"Musik missing and 13 subjects",
       [](tSchueler& s) {
         ohne(s, F::f_Dummy, S::s11_1);
         // Losing Musik has two effects: no arts subject is left, and together with Dummy the
         // count falls to 13.
         ohne(s, F::f_Musik, S::s11_1);
       },
       Texte{"14 Fächer müssen durchgehend belegt werden", "Bildende Kunst oder Musik muss belegt werden"}},
  };
  for (const auto& f : faelle) {
    auto s = schueler_11();
    f.aendern(s);
    EXPECT_EQ(als_menge(kurswahl11_fehler(s)), f.erwartet) << f.name;
  }
}

TEST(Kurswahl11, HelpersAnswerTheirQuestions) {
  auto s = schueler_11();
  EXPECT_TRUE(zwei_fremdsprachen_11(s));
  EXPECT_TRUE(kunst_oder_musik_11(s));
  const auto faecher = faecher_durchgehend_11(s);
  // Row order of the subject table: Deutsch, then the arts, then the languages.
  EXPECT_EQ(faecher[0], F::f_Deutsch);
  EXPECT_EQ(faecher[1], F::f_Musik);
  EXPECT_EQ(faecher[2], F::f_Englisch);
  EXPECT_TRUE(faecher_durchgehend_11(tSchueler{}).empty());
}

TEST(Wahlen11Block, EmptyRecordViolatesAllElevenRulesInByteOrder) {
  // Messages are sorted by bytes, not by rule: the digit of "14" comes before the letters, and
  // "Bildende" before "Biologie" because l is less than o. Each message ends with a separator, the
  // last one too.
  EXPECT_EQ(wahlen11_block(tSchueler{}),
            (Ergebnisse{{5,
                         "Kurswahl für 11: unzulässig, 14 Fächer müssen durchgehend belegt werden|"
                         "Belegung zweier Fremdsprachen|Bildende Kunst oder Musik muss belegt werden|"
                         "Biologie muss belegt werden|Chemie muss belegt werden|Deutsch muss belegt werden|"
                         "Erdkunde muss belegt werden|Geschichte muss belegt werden|"
                         "Mathematik muss belegt werden|Physik muss belegt werden|Sport muss belegt werden|"}}));
}

TEST(Wahlen11Block, VoluntaryCoursesOfYear11AreInvisible) {
  auto s = schueler_11();
  EXPECT_EQ(wahlen11_block(s), (Ergebnisse{{5, "Kurswahl für 11: Ok"}}));
  // Neither entry hides a needed course: one lies in year 12, the other names the whole year s11
  // and does not reach the courses of 11/1 and 11/2.
  s.schueler_freiwillig = {{F::f_Physik, S::s12_1}, {F::f_Deutsch, S::s11}};
  EXPECT_EQ(wahlen11_block(s), (Ergebnisse{{5, "Kurswahl für 11: Ok"}}));
  // This entry matches an actual course. Physik loses 11/2, while the 14 other subjects keep the
  // count rule met.
  s.schueler_freiwillig.push_back({F::f_Physik, S::s11_2});
  EXPECT_EQ(wahlen11_block(s), (Ergebnisse{{5, "Kurswahl für 11: unzulässig, Physik muss belegt werden|"}}));
}

TEST(Wahlen11Block, TwoMessagesInByteOrderEachFollowedBySeparator) {
  auto s = schueler_11();
  ohne(s, F::f_Deutsch, S::s11_1);
  // SportTheorie takes the place of Sport in the count, so only Deutsch is lost there and 14
  // subjects remain.
  ersetzen(s, F::f_Sport, F::f_SportTheorie);
  EXPECT_EQ(wahlen11_block(s),
            (Ergebnisse{{5, "Kurswahl für 11: unzulässig, Deutsch muss belegt werden|Sport muss belegt werden|"}}));
}

}  // namespace
}  // namespace oberstufe
