/*
 * Checks the twelve course rules for years 12 and 13, the helpers behind some of them and the
 * report block. A table lists small changes to an admissible record together with the numbers of
 * the rules each one breaks; a single test applies each change to a fresh copy, turns the numbers
 * into messages and compares the whole set. The fixture meets several rules with nothing to spare,
 * so cases often swap a subject instead of removing a course, which keeps the number of basic
 * courses up. The final test shows how voluntary courses change the block's text.
 */
#include "engine/checks/kurswahl12_13.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using H = tSemester;

// The keys are the rule numbers that the cases below list as expected. The texts must match the
// checker's messages exactly.
const std::map<int, std::string> meldung = {
    {1, "aus den Kursen der 11 müssen 2 Leistungskurse gewählt werden"},
    {2, "Es wurden nicht genügend Grundkurse gewählt"},
    {3, "Deutsch muss durchgehend belegt werden"},
    {4, "Eine Fremdsprache muss durchgehend belegt werden"},
    {5, "Mathe muss durchgehend belegt werden"},
    {6, "ein NW-Fach (Physik, Biologie, Chemie) muss bis 13/2 durchgehend belegt werden"},
    {7, "Sport muss durchgehend belegt werden"},
    {8, "Ein gesellschaftswissenschaftliches Fach muss durchgehend belegt werden"},
    {9, "Belegungen im Bereich Kunst/Musik GK nicht erreicht"},
    {10, "Politikwissenschaft muss in Q3 und Q4 belegt werden"},
    {11, "Geschichte muss in 13/1 und 13/2 belegt werden"},
    {12, "Physik oder Chemie muss in 12 oder 13 belegt werden"},
};

// Meets every rule with exactly 24 graded basic courses in 12/1 to 13/2.
tSchueler zulaessig() {
  // The 24 come from four subjects over four half-years (16), Politikwissenschaft in 13 (2) and
  // three subjects in 12 (6). Removing any one of them breaks rule 2.
  tSchueler s;
  s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Franzoesisch, 7)};
  auto& k = s.schueler_wahlen;
  // The 11/2 courses are there for rule 1, which looks for advanced courses that continue a course
  // of 11/2. As basic courses of year 11 they add nothing to the 24.
  dazu(k, kurse(A::sGK, F::f_Deutsch, {H::s11_2}, 10));
  dazu(k, kurse(A::sGK, F::f_Mathematik, {H::s11_2}, 10));
  dazu(k, kurse(A::sGK, F::f_Englisch, {H::s11_2}, 10));
  dazu(k, kurse(A::sLK, F::f_Deutsch, Q, 10));
  dazu(k, kurse(A::sLK, F::f_Mathematik, Q, 10));
  // Musik satisfies the arts rule with two advanced courses in year 12. It has no course in 11/2,
  // so it is no third advanced course for rule 1, and losing Deutsch or Mathematik there breaks
  // that rule.
  dazu(k, kurse(A::sLK, F::f_Musik, {H::s12_1, H::s12_2}, 10));
  for (auto f : {F::f_Englisch, F::f_Physik, F::f_Geschichte, F::f_Sport}) dazu(k, kurse(A::sGK, f, Q, 10));
  dazu(k, kurse(A::sGK, F::f_Politikwissenschaft, {H::s13_1, H::s13_2}, 10));
  for (auto f : {F::f_Chemie, F::f_Biologie, F::f_Erdkunde}) dazu(k, kurse(A::sGK, f, {H::s12_1, H::s12_2}, 10));
  return s;
}

// Removing a basic course of 12 or 13 also brings rule 2 into play; use tausche where that message
// is not wanted.
void weg(tSchueler& s, tFach fach, tSemester semester) {
  std::erase_if(s.schueler_wahlen, [&](const tKurs& k) { return k.kurs_fach == fach && k.kurs_semester == semester; });
}

// Applies the change to each matching course in place. A change may alter the subject or half-year
// itself, because the match is tested before the call and each course is visited once.
void aendere(tSchueler& s, tFach fach, tSemester semester, const std::function<void(tKurs&)>& aenderung) {
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == fach && k.kurs_semester == semester) aenderung(k);
  }
}

// Replaces the subject of the courses in that half-year.
void tausche(tSchueler& s, tFach alt, tSemester semester, tFach neu) {
  aendere(s, alt, semester, [neu](tKurs& k) { k.kurs_fach = neu; });
}

struct Fall {
  const char* name;
  std::function<void(tSchueler&)> aenderung;
  // Numbers of all rules the change breaks, as keys of meldung; empty means the record stays
  // admissible.
  std::vector<int> regeln;
};

