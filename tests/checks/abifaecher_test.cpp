/*
 * Checks the rules on the choice of Abitur subjects by building student records and comparing the
 * messages they cause. Each row of the case table makes its record when the test runs, either from
 * a list of subjects or by changing an admissible choice, and names the broken rules by number; a
 * second table turns the numbers into message texts. The comparison is made on sets, so it shows
 * nothing about order or repeats; the test of the text block covers both. The last test asks the
 * helper predicates directly.
 */
#include "engine/checks/abifaecher.hpp"

#include <gtest/gtest.h>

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

// The numbers link a case's `regeln` to a text. A message reworded in the checker must be changed
// here too, or the cases that expect it fail; the block test spells out its texts itself.
const std::map<int, std::string> meldung = {
    {1, "Es müssen 5 Abiturfächer gewählt werden"},
    {2, "Es müssen 4 Abiturfächer + Bes. Lernleistung gewählt werden"},
    {3, "Abifach 1 muss Leistungskursfach sein"},
    {4, "Abifach 2 muss Leistungskursfach sein"},
    {5, "Abifach 3 muss Grundkursfach sein"},
    {6, "Abifach 4 muss Grundkursfach sein"},
    {7, "Abifach 5 muss Grundkursfach sein"},
    {8, "Abiturfächer 1-4 müssen durchgehend belegt werden"},
    {9, "zwei der drei Fächer Deutsch, Fremdsprache, Mathematik müssen Prüfungsfächer sein"},
    {10, "Aufgabenbereich 1 (Deutsch/Fremdsprache/Musik/Bildende Kunst) fehlt"},
    {11, "Aufgabenbereich 2 (gesellschaftswissenschaftlich) fehlt"},
    {12, "Aufgabenbereich 3 (Naturwissenschaft) fehlt"},
    {13, "AF 3/4 nicht beide aus Musik, BK, Sport, Spiel"},
    {14, "Japanisch und Chinesisch dürfen nicht zum ersten oder zweiten Prüfungsfach gewählt werden"},
    {15, "1. Abi-Fach: fortgeführte Fremdsprache, Mathematik, Naturwissenschaft oder Deutsch"},
    {16, "Sport, Spiel, FS ab 10/11 dürfen nur 4.AF sein"},
};

// A subject and its number among the Abitur subjects. The number also decides which kind of course
// `mit_abifaechern` adds.
struct Wahl {
  int nr;
  tFach fach;
};

// Each subject is taken through 12/1 to 13/2 as the kind its number asks for (1 and 2 LK, else GK).
tSchueler mit_abifaechern(const std::vector<Wahl>& wahlen,
                          std::vector<tSprache> sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Franzoesisch, 7)}) {
  // A list of languages passed by a case replaces both defaults, so a case that still needs
  // English as a language has to name it again.
  tSchueler s;
  s.schueler_sprachen = std::move(sprachen);
  for (const auto& w : wahlen) {
    s.schueler_abifaecher.push_back(abifach(w.nr, w.fach));
    // The 10 points keep the courses clear of 0, which the checks treat as not taken. A subject
    // listed at both 1 and 6 gets LK and GK courses side by side.
    dazu(s.schueler_wahlen, kurse(w.nr <= 2 ? A::sLK : A::sGK, w.fach, Q, 10));
  }
  return s;
}

// Breaks no rule and is the base of `geaendert`. Rule 9 has one subject to spare here, and area 3
// is covered twice, by mathematics and by biology.
const std::vector<Wahl> zulaessig = {
    {1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}, {5, F::f_Biologie}};

// Changes each course of the subject in that half-year. If there is none, nothing happens and
// nothing is reported, so a case must name a subject its record really holds.
void aendere_kurs(tSchueler& s, tFach fach, tSemester semester, const std::function<void(tKurs&)>& aenderung) {
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_fach == fach && k.kurs_semester == semester) aenderung(k);
  }
}

// One row of the table. `regeln` holds the complete expectation: a message too many fails the case
// just as a missing one does, and an empty list means that no message may come.
struct Fall {
  const char* name;
  std::function<tSchueler()> schueler;
  std::vector<int> regeln;
};

