/*
 * Checks the rules a selection of courses must meet for the FHR, and the report lines built on
 * them. The base is one selection of 15 courses that breaks no rule; a table row changes it or the
 * student, and the messages must then be exactly those the row names. Minimum rules and upper
 * limits are asked through separate functions, so a row also shows on which side its messages
 * belong. Later tests feed the rules a count updated course by course, then run the three report
 * blocks on the student's stored selections.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/checks/einbringung_fhr.hpp"
#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using enum tFach;
using enum tFachArt;
using enum tSemester;

// English taken as a GK from 11/1 to 12/2.
tSchueler mit_englisch() {
  // The language rule looks at three things: a language entry, the courses taken from 11/1 to
  // 12/2, and two courses in the selection. This student supplies the first two, auswahl() the
  // third.
  tSchueler s;
  s.schueler_sprachen = {sprache(f_Englisch, 5)};
  s.schueler_wahlen = kurse(sGK, f_Englisch, {s11_1, s11_2, s12_1, s12_2}, 8);
  return s;
}

// Places in the selection below.
enum Platz { DeA, DeB, MaA, MaB, EnA, EnB, GeA, GeB, BiA, BiB, MuA, MuB, SpA, SpB, PhA };

// A selection from two half-years that meets every rule: 4 LK and 11 GK with 6 points each
// (LK 24 plain points, GK 66).
std::vector<tKurs> auswahl(tSemester a, tSemester b) {
  // The order must match Platz, whose values index this list: MaB is 3 and PhA is 14. Physics has
  // a single course, so PhA can be removed or lowered without touching a subject rule.
  return {kurs(sLK, f_Deutsch, a, 6),    kurs(sLK, f_Deutsch, b, 6),    kurs(sLK, f_Mathematik, a, 6),
          kurs(sLK, f_Mathematik, b, 6), kurs(sGK, f_Englisch, a, 6),   kurs(sGK, f_Englisch, b, 6),
          kurs(sGK, f_Geschichte, a, 6), kurs(sGK, f_Geschichte, b, 6), kurs(sGK, f_Biologie, a, 6),
          kurs(sGK, f_Biologie, b, 6),   kurs(sGK, f_Musik, a, 6),      kurs(sGK, f_Musik, b, 6),
          kurs(sGK, f_Sport, a, 6),      kurs(sGK, f_Sport, b, 6),      kurs(sGK, f_Physik, a, 6)};
}

void punkte(std::vector<tKurs>& k, std::initializer_list<Platz> plaetze, int p) {
  for (auto i : plaetze) k[i].kurs_punkte = p;
}

constexpr std::initializer_list<Platz> alle_gk = {EnA, EnB, GeA, GeB, BiA, BiB, MuA, MuB, SpA, SpB, PhA};

// Polish in place of English, taken from 11/1 to 12/2, as the Abitur subject with the given number.
void polnisch_als_abifach(tSchueler& s, std::vector<tKurs>& k, int nr) {
  // Language entry, courses taken and selection move to f_Polnisch together, which leaves the
  // Abitur number to decide. The rows below accept 3 and 4 and refuse 5.
  s.schueler_sprachen = {sprache(f_Polnisch, 7)};
  s.schueler_wahlen = kurse(sGK, f_Polnisch, {s11_1, s11_2, s12_1, s12_2}, 8);
  s.schueler_abifaecher = {abifach(1, f_Deutsch), abifach(nr, f_Polnisch)};
  k[EnA].kurs_fach = f_Polnisch;
  k[EnB].kurs_fach = f_Polnisch;
}

// A change gets both student and selection because the rules read both. erwartet is written in
// byte order without repeats, the form in which als_menge() gives the real messages.
struct Fall {
  std::string name;
  std::function<void(tSchueler&, std::vector<tKurs>&)> aendern;
  std::vector<std::string> erwartet;
};

// The prefix is what separates upper limits from minimum rules, so a new upper limit needs a text
// that starts the same way.
bool ist_obergrenze(const std::string& m) { return m.starts_with("Mehr als "); }

TEST(EinbringungFhr, OneRuleMutations) {
  // Rows keep a reserve elsewhere so that no second rule falls: 10 GK with 6 points still make 60,
  // and four with 4 points plus seven with 6 make 58, both above 55.
  const std::vector<Fall> faelle = {
      {"admissible as it stands", [](tSchueler&, std::vector<tKurs>&) {}, {}},
      {"10 GK", [](tSchueler&, std::vector<tKurs>& k) { k.erase(k.begin() + PhA); }, {"11 GK einbringen"}},
      {"12 GK", [](tSchueler&, std::vector<tKurs>& k) { k.push_back(kurs(sGK, f_Chemie, s12_1, 6)); },
       {"Mehr als 11 GK"}},
      {"3 LK, an sLKe counts as neither kind",
       [](tSchueler&, std::vector<tKurs>& k) {
         k[MaB].kurs_fachart = sLKe;
         // The three LK left must still reach the minimum: 8 + 6 + 6 = 20 plain points, 40 when
         // doubled. The sLKe course goes on counting for mathematics, so that rule holds too.
         k[DeA].kurs_punkte = 8;
       },
       {"4 LK einbringen"}},
      {"5 LK", [](tSchueler&, std::vector<tKurs>& k) { k.push_back(kurs(sLK, f_Geschichte, s12_1, 6)); },
       {"Mehr als 4 LK"}},
      {"LK 20 plain points", [](tSchueler&, std::vector<tKurs>& k) { punkte(k, {DeA, DeB, MaA, MaB}, 5); }, {}},
      {"LK 19 plain points",
       [](tSchueler&, std::vector<tKurs>& k) {
         // 5 + 5 + 5 + 4 = 19 plain points, doubled 38, just short of 40. The 4 is one LK deficit,
         // which is allowed.
         punkte(k, {DeA, DeB, MaA}, 5);
         punkte(k, {MaB}, 4);
       },
       {"Mindestens 40 Pkt im LK-Bereich"}},
      {"GK 55 points", [](tSchueler&, std::vector<tKurs>& k) { punkte(k, alle_gk, 5); }, {}},
      {"GK 54 points",
       [](tSchueler&, std::vector<tKurs>& k) {
         punkte(k, alle_gk, 5);
         punkte(k, {PhA}, 4);
       },
       {"Mindestens 55 Pkt im GK-Bereich"}},
      {"negative points enter the sums",
       [](tSchueler&, std::vector<tKurs>& k) {
         // Nine courses with 5, one with 10 and one with -1 give 45 + 10 - 1 = 54. Were -1 taken
         // as 0, the sum would be 55 and no message would appear.
         punkte(k, alle_gk, 5);
         punkte(k, {SpA}, 10);
         punkte(k, {PhA}, -1);
       },
       {"Mindestens 55 Pkt im GK-Bereich"}},
      {"one German course", [](tSchueler&, std::vector<tKurs>& k) { k[DeB].kurs_fach = f_Informatik; },
       {"Deutsch fehlt"}},
      {"one mathematics course", [](tSchueler&, std::vector<tKurs>& k) { k[MaB].kurs_fach = f_Informatik; },
       {"Mathematik fehlt"}},
      {"one course each of two social sciences",
       [](tSchueler&, std::vector<tKurs>& k) { k[GeB].kurs_fach = f_Politikwissenschaft; }, {"GW-Fach fehlt"}},
      {"two f_Recht courses",
       [](tSchueler&, std::vector<tKurs>& k) { k[GeA].kurs_fach = k[GeB].kurs_fach = f_Recht; }, {}},
      {"one course each of two natural sciences",
       [](tSchueler&, std::vector<tKurs>& k) { k[BiB].kurs_fach = f_Informatik; }, {"Naturwissenschaft fehlt"}},
      {"two f_Chemie courses",
       [](tSchueler&, std::vector<tKurs>& k) { k[BiA].kurs_fach = k[BiB].kurs_fach = f_Chemie; }, {}},
      {"language taken only 11/1 to 12/1", [](tSchueler& s, std::vector<tKurs>&) { s.schueler_wahlen.pop_back(); },
       {"Fremdsprache fehlt"}},
      {"language with 0 points in 11/2",
       [](tSchueler& s, std::vector<tKurs>&) { s.schueler_wahlen[1].kurs_punkte = 0; }, {"Fremdsprache fehlt"}},
      {"language not graded yet in 11/2",
       [](tSchueler& s, std::vector<tKurs>&) { s.schueler_wahlen[1].kurs_punkte = -1; }, {}},
      {"language once in the selection", [](tSchueler&, std::vector<tKurs>& k) { k[EnB].kurs_fach = f_Musik; },
       {"Fremdsprache fehlt"}},
      {"subject without a language entry", [](tSchueler& s, std::vector<tKurs>&) { s.schueler_sprachen.clear(); },
       {"Fremdsprache fehlt"}},
      {"a later language entry qualifies",
       [](tSchueler& s, std::vector<tKurs>&) {
         // English comes second, so the search must go on past a first language that does not
         // qualify.
         s.schueler_sprachen = {sprache(f_Franzoesisch, 7), sprache(f_Englisch, 5)};
       },
       {}},
      {"f_Polnisch as Abitur subject 3", [](tSchueler& s, std::vector<tKurs>& k) { polnisch_als_abifach(s, k, 3); },
       {}},
      {"f_Polnisch as Abitur subject 4", [](tSchueler& s, std::vector<tKurs>& k) { polnisch_als_abifach(s, k, 4); },
       {}},
      {"f_Polnisch as Abitur subject 5", [](tSchueler& s, std::vector<tKurs>& k) { polnisch_als_abifach(s, k, 5); },
       {"Fremdsprache fehlt"}},
      {"4 GK deficits", [](tSchueler&, std::vector<tKurs>& k) { punkte(k, {EnA, EnB, GeA, GeB}, 4); }, {}},
      {"5 GK deficits, 0 points included",
       [](tSchueler&, std::vector<tKurs>& k) {
         // The 15s keep the GK sum out of play (6 x 15 + 4 x 4 = 106), so the fifth deficit, the
         // course with 0 points, is the one broken rule.
         punkte(k, alle_gk, 15);
         punkte(k, {EnA, EnB, GeA, GeB}, 4);
         punkte(k, {BiA}, 0);
       },
       {"Mehr als 4 GK-Defizite"}},
      {"negative points are no deficit",
       [](tSchueler&, std::vector<tKurs>& k) {
         punkte(k, alle_gk, 15);
         punkte(k, {EnA, EnB, GeA, GeB, BiA}, -1);
       },
       {}},
      {"2 LK deficits", [](tSchueler&, std::vector<tKurs>& k) { punkte(k, {DeA, DeB}, 4); }, {}},
      {"3 LK deficits",
       [](tSchueler&, std::vector<tKurs>& k) {
         punkte(k, {DeA, DeB, MaA}, 4);
         // 4 + 4 + 4 + 8 = 20 keeps the LK sum at its minimum, so the third deficit stands alone.
         punkte(k, {MaB}, 8);
       },
       {"Mehr als 2 LK-Defizite"}},
      {"a course listed twice counts twice", [](tSchueler&, std::vector<tKurs>& k) { k[DeB] = k[DeA]; }, {}},
      {"a repeated GK is the twelfth", [](tSchueler&, std::vector<tKurs>& k) { k.push_back(k[MuA]); },
       {"Mehr als 11 GK"}},
      {"empty selection: no upper limit",
       [](tSchueler&, std::vector<tKurs>& k) { k.clear(); },
       {"11 GK einbringen", "4 LK einbringen", "Deutsch fehlt", "Fremdsprache fehlt", "GW-Fach fehlt",
        "Mathematik fehlt", "Mindestens 40 Pkt im LK-Bereich", "Mindestens 55 Pkt im GK-Bereich",
        "Naturwissenschaft fehlt"}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Student and selection are made anew for each row, as the change works on them in place.
    tSchueler s = mit_englisch();
    auto k = auswahl(s12_1, s12_2);
    f.aendern(s, k);
    EXPECT_EQ(als_menge(einbringung_fhr_alle_fehler(s, k)), f.erwartet);
    // A row that expects nothing but upper limits must pass the minimum check, and the other way
    // round. any_of is false on an empty list, so the unchanged selection has to pass both.
    const bool mindest = std::any_of(f.erwartet.begin(), f.erwartet.end(), [](auto& m) { return !ist_obergrenze(m); });
    const bool maxima = std::any_of(f.erwartet.begin(), f.erwartet.end(), ist_obergrenze);
    EXPECT_EQ(einbringung_fhr_unzulaessig(s, k), mindest);
    EXPECT_EQ(fhr_maxima_unzulaessig(k), maxima);
  }
}

TEST(EinbringungFhr, AllThirteenMessagesInByteOrder) {
  // Twelve GK and five LK, all with 1 point, all in one subject, break everything but the two counts.
  std::vector<tKurs> k;
  for (int i = 0; i < 12; ++i) k.push_back(kurs(sGK, f_Sport, s12_1, 1, i));
  for (int i = 0; i < 5; ++i) k.push_back(kurs(sLK, f_Sport, s12_2, 1, i));
  Meldungen m = einbringung_fhr_alle_fehler(mit_englisch(), k);
  // An empty selection adds the two messages a surplus cannot give, the missing GK and LK. The
  // calls return 11 and 9 messages with 7 in common, which als_menge() reduces to 13.
  for (auto x : einbringung_fhr_alle_fehler(mit_englisch(), {})) m.push_back(x);
  EXPECT_EQ(als_menge(m), (std::vector<std::string>{
                              "11 GK einbringen", "4 LK einbringen", "Deutsch fehlt", "Fremdsprache fehlt",
                              "GW-Fach fehlt", "Mathematik fehlt", "Mehr als 11 GK", "Mehr als 2 LK-Defizite",
                              "Mehr als 4 GK-Defizite", "Mehr als 4 LK", "Mindestens 40 Pkt im LK-Bereich",
                              "Mindestens 55 Pkt im GK-Bereich", "Naturwissenschaft fehlt"}));
}

TEST(EinbringungFhr, DeficitsCountByExactKindAndRepetition) {
  // The two equal courses with 0 points and the one with 4 make 3. Those with 5 and -1 are no
  // deficits, and the sLKe course enters neither the sGK nor the sLK count.
  const std::vector<tKurs> k = {kurs(sGK, f_Sport, s12_1, 0),  kurs(sGK, f_Sport, s12_1, 0),
                                kurs(sGK, f_Musik, s12_1, 4),  kurs(sGK, f_Musik, s12_2, 5),
                                kurs(sGK, f_Musik, s12_2, -1), kurs(sLKe, f_Musik, s12_2, 2)};
  EXPECT_EQ(anzahl_defizite_fachart(sGK, k), 3);
  EXPECT_EQ(anzahl_defizite_fachart(sLK, k), 0);
  EXPECT_EQ(anzahl_defizite_fachart(sGK, {}), 0);
}

TEST(EinbringungFhr, PreparedRulesFollowAnUpdatedCount) {
  const tSchueler s = mit_englisch();
  const FhrRegeln regeln(s);
  const auto k = auswahl(s12_1, s12_2);
  KursZaehlung z = zaehlung(k);
  EXPECT_FALSE(regeln.unzulaessig(z));
  z.weg(k[EnB]);
  // Compared without als_menge(), so the order of the messages matters here.
  EXPECT_EQ(regeln.fehler(z), (Meldungen{"11 GK einbringen", "Fremdsprache fehlt"}));
  z.hinzu(k[EnB]);
  z.hinzu(kurs(sGK, f_Chemie, s12_1, 6));
  // A twelfth GK breaks an upper limit, which unzulaessig() does not report; a full answer needs
  // both checks.
  EXPECT_FALSE(regeln.unzulaessig(z));
  EXPECT_TRUE(fhr_maxima_unzulaessig(z));
}

// The three checks of the user's own selections.
struct BlockZeile {
  Ergebnisse (*block)(const tSchueler&);
  // A pointer to member lets one test body fill the field that belongs to the row's block.
  std::vector<tKurs> tSchueler::*feld;
  int erg_num;
  tSemester a, b;            // the row's half-years
  tSemester fremd1, fremd2;  // two half-years outside them
  std::string keine_angaben, unzulaessig, ok;
};

// LK points count double: 4 x 6 x 2 = 48, plus 11 x 6 = 66, gives 114. The refused selection has
// lost one German LK, which leaves 3 LK, one German course and 18 plain points, 36 doubled; hence
// its three messages, each closed by a bar.
const std::vector<BlockZeile> block_zeilen = {
    {check_fhr12_2_block, &tSchueler::schueler_eb_fhr12_2, 16, s12_1, s12_2, s13_1, s13_2,
     "Einbringung FHR12_2: Keine Angaben",
     "Einbringung FHR12_2: unzulässig, 4 LK einbringen|Deutsch fehlt|Mindestens 40 Pkt im LK-Bereich|",
     "Einbringung FHR12_2: Ok\nEinbringung FHR12_2 Punkte: 114\nEinbringung FHR12_2 Punkte LK: 48\n"
     "Einbringung FHR12_2 Punkte GK: 66\nEinbringung FHR12_2 Note: 36"},
    {check_fhr13_1_block, &tSchueler::schueler_eb_fhr13_1, 17, s12_2, s13_1, s12_1, s13_2,
     "Einbringung FHR13_1: Keine Angaben",
     "Einbringung FHR13_1: unzulässig, 4 LK einbringen|Deutsch fehlt|Mindestens 40 Pkt im LK-Bereich|",
     "Einbringung FHR13_1: Ok\nEinbringung FHR13_1 Punkte: 114\nEinbringung FHR13_1 Punkte LK: 48\n"
     "Einbringung FHR13_1 Punkte GK: 66\nEinbringung FHR13_1 Note: 36"},
    {check_fhr13_2_block, &tSchueler::schueler_eb_fhr13_2, 18, s13_1, s13_2, s12_1, s12_2,
     "Einbringung FHR13_2: Keine Angaben",
     "Einbringung FHR13_2: unzulässig, 4 LK einbringen|Deutsch fehlt|Mindestens 40 Pkt im LK-Bereich|",
     "Einbringung FHR13_2: Ok\nEinbringung FHR13_2 Punkte: 114\nEinbringung FHR13_2 Punkte LK: 48\n"
     "Einbringung FHR13_2 Punkte GK: 66\nEinbringung FHR13_2 Note: 36"},
};

Ergebnisse ergebnis(int num, const std::string& text) { return {tErg{num, text}}; }

TEST(CheckFhrBlock, TextsOfTheThreeRows) {
  for (const auto& z : block_zeilen) {
    SCOPED_TRACE(z.erg_num);
    tSchueler s = mit_englisch();
    EXPECT_EQ(z.block(s), ergebnis(z.erg_num, z.keine_angaben));

    // Courses from other half-years alone are treated as no entry, not as a selection that breaks
    // the rules.
    s.*z.feld = auswahl(z.fremd1, z.fremd2);
    EXPECT_EQ(z.block(s), ergebnis(z.erg_num, z.keine_angaben));

    // Courses of other half-years are left out before the rules count.
    dazu(s.*z.feld, auswahl(z.a, z.b));
    EXPECT_EQ(z.block(s), ergebnis(z.erg_num, z.ok));

    // Assigned afresh, because the list still starts with the courses of other half-years and DeB
    // is a place in the order of auswahl().
    s.*z.feld = auswahl(z.a, z.b);
    (s.*z.feld).erase((s.*z.feld).begin() + DeB);
    EXPECT_EQ(z.block(s), ergebnis(z.erg_num, z.unzulaessig));
  }
}

TEST(CheckFhrBlock, OkTotalsTakeEveryCourseAsItStands) {
  tSchueler s = mit_englisch();
  auto k = auswahl(s12_1, s12_2);
  k[SpB].kurs_punkte = -1;                           // not graded yet: stays, adds -1
  k[PhA] = k[MuA];                                   // a repeated GK counts twice
  k.push_back(kurs(sLKe, f_Informatik, s12_2, 15));  // no kind rule, but part of the GK total
  s.schueler_eb_fhr12_2 = k;
  // The GK total is 66, less 7 for the course that went from 6 to -1, plus 15 for the sLKe course:
  // 74. The repeat changes nothing, as both courses had 6 points. With LK 48 the sum is 122. The
  // sLKe course stands beside eleven sGK and still breaks no upper limit.
  EXPECT_EQ(check_fhr12_2_block(s), ergebnis(16,
                                             "Einbringung FHR12_2: Ok\nEinbringung FHR12_2 Punkte: 122\n"
                                             "Einbringung FHR12_2 Punkte LK: 48\nEinbringung FHR12_2 Punkte GK: 74\n"
                                             "Einbringung FHR12_2 Note: 35"));
}

}  // namespace
}  // namespace oberstufe