const std::vector<Fall> faelle = {
    {"zulaessig", [](tSchueler&) {}, {}},
    {"keine Kurse", [](tSchueler& s) { s.schueler_wahlen.clear(); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}},
    {"keine Kurse, eine Sprache",
     [](tSchueler& s) {
       // Rule 9 depends on two different languages. English entered twice is one language, so 9 is
       // missing here, unlike in the case above. Rule 10 is silent in both cases because
       // Geschichte is not taken throughout.
       s.schueler_wahlen.clear();
       s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Englisch, 6)};
     },
     {1, 2, 3, 4, 5, 6, 7, 8, 11, 12}},
    // Rule 1: advanced courses out of the courses of 11/2.
    {"LK 12/1 ohne Punkte",
     [](tSchueler& s) { aendere(s, F::f_Mathematik, H::s12_1, [](tKurs& k) { k.kurs_punkte = -1; }); },
     {1}},
    {"LK 12/1 mit 0 Punkten",
     [](tSchueler& s) { aendere(s, F::f_Mathematik, H::s12_1, [](tKurs& k) { k.kurs_punkte = 0; }); },
     {1, 5}},
    {"kein Kurs in 11/2", [](tSchueler& s) { weg(s, F::f_Mathematik, H::s11_2); }, {1}},
    {"11/2 mit 0 Punkten und anderer Art zaehlt",
     [](tSchueler& s) {
       // For rule 1 the course in 11/2 only has to exist; its kind and points do not matter. The
       // advanced course in 12/1, by contrast, needs points above 0.
       aendere(s, F::f_Mathematik, H::s11_2, [](tKurs& k) {
         k.kurs_punkte = 0;
         k.kurs_fachart = A::sAG;
       });
     },
     {}},
    {"LK 12/1 als sLKe",
     [](tSchueler& s) { aendere(s, F::f_Mathematik, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sLKe; }); },
     {1}},
    // Rule 2: 24 distinct graded basic courses.
    {"23 Grundkurse", [](tSchueler& s) { weg(s, F::f_Biologie, H::s12_1); }, {2}},
    {"Grundkurs mit 0 Punkten",
     [](tSchueler& s) { aendere(s, F::f_Biologie, H::s12_1, [](tKurs& k) { k.kurs_punkte = 0; }); },
     {2}},
    {"Grundkurs in 11/2",
     [](tSchueler& s) { aendere(s, F::f_Biologie, H::s12_1, [](tKurs& k) { k.kurs_semester = H::s11_2; }); },
     {2}},
    {"Grundkurs als sKK",
     [](tSchueler& s) { aendere(s, F::f_Biologie, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sKK; }); },
     {2}},
    {"gleicher Kurs zweimal", [](tSchueler& s) { tausche(s, F::f_Biologie, H::s12_1, F::f_Sport); }, {2}},
    {"Kurs mit anderer Position",
     [](tSchueler& s) {
       // The swap yields a second, identical Sport course, which counts once and leaves 23. The
       // added course differs only in its position, counts separately and restores 24.
       tausche(s, F::f_Biologie, H::s12_1, F::f_Sport);
       s.schueler_wahlen.push_back(kurs(A::sGK, F::f_Sport, H::s12_1, 10, 1));
     },
     {}},
    // Continuity: 0 points break it, negative points keep it.
    {"Deutsch mit 0 Punkten in 12/2",
     [](tSchueler& s) { aendere(s, F::f_Deutsch, H::s12_2, [](tKurs& k) { k.kurs_punkte = 0; }); },
     {3}},
    {"Deutsch ohne Punkte ab 12/2",
     [](tSchueler& s) {
       // 12/1 keeps its points, since rule 1 would otherwise fail: it does not accept a negative
       // value there, although continuity does.
       for (auto h : {H::s12_2, H::s13_1, H::s13_2}) aendere(s, F::f_Deutsch, h, [](tKurs& k) { k.kurs_punkte = -1; });
     },
     {}},
    {"Sprache nicht in der Sprachenliste",
     [](tSchueler& s) {
       // The English courses still run through all four half-years, but without an entry English
       // does not count as a language. French and Spanish have entries but no courses.
       s.schueler_sprachen = {sprache(F::f_Franzoesisch, 7), sprache(F::f_Spanisch, 8)};
     },
     {4}},
    {"Sprache ab 11 genuegt",
     [](tSchueler& s) {
       // For rule 4 it does not matter that English began only in 11; rule 9 does look at the
       // starting year.
       s.schueler_sprachen = {sprache(F::f_Englisch, 11), sprache(F::f_Franzoesisch, 7)};
     },
     {}},
    {"Mathematik fehlt in 13/2", [](tSchueler& s) { weg(s, F::f_Mathematik, H::s13_2); }, {5}},
    {"Physik fehlt in 13/2", [](tSchueler& s) { tausche(s, F::f_Physik, H::s13_2, F::f_Informatik); }, {6}},
    {"Sport fehlt in 13/1", [](tSchueler& s) { tausche(s, F::f_Sport, H::s13_1, F::f_SportTheorie); }, {7}},
    {"Geschichte fehlt in 12/1", [](tSchueler& s) { tausche(s, F::f_Geschichte, H::s12_1, F::f_Philosophie); }, {8}},
    // Rule 9: arts courses of one kind in two half-years of a year.
    {"Musik 12/1 GK, 12/2 LK",
     [](tSchueler& s) { aendere(s, F::f_Musik, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sGK; }); },
     {9}},
    {"Musik mit verschiedenen Arten, nur eine Sprache bis 10",
     [](tSchueler& s) {
       // The kinds differ, which would break rule 9. It does not apply, because only English was
       // begun by year 10; French starts in 11 and the second English entry adds no language.
       aendere(s, F::f_Musik, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sGK; });
       s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Englisch, 6), sprache(F::f_Franzoesisch, 11)};
     },
     {}},
    {"Musik 12/1 GK, zweite Sprache ab 10",
     [](tSchueler& s) {
       aendere(s, F::f_Musik, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sGK; });
       // Starting in year 10 still counts as early enough, so there are two languages and the
       // mixed kinds break rule 9.
       s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Franzoesisch, 10)};
     },
     {9}},
    {"Bildende Kunst in 13/1 und 13/2 ohne Punkte",
     [](tSchueler& s) {
       // Both Musik courses become Bildende Kunst in 13 and stay advanced courses. Rule 9 accepts
       // them with 0 and -1 points, so it looks at kind and half-years but not at points.
       aendere(s, F::f_Musik, H::s12_1, [](tKurs& k) {
         k.kurs_fach = F::f_Bildende_Kunst;
         k.kurs_semester = H::s13_1;
         k.kurs_punkte = 0;
       });
       aendere(s, F::f_Musik, H::s12_2, [](tKurs& k) {
         k.kurs_fach = F::f_Bildende_Kunst;
         k.kurs_semester = H::s13_2;
         k.kurs_punkte = -1;
       });
     },
     {}},
    {"Musik 12/1 und Musik 13/2",
     [](tSchueler& s) { aendere(s, F::f_Musik, H::s12_2, [](tKurs& k) { k.kurs_semester = H::s13_2; }); },
     {9}},
    // Rules 10 and 11: social sciences besides history in 13.
    {"Seminarkurs statt Politik",
     [](tSchueler& s) {
       // Erdkunde is no substitute here because its courses lie in 12, while rule 10 looks at 13.
       // Swapping instead of removing keeps the 24 basic courses.
       tausche(s, F::f_Politikwissenschaft, H::s13_1, F::f_Seminarkurs);
       tausche(s, F::f_Politikwissenschaft, H::s13_2, F::f_Seminarkurs);
     },
     {10}},
    {"Geschichte nicht durchgehend macht Regel 10 stumm",
     [](tSchueler& s) {
       tausche(s, F::f_Politikwissenschaft, H::s13_1, F::f_Seminarkurs);
       tausche(s, F::f_Politikwissenschaft, H::s13_2, F::f_Seminarkurs);
       // Geschichte now misses 12/1, so rule 8 reports and rule 10 no longer does, although the
       // social science in 13 is still missing. Geschichte remains in 13, so rule 11 is met.
       tausche(s, F::f_Geschichte, H::s12_1, F::f_Philosophie);
     },
     {8}},
    {"Geschichte fehlt in 13/2",
     [](tSchueler& s) { tausche(s, F::f_Geschichte, H::s13_2, F::f_Philosophie); },
     {8, 11}},
    // Rule 12: Physik or Chemie through one year.
    {"Physik und Chemie nur verstreut",
     [](tSchueler& s) {
       // Physik ends up in 12/1 and 13/1, Chemie in 12/2 and 13/2. Each half-year has one of them,
       // but neither subject covers both halves of one year, which is what rule 12 asks for.
       tausche(s, F::f_Physik, H::s12_2, F::f_Informatik);
       tausche(s, F::f_Physik, H::s13_2, F::f_Chemie);
       tausche(s, F::f_Chemie, H::s12_1, F::f_Informatik);
       // Biologie now runs through all four half-years and takes over rule 6 from Physik, so that
       // only rule 12 is left to report.
       dazu(s.schueler_wahlen, kurse(A::sGK, F::f_Biologie, {H::s13_1, H::s13_2}, 10));
     },
     {12}},
    {"Chemie nur in 13",
     [](tSchueler& s) {
       for (auto h : Q) tausche(s, F::f_Physik, h, F::f_Informatik);
       aendere(s, F::f_Chemie, H::s12_1, [](tKurs& k) { k.kurs_semester = H::s13_1; });
       aendere(s, F::f_Chemie, H::s12_2, [](tKurs& k) { k.kurs_semester = H::s13_2; });
       dazu(s.schueler_wahlen, kurse(A::sGK, F::f_Biologie, {H::s13_1, H::s13_2}, 10));
     },
     {}},
};