// Starts from the admissible choice each time, so whatever message appears comes from the change
// alone.
tSchueler geaendert(std::function<void(tSchueler&)> aenderung) {
  auto s = mit_abifaechern(zulaessig);
  aenderung(s);
  return s;
}

// The three values of `besll` may hold -1 for a part without points.
tSchueler mit_besll(std::vector<Wahl> wahlen, tAbiPunkte besll) {
  auto s = mit_abifaechern(wahlen);
  s.schueler_besll = besll;
  return s;
}

const std::vector<Fall> faelle = {
    {"fuenf passende Faecher", [] { return mit_abifaechern(zulaessig); }, {}},
    {"keine Abifaecher", [] { return mit_abifaechern({}); }, {1, 9, 10, 11, 12}},
    // Number of subjects, with and without a special learning achievement.
    {"vier Faecher ohne BesLL",
     [] {
       // Without biology rule 12 still stays silent, because mathematics covers area 3 as well.
       return mit_abifaechern({{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}});
     },
     {1}},
    {"fuenf Eintraege, vier Faecher",
     [] {
       // German stands at 1 and 6, so five entries hold four subjects: subjects are counted, not
       // entries. The GK courses added for number 6 do not break rule 3, as the LK courses are
       // still there.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}, {6, F::f_Deutsch}});
     },
     {1}},
    {"vier Faecher mit BesLL",
     [] {
       return mit_besll({{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}},
                        {12, -1, -1});
     },
     {}},
    {"BesLL mit einer Summe jenseits von 32 Bit zaehlt",
     [] {
       // 2147483647 + 1 already passes the largest signed 32-bit value, so a sum kept in 32 bits
       // would overflow and the achievement could be lost.
       return mit_besll({{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}},
                        {2147483647, 1, -1});
     },
     {}},
    {"BesLL mit 0 Punkten zaehlt nicht",
     [] {
       // The values add up to 0 with the -1 taken as a number. The achievement does not count, so
       // the message is that of rule 1, not of rule 2.
       return mit_besll({{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}},
                        {0, -1, 1});
     },
     {1}},
    {"sechs Eintraege, fuenf Faecher",
     [] { return geaendert([](tSchueler& s) { s.schueler_abifaecher.push_back(abifach(6, F::f_Deutsch)); }); },
     {}},
    {"sechs Faecher ohne BesLL",
     [] { return geaendert([](tSchueler& s) { s.schueler_abifaecher.push_back(abifach(6, F::f_Physik)); }); },
     {1}},
    {"fuenf Faecher mit BesLL",
     [] {
       // A learning achievement does not forbid a fifth subject: four and five subjects both pass
       // with it.
       return mit_besll(zulaessig, {12, -1, -1});
     },
     {}},
    {"drei Faecher mit BesLL",
     [] {
       // Once the achievement counts, a wrong number of subjects is reported by rule 2 instead of
       // rule 1. History covers area 2 and mathematics area 3, so nothing else is missing.
       return mit_besll({{1, F::f_Deutsch}, {2, F::f_Mathematik}, {4, F::f_Geschichte}}, {12, -1, -1});
     },
     {2}},
    {"sechs Faecher mit BesLL",
     [] {
       // Six is the first number too many with an achievement, as five still pass.
       auto s = mit_besll(zulaessig, {12, -1, -1});
       s.schueler_abifaecher.push_back(abifach(6, F::f_Physik));
       return s;
     },
     {2}},
    // Course kind and continuity in 12/1 to 13/2.
    {"Abifach 1 in 13/2 als sLKe",
     [] {
       // An sLKe course does not count as an LK course here, but the subject is still taken in
       // that half-year, so rule 8 stays silent.
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Deutsch, H::s13_2, [](tKurs& k) { k.kurs_fachart = A::sLKe; }); });
     },
     {3}},
    {"Abifach 2 in 12/2 als sGK",
     [] {
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Mathematik, H::s12_2, [](tKurs& k) { k.kurs_fachart = A::sGK; }); });
     },
     {4}},
    {"Abifach 2 mit 0 Punkten in 12/2",
     [] {
       // A course with 0 points counts as not taken. The half-year is then missing both for the LK
       // rule and for continuity, hence two messages.
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Mathematik, H::s12_2, [](tKurs& k) { k.kurs_punkte = 0; }); });
     },
     {4, 8}},
    {"Abifach 2 ohne Punkte in 12/2",
     [] {
       // Unlike 0, the value -1 means no points yet: the course still counts as taken and breaks
       // nothing.
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Mathematik, H::s12_2, [](tKurs& k) { k.kurs_punkte = -1; }); });
     },
     {}},
    {"zwei Abifaecher 2, eines ohne LK",
     [] {
       // Both entries numbered 2 are checked, so physics with its GK courses breaks rule 4
       // although mathematics meets it. Physics is also a sixth subject, which breaks rule 1.
       return geaendert([](tSchueler& s) {
         s.schueler_abifaecher.push_back(abifach(2, F::f_Physik));
         dazu(s.schueler_wahlen, kurse(A::sGK, F::f_Physik, Q, 10));
       });
     },
     {1, 4}},
    {"Abifach 3 in 13/1 als sLK",
     [] {
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Englisch, H::s13_1, [](tKurs& k) { k.kurs_fachart = A::sLK; }); });
     },
     {5}},
    {"Abifach 4 in 12/1 als sLK",
     [] {
       // One half-year of the wrong kind is enough to break the rule, here the first of the four.
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Geschichte, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sLK; }); });
     },
     {6}},
    {"Abifach 4 mit Luecke",
     [] {
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Geschichte, H::s12_2, [](tKurs& k) { k.kurs_punkte = 0; }); });
     },
     {6, 8}},
    {"Abifach 5 mit Luecke ist nicht durchgehend zu belegen",
     [] {
       // Rule 8 covers numbers 1 to 4, so the same gap that gives two messages at number 4 gives
       // just rule 7 at number 5.
       return geaendert(
           [](tSchueler& s) { aendere_kurs(s, F::f_Biologie, H::s13_2, [](tKurs& k) { k.kurs_punkte = 0; }); });
     },
     {7}},
    // Coverage of German, a foreign language and mathematics, and of the three areas.
    {"Sprache ohne Eintrag in der Sprachenliste",
     [] {
       // English counts as a foreign language for rule 9 only with an entry in the list of
       // languages. Without it German stands alone, as mathematics is not chosen here.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Physik}, {3, F::f_Englisch}, {4, F::f_Geschichte}, {5, F::f_Biologie}},
           {sprache(F::f_Franzoesisch, 7)});
     },
     {9}},
    {"Deutsch und Mathematik ohne Sprache",
     [] {
       // German and mathematics are already two of the three, so a language is not needed.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Erdkunde}, {4, F::f_Geschichte}, {5, F::f_Biologie}});
     },
     {}},
    {"Ensemble-Musik deckt Bereich 1 nicht",
     [] {
       // Mathematics is the only one of the three subjects of rule 9, and ensemble music does not
       // stand in for music in area 1.
       return mit_abifaechern({{1, F::f_Mathematik},
                               {2, F::f_Physik},
                               {3, F::f_Ensemble_Musik},
                               {4, F::f_Geschichte},
                               {5, F::f_Biologie}});
     },
     {9, 10}},
    {"Darstellendes Spiel deckt Bereich 1",
     [] {
       // The message of rule 10 does not name this subject, yet it covers area 1; rule 9 remains
       // broken, with mathematics alone.
       return mit_abifaechern({{1, F::f_Mathematik},
                               {2, F::f_Physik},
                               {3, F::f_Geschichte},
                               {4, F::f_Darstellendes_Spiel},
                               {5, F::f_Biologie}});
     },
     {9}},
    {"kein gesellschaftswissenschaftliches Fach",
     [] {
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Seminarkurs}, {5, F::f_Biologie}});
     },
     {11}},
    {"keine Naturwissenschaft",
     [] {
       // Mathematics has to be left out as well, since it would cover area 3 by itself.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Englisch}, {3, F::f_Franzoesisch}, {4, F::f_Geschichte}, {5, F::f_Sport}});
     },
     {12}},
    {"Informatik deckt Bereich 3",
     [] {
       // Neither mathematics nor a natural science is chosen, so computer science alone keeps rule
       // 12 silent.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Englisch}, {3, F::f_Geschichte}, {4, F::f_Franzoesisch}, {5, F::f_Informatik}});
     },
     {}},
    // Which subject may stand at which number.
    {"Musik 3 und Bildende Kunst 4",
     [] {
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Musik}, {4, F::f_Bildende_Kunst}, {5, F::f_Geschichte}});
     },
     {13}},
    {"Musik 3 und Bildende Kunst 5",
     [] {
       // Rule 13 looks at numbers 3 and 4 together; the same two subjects at 3 and 5 are
       // admissible.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Musik}, {4, F::f_Geschichte}, {5, F::f_Bildende_Kunst}});
     },
     {}},
    {"Sport 5",
     [] {
       // Number 5 is accepted although the message of rule 16 speaks of the fourth subject alone.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}, {5, F::f_Sport}});
     },
     {}},
    {"Sport 3",
     [] {
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Sport}, {4, F::f_Geschichte}, {5, F::f_Englisch}});
     },
     {16}},
    {"Sport 3 und Musik 4",
     [] {
       // The rules are judged independently: sport at 3 breaks rule 16, and together with music at
       // 4 also rule 13.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Sport}, {4, F::f_Musik}, {5, F::f_Geschichte}});
     },
     {13, 16}},
    {"Darstellendes Spiel 4",
     [] {
       return mit_abifaechern({{1, F::f_Deutsch},
                               {2, F::f_Mathematik},
                               {3, F::f_Englisch},
                               {4, F::f_Darstellendes_Spiel},
                               {5, F::f_Geschichte}});
     },
     {}},
    {"Darstellendes Spiel 3",
     [] {
       return mit_abifaechern({{1, F::f_Deutsch},
                               {2, F::f_Mathematik},
                               {3, F::f_Darstellendes_Spiel},
                               {4, F::f_Englisch},
                               {5, F::f_Geschichte}});
     },
     {16}},
    {"Japanisch 2",
     [] {
       // The language was begun in year 5, so rule 16 has no part in this: the subject itself is
       // barred from numbers 1 and 2.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Japanisch}, {3, F::f_Mathematik}, {4, F::f_Geschichte}, {5, F::f_Biologie}},
           {sprache(F::f_Japanisch, 5)});
     },
     {14}},
    {"Japanisch 3",
     [] {
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Japanisch}, {4, F::f_Geschichte}, {5, F::f_Biologie}},
           {sprache(F::f_Japanisch, 5)});
     },
     {}},
    {"fortgefuehrte Sprache als Abifach 1",
     [] {
       return mit_abifaechern(
           {{1, F::f_Englisch}, {2, F::f_Mathematik}, {3, F::f_Deutsch}, {4, F::f_Geschichte}, {5, F::f_Biologie}});
     },
     {}},
    {"Sprache ab 10 als Abifach 1",
     [] {
       // Begun in year 10, English is no continued language for rule 15 and stands at a number
       // rule 16 does not allow. German and mathematics still meet rule 9.
       return mit_abifaechern(
           {{1, F::f_Englisch}, {2, F::f_Mathematik}, {3, F::f_Deutsch}, {4, F::f_Geschichte}, {5, F::f_Biologie}},
           {sprache(F::f_Englisch, 10)});
     },
     {15, 16}},
    {"Sprache ohne Eintrag als Abifach 1",
     [] {
       // Without an entry there is no year of beginning, so rule 16 stays silent, but the language
       // does not count as continued either.
       return mit_abifaechern(
           {{1, F::f_Englisch}, {2, F::f_Mathematik}, {3, F::f_Deutsch}, {4, F::f_Geschichte}, {5, F::f_Biologie}}, {});
     },
     {15}},
    {"Geschichte als Abifach 1",
     [] {
       return mit_abifaechern(
           {{1, F::f_Geschichte}, {2, F::f_Mathematik}, {3, F::f_Deutsch}, {4, F::f_Englisch}, {5, F::f_Biologie}});
     },
     {15}},
    {"Sprache ab 11 als Abifach 3",
     [] {
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Spanisch}, {4, F::f_Geschichte}, {5, F::f_Biologie}},
           {sprache(F::f_Englisch, 5), sprache(F::f_Spanisch, 11)});
     },
     {16}},
    {"Sprache ab 9 als Abifach 3",
     [] {
       // Year 9 is the last that passes at number 3; the cases with years 10 and 11 mark the other
       // side of the limit.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Spanisch}, {4, F::f_Geschichte}, {5, F::f_Biologie}},
           {sprache(F::f_Englisch, 5), sprache(F::f_Spanisch, 9)});
     },
     {}},
    {"Sprache ab 10 als Abifach 4",
     [] {
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Geschichte}, {4, F::f_Spanisch}, {5, F::f_Biologie}},
           {sprache(F::f_Englisch, 5), sprache(F::f_Spanisch, 10)});
     },
     {}},
    {"Sprache ab 11 als Abifach 5",
     [] {
       // As with sport, number 5 is open to a late language, not just number 4.
       return mit_abifaechern(
           {{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Geschichte}, {4, F::f_Biologie}, {5, F::f_Spanisch}},
           {sprache(F::f_Englisch, 5), sprache(F::f_Spanisch, 11)});
     },
     {}},
};

