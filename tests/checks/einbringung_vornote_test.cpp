/*
 * Checks the minimum rules and upper limits for the courses brought into the Vornote, the choice
 * of candidate courses, and the report lines. grundauswahl() meets the minimum rules, and a row's
 * change to the selection or the student must bring out exactly the messages it names. Many
 * changes swap a subject or half-year and remove nothing, since a lost course would break the
 * count rule too. Later tests update a prepared count course by course, then cover qualikurse(),
 * which filters and maps courses, and the blocks that report on the student's own lists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using H = tSemester;

const std::string R1 = "min. 24 GK";
const std::string R2 = "min. 8 LK";
const std::string R3 = "Abifächer müssen mit 4 Kursen eingebracht werden";
const std::string R4 = "Abschlusskurs des 5. Prüfungsfachs einbringen";
const std::string R5 = "Abschlusskurs des 5. Prüfungsfachs einbringen (Sport-Theorie)";
const std::string R6 = "Einbringung 3xSport-Praxis + 1x SportTheorie";
const std::string R7 = "4 Kurse Deutsch";
// The leading space belongs to the text and makes this message sort first in byte order, ahead of
// those starting with a digit.
const std::string R8 = " 4 Kurse einer Fremdsprache";
const std::string R9 = "4 Kurse Mathematik";
const std::string R10 = "4 Kurse einer Naturwissenschaft";
const std::string R11 = "2 Kurse Physik/Chemie";
const std::string R12 = "2 Kurse Kunst/Musik";
const std::string R13 = "4 Kurse einer Gesellschaftswissenschaft";
const std::string R14 = "Kurse 3/4 Politikwissenschaft einbringen";
const std::string R15 = "2 Kurse Geschichte";

// 8 LK and 24 GK that meet every minimum rule and no more: each rule is one change away.
std::vector<tKurs> grundauswahl(int gk_punkte = 10, int lk_punkte = 10) {
  std::vector<tKurs> k;
  for (auto f : {F::f_Englisch, F::f_Biologie}) dazu(k, kurse(A::sLK, f, Q, lk_punkte));
  // Five GK subjects with 4 courses each and the two pairs below give 24, which is the minimum and
  // the upper limit at once.
  for (auto f : {F::f_Deutsch, F::f_Mathematik, F::f_Erdkunde, F::f_Informatik, F::f_Geschichte}) {
    dazu(k, kurse(A::sGK, f, Q, gk_punkte));
  }
  // Physics serves two rules: 13/2 is the final course of the 5th Abitur subject, and the pair
  // makes up the 2 courses in physics or chemistry.
  dazu(k, kurse(A::sGK, F::f_Physik, {H::s13_1, H::s13_2}, gk_punkte));
  dazu(k, kurse(A::sGK, F::f_Musik, {H::s12_1, H::s12_2}, gk_punkte));
  return k;
}

tSchueler grundschueler() {
  tSchueler s;
  s.schueler_abifaecher = {abifach(1, F::f_Englisch), abifach(2, F::f_Biologie), abifach(3, F::f_Erdkunde),
                           abifach(4, F::f_Informatik), abifach(5, F::f_Physik)};
  // Two languages begun by year 10 are what makes the art or music rule apply.
  s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Franzoesisch, 7)};
  s.schueler_wahlen = grundauswahl();
  return s;
}

// Applies the change to the first course of the subject in the half-year.
void aendern(std::vector<tKurs>& k, F fach, H semester, const std::function<void(tKurs&)>& aenderung) {
  for (auto& c : k) {
    if (c.kurs_fach == fach && c.kurs_semester == semester) {
      aenderung(c);
      return;
    }
  }
  // A row that names a missing course must not pass as an unchanged one. FAIL() returns from this
  // helper alone, and the calling test goes on.
  FAIL() << "no such course";
}

void fach_wechseln(std::vector<tKurs>& k, F fach, H semester, F neu) {
  // Swapping the subject keeps the number of courses and their kind, so the count rules R1 and R2
  // stay met.
  aendern(k, fach, semester, [neu](tKurs& c) { c.kurs_fach = neu; });
}

void weg(std::vector<tKurs>& k, F fach, H semester) {
  std::erase_if(k, [&](const tKurs& c) { return c.kurs_fach == fach && c.kurs_semester == semester; });
}

struct Fall {
  std::string name;
  std::function<void(tSchueler&, std::vector<tKurs>&)> aenderung;
  std::vector<std::string> erwartet;
};

TEST(EinbringungVornote, EachMinimumRuleOneChangeAway) {
  const std::vector<Fall> faelle = {
      {"Grundauswahl", [](tSchueler&, std::vector<tKurs>&) {}, {}},
      {"23 GK", [](tSchueler&, std::vector<tKurs>& k) { weg(k, F::f_Geschichte, H::s12_1); }, {R1}},
      {"7 LK, sLKe zaehlt nicht",
       [](tSchueler&, std::vector<tKurs>& k) {
         aendern(k, F::f_Englisch, H::s12_1, [](tKurs& c) { c.kurs_fachart = A::sLKe; });
       },
       {R2}},
      {"Abifach 4 mit 3 Kursen",
       [](tSchueler&, std::vector<tKurs>& k) { fach_wechseln(k, F::f_Informatik, H::s12_1, F::f_Geschichte); },
       {R3}},
      {"Abifach 5 ohne 13/2",
       [](tSchueler&, std::vector<tKurs>& k) {
         // Both physics courses stay in the selection, so the rule on the final course is the one
         // that breaks.
         aendern(k, F::f_Physik, H::s13_2, [](tKurs& c) { c.kurs_semester = H::s12_2; });
       },
       {R4}},
      {"Sport Abifach 5 ohne Sport-Theorie 13/2",
       [](tSchueler& s, std::vector<tKurs>&) { s.schueler_abifaecher[4].abifach_fach = F::f_Sport; }, {R5}},
      {"Sport Abifach 5 mit Sport-Theorie 13/2",
       [](tSchueler& s, std::vector<tKurs>& k) {
         s.schueler_abifaecher[4].abifach_fach = F::f_Sport;
         // A spare history course becomes sport theory in 13/2: there are still 24 GK, and history
         // keeps 3 where 2 are needed.
         aendern(k, F::f_Geschichte, H::s12_1, [](tKurs& c) {
           c.kurs_fach = F::f_SportTheorie;
           c.kurs_semester = H::s13_2;
         });
       },
       {}},
      {"Sport Abifach 3 ohne Sportkurse",
       [](tSchueler& s, std::vector<tKurs>&) { s.schueler_abifaecher[2].abifach_fach = F::f_Sport; }, {R6}},
      {"Sport Abifach 2 mit 3 Praxis und 1 Theorie",
       [](tSchueler& s, std::vector<tKurs>& k) {
         // The four added sport courses raise the GK to 28. That does not concern the minimum
         // rules; the upper limit is asked separately.
         s.schueler_abifaecher[1].abifach_fach = F::f_Sport;
         dazu(k, kurse(A::sGK, F::f_Sport, {H::s12_1, H::s12_2, H::s13_1}, 10));
         dazu(k, kurse(A::sGK, F::f_SportTheorie, {H::s13_2}, 10));
       },
       {}},
      {"Sport Abifach 2 mit 4 Praxis",
       [](tSchueler& s, std::vector<tKurs>& k) {
         s.schueler_abifaecher[1].abifach_fach = F::f_Sport;
         dazu(k, kurse(A::sGK, F::f_Sport, Q, 10));
       },
       {R6}},
      {"3 Kurse Deutsch",
       [](tSchueler&, std::vector<tKurs>& k) { fach_wechseln(k, F::f_Deutsch, H::s12_1, F::f_Informatik); }, {R7}},
      {"keine Fremdsprache mit 4 Kursen",
       [](tSchueler& s, std::vector<tKurs>&) { s.schueler_sprachen = {sprache(F::f_Franzoesisch, 7)}; }, {R8}},
      {"spaet begonnene Fremdsprache zaehlt",
       [](tSchueler& s, std::vector<tKurs>&) { s.schueler_sprachen = {sprache(F::f_Englisch, 11)}; }, {}},
      {"3 Kurse Mathematik",
       [](tSchueler&, std::vector<tKurs>& k) { fach_wechseln(k, F::f_Mathematik, H::s12_1, F::f_Informatik); },
       {R9}},
      {"keine Naturwissenschaft mit 4 Kursen",
       [](tSchueler&, std::vector<tKurs>& k) { fach_wechseln(k, F::f_Biologie, H::s12_1, F::f_Chemie); },
       {R10, R3}},
      {"je 1 Kurs Physik und Chemie",
       [](tSchueler&, std::vector<tKurs>& k) { fach_wechseln(k, F::f_Physik, H::s13_1, F::f_Chemie); }, {R11}},
      {"je 1 Kurs Musik und Kunst",
       [](tSchueler&, std::vector<tKurs>& k) { fach_wechseln(k, F::f_Musik, H::s12_2, F::f_Bildende_Kunst); },
       {R12}},
      {"Kunst/Musik nur bei zwei Fremdsprachen bis Klasse 10",
       [](tSchueler& s, std::vector<tKurs>& k) {
         fach_wechseln(k, F::f_Musik, H::s12_2, F::f_Bildende_Kunst);
         // English is listed twice and French starts after year 10, so this counts as one language
         // and the art or music rule drops out.
         s.schueler_sprachen = {sprache(F::f_Englisch, 5), sprache(F::f_Franzoesisch, 11),
                                sprache(F::f_Englisch, 7)};
       },
       {}},
      {"keine Gesellschaftswissenschaft mit 4 Kursen",
       [](tSchueler&, std::vector<tKurs>& k) {
         // Both subjects must drop to 3 courses, since either one with 4 would satisfy the rule.
         // R3 follows because f_Erdkunde is Abitur subject 3.
         fach_wechseln(k, F::f_Erdkunde, H::s12_1, F::f_Informatik);
         fach_wechseln(k, F::f_Geschichte, H::s12_1, F::f_Informatik);
       },
       {R13, R3}},
      {"nur Geschichte durchgehend, ohne Politik",
       [](tSchueler& s, std::vector<tKurs>&) {
         // The change is in the courses taken, not in the selection: 0 points in 12/2 end the run
         // of f_Erdkunde, which leaves history as the continuous subject and calls for politics in
         // 13/1 and 13/2.
         aendern(s.schueler_wahlen, F::f_Erdkunde, H::s12_2, [](tKurs& c) { c.kurs_punkte = 0; });
       },
       {R14}},
      {"nur Geschichte durchgehend, Politik 13/1 und 13/2 eingebracht",
       [](tSchueler& s, std::vector<tKurs>& k) {
         aendern(s.schueler_wahlen, F::f_Erdkunde, H::s12_2, [](tKurs& c) { c.kurs_punkte = 0; });
         // An LK with 3 points and a GK with 1 both serve; this rule does not depend on kind or on
         // a pass.
         dazu(k, {kurs(A::sLK, F::f_Politikwissenschaft, H::s13_1, 3),
                  kurs(A::sGK, F::f_Politikwissenschaft, H::s13_2, 1)});
       },
       {}},
      {"nur Geschichte durchgehend, Politik zweimal 13/1",
       [](tSchueler& s, std::vector<tKurs>& k) {
         aendern(s.schueler_wahlen, F::f_Erdkunde, H::s12_2, [](tKurs& c) { c.kurs_punkte = 0; });
         dazu(k, {kurs(A::sGK, F::f_Politikwissenschaft, H::s13_1, 9, 1),
                  kurs(A::sGK, F::f_Politikwissenschaft, H::s13_1, 9, 2)});
       },
       {R14}},
      {"1 Kurs Geschichte",
       [](tSchueler&, std::vector<tKurs>& k) {
         for (auto h : {H::s12_1, H::s12_2, H::s13_1}) fach_wechseln(k, F::f_Geschichte, h, F::f_Informatik);
       },
       {R15}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto s = grundschueler();
    auto k = grundauswahl();
    fall.aenderung(s, k);
    EXPECT_EQ(als_menge(einbringung_vornote_fehler(s, k)), fall.erwartet);
    EXPECT_EQ(einbringung_vornote_unzulaessig(s, k), !fall.erwartet.empty());
  }
}

TEST(EinbringungVornote, EmptyListBreaksEveryRuleThatApplies) {
  auto s = grundschueler();
  s.schueler_wahlen.clear();
  // Thirteen of the fifteen messages: R5 and R6 need sport as an Abitur subject. Byte order puts
  // digits before capitals and capitals before small letters.
  const std::vector<std::string> erwartet = {R8, R15, R12, R11, R7, R9, R13, R10, R3, R4, R14, R1, R2};
  EXPECT_EQ(als_menge(einbringung_vornote_fehler(s, {})), erwartet);
}

TEST(EinbringungVornote, AllMessagesJoinMinimumRulesAndUpperLimits) {
  const auto s = grundschueler();
  auto k = grundauswahl();
  // Four history courses with 0 points and German with 4 make five deficits, one over the limit.
  // Courses with 0 points still count as brought in, so R15 is not reported.
  for (auto h : Q) aendern(k, F::f_Geschichte, h, [](tKurs& c) { c.kurs_punkte = 0; });
  aendern(k, F::f_Deutsch, H::s12_1, [](tKurs& c) { c.kurs_punkte = 4; });
  weg(k, F::f_Musik, H::s12_2);
  const std::vector<std::string> erwartet = {R12, "maximal 4 GK-Defizite", R1};
  EXPECT_EQ(als_menge(einbringung_vornote_alle_fehler(s, k)), erwartet);
}

TEST(EinbringungVornote, PreparedRulesFollowACountUpdatedCourseByCourse) {
  const VornoteRegeln regeln(grundschueler());
  auto z = zaehlung(grundauswahl());
  EXPECT_FALSE(regeln.unzulaessig(z));
  // Has the kind, subject, half-year and points of the course in grundauswahl(), so that taking it
  // away undoes exactly what was counted.
  const auto physik = kurs(A::sGK, F::f_Physik, H::s13_2, 10);
  z.weg(physik);
  EXPECT_TRUE(regeln.unzulaessig(z));
  // Sport fills the count back up to 24, so R1 is met again and the two physics rules remain
  // broken.
  z.hinzu(kurs(A::sGK, F::f_Sport, H::s12_1, 10));
  EXPECT_EQ(regeln.fehler(z), (Meldungen{R4, R11}));
  z.hinzu(physik);
  EXPECT_FALSE(regeln.unzulaessig(z));
  // With physics back there are 25 GK: enough for the minimum rules, one too many for the upper
  // limit.
  EXPECT_TRUE(regeln.maxima_unzulaessig(z));
  EXPECT_EQ(regeln.maxima_fehler(z), (Meldungen{"maximal 24 GK"}));
}

TEST(Qualikurse, KindsMappedAndNonCandidatesDropped) {
  tSchueler s;
  s.schueler_abifaecher = {abifach(1, F::f_Deutsch), abifach(2, F::f_Englisch), abifach(3, F::f_Mathematik)};
  // Six of these twelve remain. sLKe becomes sLK for subjects 1 and 2 but sGK for subject 3; sLKa
  // becomes sGK, as does the sLK in chemistry, which is no Abitur subject. The sLK and sLKe German
  // courses with 11 points turn into the same course and are kept once. Courses of 11/2, s11 and
  // sSonder drop out, as do those with 0 or -1 points.
  const std::vector<tKurs> liste = {
      kurs(A::sLKe, F::f_Englisch, H::s12_1, 10),    kurs(A::sLKe, F::f_Mathematik, H::s12_1, 10),
      kurs(A::sLKa, F::f_Deutsch, H::s12_2, 10),     kurs(A::sLK, F::f_Deutsch, H::s13_1, 20),
      kurs(A::sLK, F::f_Chemie, H::s13_2, 9),        kurs(A::sLK, F::f_Deutsch, H::s12_2, 11),
      kurs(A::sLKe, F::f_Deutsch, H::s12_2, 11),     kurs(A::sGK, F::f_Physik, H::s11_2, 15),
      kurs(A::sLK, F::f_Deutsch, H::s12_1, 0),       kurs(A::sGK, F::f_Physik, H::s13_2, -1),
      kurs(A::sGK, F::f_Sonstige, H::s11, 10),       kurs(A::sGK, F::f_Sonstige, H::sSonder, 10),
  };
  // The result is ordered by kind, GK first, then by subject and half-year, whatever order the
  // input had.
  const std::vector<tKurs> erwartet = {
      kurs(A::sGK, F::f_Deutsch, H::s12_2, 10),      kurs(A::sGK, F::f_Mathematik, H::s12_1, 10),
      kurs(A::sGK, F::f_Chemie, H::s13_2, 9),        kurs(A::sLK, F::f_Deutsch, H::s12_2, 11),
      kurs(A::sLK, F::f_Deutsch, H::s13_1, 20),      kurs(A::sLK, F::f_Englisch, H::s12_1, 10),
  };
  EXPECT_EQ(qualikurse(s, liste), erwartet);
}

TEST(Qualikurse, FinalCoursesOfAbiturSubjectsKeepKindAndPoints) {
  tSchueler s;
  s.schueler_abifaecher = {abifach(1, F::f_Deutsch), abifach(2, F::f_Deutsch), abifach(5, F::f_Physik)};
  // Points do not matter here, unlike in qualikurse(): 0 and -1 stay in. The physics course of
  // 13/1 and chemistry, no Abitur subject, fall out. German is an Abitur subject twice, yet its
  // course is listed once.
  s.schueler_wahlen = {kurs(A::sLK, F::f_Deutsch, H::s13_2, 0), kurs(A::sGK, F::f_Physik, H::s13_2, -1),
                       kurs(A::sGK, F::f_Physik, H::s13_1, 8), kurs(A::sGK, F::f_Chemie, H::s13_2, 8)};
  EXPECT_EQ(abschlusskurse_der_abifaecher(s),
            (std::vector<tKurs>{kurs(A::sGK, F::f_Physik, H::s13_2, -1), kurs(A::sLK, F::f_Deutsch, H::s13_2, 0)}));
}

TEST(VornoteBloecke, QualikurseLineHasTwoLines) {
  EXPECT_EQ(qualikurse_block(tSchueler{}), (Ergebnisse{{9, "Qualikurse: \nAbikurse: "}}));
  tSchueler s;
  s.schueler_abifaecher = {abifach(1, F::f_Deutsch), abifach(5, F::f_Physik)};
  s.schueler_wahlen = {kurs(A::sLK, F::f_Deutsch, H::s13_2, 11, 4), kurs(A::sGK, F::f_Physik, H::s13_2, 0, 3),
                       kurs(A::sLK, F::f_Deutsch, H::s12_1, 12, 2)};
  // Physics with 0 points is missing from the first line but present in the second, which keeps
  // final courses whatever their points.
  EXPECT_EQ(qualikurse_block(s), (Ergebnisse{{9,
                                              "Qualikurse: sLK,f_Deutsch,s12_1,12,2|sLK,f_Deutsch,s13_2,11,4|\n"
                                              "Abikurse: sGK,f_Physik,s13_2,0,3|sLK,f_Deutsch,s13_2,11,4|"}}));
}

TEST(VornoteBloecke, CheckOfOwnSelection) {
  auto s = grundschueler();
  // A course of 11/2 and one with 0 points do not count as entries, so the block reports no
  // selection and lists no broken rules.
  s.schueler_eb_vornote = {kurs(A::sGK, F::f_Deutsch, H::s11_2, 15), kurs(A::sGK, F::f_Deutsch, H::s12_1, 0)};
  EXPECT_EQ(check_vornote_block(s), (Ergebnisse{{15, "Einbringung Vornote: Keine Angaben"}}));

  s.schueler_eb_vornote = grundauswahl();
  weg(s.schueler_eb_vornote, F::f_Musik, H::s12_2);
  EXPECT_EQ(check_vornote_block(s),
            (Ergebnisse{{15, "Einbringung Vornote: unzulässig, 2 Kurse Kunst/Musik|min. 24 GK|"}}));

  s.schueler_eb_vornote = grundauswahl(5, 10);
  // Doubling the list must change nothing: repeats count once, giving 24 x 5 = 120 and 8 x 10 x 2
  // = 160. The 11/2 course added next is ignored as well.
  dazu(s.schueler_eb_vornote, s.schueler_eb_vornote);
  s.schueler_eb_vornote.push_back(kurs(A::sGK, F::f_Sport, H::s11_2, 15));
  EXPECT_EQ(check_vornote_block(s), (Ergebnisse{{15,
                                                 "Einbringung Vornote: Ok\nEinbringung GK-Bereich: 120\n"
                                                 "Einbringung LK-Bereich: 160\nEinbringung Abiturzulassung: Ok"}}));

  s.schueler_eb_vornote = grundauswahl(5, 5);
  // One 4 among the fives leaves 7 x 5 + 4 = 39 plain LK points, 78 doubled. The selection itself
  // stays Ok; the shortfall shows in the admission line.
  aendern(s.schueler_eb_vornote, F::f_Biologie, H::s12_1, [](tKurs& c) { c.kurs_punkte = 4; });
  EXPECT_EQ(check_vornote_block(s), (Ergebnisse{{15,
                                                 "Einbringung Vornote: Ok\nEinbringung GK-Bereich: 120\n"
                                                 "Einbringung LK-Bereich: 78\nEinbringung Abiturzulassung: "
                                                 "Mindestpunktzahl im LK-Bereich nicht erreicht"}}));
}

}  // namespace
}  // namespace oberstufe