TEST(Kurswahl12_13, EachCaseGivesItsMessages) {
  for (const auto& fall : faelle) {
    auto s = zulaessig();
    // The change works on its own copy, so the cases do not affect one another.
    fall.aenderung(s);
    EXPECT_EQ(als_menge(kurswahl12_13_fehler(s)), meldungen_der_regeln(meldung, fall.regeln)) << fall.name;
  }
}

TEST(Kurswahl12_13, RuleTenIsMetByAnySocialScienceButHistory) {
  for (auto f : {F::f_Politikwissenschaft, F::f_Erdkunde, F::f_Psychologie, F::f_Philosophie, F::f_Sozialwissenschaften,
                 F::f_Wirtschaftswissenschaft, F::f_Recht}) {
    auto s = zulaessig();
    // Both half-years of 13 are swapped, and Geschichte stays in the record, so the result depends
    // on f alone.
    tausche(s, F::f_Politikwissenschaft, H::s13_1, f);
    tausche(s, F::f_Politikwissenschaft, H::s13_2, f);
    EXPECT_TRUE(gw_ohne_geschichte_13(s)) << bezeichner(f);
  }
  auto s = zulaessig();
  // Geschichte is still taken in 13 and Erdkunde in 12, but neither satisfies this check.
  std::erase_if(s.schueler_wahlen, [](const tKurs& k) { return k.kurs_fach == F::f_Politikwissenschaft; });
  EXPECT_FALSE(gw_ohne_geschichte_13(s));
}