TEST(Abifaecher, EachCaseGivesItsMessages) {
  for (const auto& fall : faelle) {
    // The name of the case is added to a failure, as the loop goes on and the sets alone would not
    // show which row failed.
    EXPECT_EQ(als_menge(abifaecher_fehler(fall.schueler())), meldungen_der_regeln(meldung, fall.regeln)) << fall.name;
  }
}

TEST(Abifaecher, BlockTextListsSortedMessagesOnce) {
  const auto ok = abifaecher_block(mit_abifaechern(zulaessig));
  // ASSERT ends the test here if the list has another size, so that `ok[0]` is not read from an
  // empty one.
  ASSERT_EQ(ok.size(), 1u);
  EXPECT_EQ(ok[0].erg_num, 7);
  EXPECT_EQ(ok[0].erg_str, "Wahl der Abiturfächer: Ok");

  // Four subjects without a special learning achievement; two entries numbered 3 both break the same rule.
  auto s = mit_abifaechern({{1, F::f_Deutsch}, {2, F::f_Mathematik}, {3, F::f_Englisch}, {4, F::f_Geschichte}});
  // The points given to this entry do not make English count as another subject, so four subjects
  // remain and rule 1 is broken.
  s.schueler_abifaecher.push_back(abifach(3, F::f_Englisch, {9, -1, -1}));
  aendere_kurs(s, F::f_Deutsch, H::s12_1, [](tKurs& k) { k.kurs_fachart = A::sGK; });
  // Both entries numbered 3 name English, so this one course breaks rule 5 twice.
  aendere_kurs(s, F::f_Englisch, H::s13_2, [](tKurs& k) { k.kurs_fachart = A::sLK; });
  const auto ergebnis = abifaecher_block(s);
  ASSERT_EQ(ergebnis.size(), 1u);
  EXPECT_EQ(ergebnis[0].erg_num, 7);
  // The order is that of the texts, not of the rule numbers: rules 3, 5 and 1. Rule 5 appears once
  // despite its two entries, and a bar follows each message, the last one too.
  EXPECT_EQ(ergebnis[0].erg_str,
            "Wahl der Abiturfächer: unzulässig, Abifach 1 muss Leistungskursfach sein|"
            "Abifach 3 muss Grundkursfach sein|Es müssen 5 Abiturfächer gewählt werden|");
}

TEST(Abifaecher, SharedTests) {
  // Law stands at number 6 on purpose: the helpers look at the entries whatever their number, and
  // law is also what covers the area asked for by `hat_abifach_bereich_gw`.
  const auto s =
      mit_abifaechern({{1, F::f_Deutsch}, {6, F::f_Recht}, {3, F::f_Englisch}}, {sprache(F::f_Englisch, 12)});
  EXPECT_TRUE(fach_ist_abifach(s, F::f_Recht));
  EXPECT_FALSE(fach_ist_abifach(s, F::f_Mathematik));
  EXPECT_TRUE(fremdsprache_ist_abifach(s));  // the year the language was begun plays no part
  EXPECT_TRUE(hat_abifach_bereich_gw(s));
  EXPECT_FALSE(hat_abifach_bereich_na(s));
}

}  // namespace
}  // namespace oberstufe