TEST(Kurswahl12_13, NamedParts) {
  auto s = zulaessig();
  // A second Deutsch course in 11/2 at another position must not list Deutsch twice, nor add to
  // the basic courses of 12 and 13.
  s.schueler_wahlen.push_back(kurs(A::sGK, F::f_Deutsch, H::s11_2, 3, 7));
  EXPECT_EQ(lk_aus_kursen_11(s), (std::vector<tFach>{F::f_Deutsch, F::f_Mathematik}));
  const auto gk = gk_kurse_12_13(s);
  EXPECT_EQ(gk.size(), 24u);
  EXPECT_TRUE(std::is_sorted(gk.begin(), gk.end()));
}

std::string wahlen12_text(const tSchueler& s) {
  const auto ergebnis = wahlen12_block(s);
  EXPECT_EQ(ergebnis.size(), 1u);
  EXPECT_EQ(ergebnis.at(0).erg_num, 8);
  // EXPECT does not stop the function, so at() matters: with an empty result it throws and fails
  // the test instead of reading past the end.
  return ergebnis.at(0).erg_str;
}

TEST(Kurswahl12_13, BlockIgnoresVoluntaryCoursesOfTwelveAndThirteenOnly) {
  auto s = zulaessig();
  EXPECT_EQ(wahlen12_text(s), "Kurswahl für 12/13: Ok");

  // A voluntary entry for 11/2 does not hide the course there; if it did, Mathematik would no
  // longer count for rule 1.
  s.schueler_freiwillig = {{F::f_Mathematik, H::s11_2}};
  EXPECT_EQ(wahlen12_text(s), "Kurswahl für 12/13: Ok");

  s.schueler_freiwillig.push_back({F::f_Deutsch, H::s12_2});
  // Here the 11/2 course is really gone, so rule 1 reports, while the entry for 12/2 hides a
  // Deutsch course and breaks rule 3. Upper-case D sorts before lower-case a, which puts rule 3
  // first.
  weg(s, F::f_Mathematik, H::s11_2);
  EXPECT_EQ(wahlen12_text(s),
            "Kurswahl für 12/13: unzulässig, Deutsch muss durchgehend belegt werden|"
            "aus den Kursen der 11 müssen 2 Leistungskurse gewählt werden|");
}

}  // namespace
}  // namespace oberstufe
