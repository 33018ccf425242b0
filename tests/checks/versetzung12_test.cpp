/*
 * Checks whether the courses of half-year 11/2 let a student move up. Table rows add courses to a
 * fixed base of passed ones, and the messages that come back are compared as a set, where an empty
 * set means success. The tests go from deficits and their compensation to the rule that enough
 * passed courses cancel them, then to the subject sets behind both rules, and end with the text of
 * the report record.
 */
#include "engine/checks/versetzung12.hpp"

#include <gtest/gtest.h>

#include "engine/report/bloecke.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using S = tSemester;
using Texte = std::vector<std::string>;

struct Note {
  F fach;
  int punkte;
};

// Eight passed courses of 6 points in 11/2 (none compensating) plus the given courses of 11/2.
tSchueler schueler_11_2(std::initializer_list<Note> dazu) {
  tSchueler s;
  for (F f : {F::f_Deutsch, F::f_Englisch, F::f_Franzoesisch, F::f_Geschichte, F::f_Erdkunde, F::f_Mathematik,
              F::f_Biologie, F::f_Chemie}) {
    s.schueler_wahlen.push_back(kurs(A::sGK, f, S::s11_2, 6));
  }
  // Courses are appended, not merged: Deutsch with 7 points stands beside the base course of 6.
  // The parameter hides the helper function dazu that a later test calls.
  for (auto n : dazu) s.schueler_wahlen.push_back(kurs(A::sGK, n.fach, S::s11_2, n.punkte));
  return s;
}

// An empty list means that no rule is broken. Where a row expects two messages they stand in
// sorted order, "Mehr" before "Zwei", as als_menge delivers them.
const Texte ok{};
const Texte ausgleich{"Defizite können nicht ausgeglichen werden"};
const Texte mehr{"Mehr als zwei Defizite in 11/2"};
// This rule counts subjects, not courses, and compensation does not lift it. Two Informatik
// courses with 0 points give the compensation message instead, while Informatik and Philosophie at
// 0 give this one even with two subjects at 9.
const Texte null{"Zwei Kurse mit 0 Punkten in 11/2"};

// Points from 0 to 4 are a deficit; negative points are not. One deficit is accepted. Two need two
// different compensating subjects with at least 7 points, and arts and sport together supply at
// most one of them, so Musik 9, Sport 12 and Bildende Kunst 7 are not enough.
TEST(Versetzung12, DeficitsAndCompensation) {
  struct Fall {
    const char* name;
    std::initializer_list<Note> dazu;
    Texte erwartet;
  };
  // The plain array matters: initialising it with braces keeps the arrays behind the
  // initializer_list members alive as long as the table. Copied into a std::vector, the lists
  // would refer to arrays that end with the statement.
  const Fall faelle[] = {
      {"no deficit", {}, ok},
      {"one deficit", {{F::f_Informatik, 0}}, ok},
      {"two deficits, no compensation", {{F::f_Informatik, 3}, {F::f_Sport, 4}}, ausgleich},
      {"two deficits, subject and arts compensate",
       {{F::f_Informatik, 3}, {F::f_Sport, 4}, {F::f_Mathematik, 8}, {F::f_Musik, 9}},
       ok},
      {"arts and sport count once",
       {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Musik, 9}, {F::f_Sport, 12}, {F::f_Bildende_Kunst, 7}},
       ausgleich},
      {"6 points do not compensate",
       {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Deutsch, 7}, {F::f_Englisch, 6}},
       ausgleich},
      {"7 points compensate", {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Deutsch, 7}, {F::f_Englisch, 7}}, ok},
      {"one subject compensates once",
       {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Deutsch, 7}, {F::f_Deutsch, 12}},
       ausgleich},
      {"a deficit subject may compensate",
       {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Informatik, 8}, {F::f_Musik, 7}},
       ok},
      {"16 points compensate", {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Deutsch, 16}, {F::f_Sport, 7}}, ok},
      {"three deficits", {{F::f_Informatik, 3}, {F::f_Philosophie, 4}, {F::f_Sport, 1}}, mehr},
      {"three deficits, two zero-point subjects",
       {{F::f_Informatik, 0}, {F::f_Philosophie, 0}, {F::f_Sport, 1}},
       Texte{"Mehr als zwei Defizite in 11/2", "Zwei Kurse mit 0 Punkten in 11/2"}},
      {"two zero-point subjects, compensated",
       {{F::f_Informatik, 0}, {F::f_Philosophie, 0}, {F::f_Deutsch, 9}, {F::f_Englisch, 9}},
       null},
      {"two zero-point courses of one subject", {{F::f_Informatik, 0}, {F::f_Informatik, 0}}, ausgleich},
      {"identical deficit entries count twice", {{F::f_Informatik, 3}, {F::f_Informatik, 3}}, ausgleich},
      {"negative points have no effect",
       {{F::f_Informatik, 3}, {F::f_Philosophie, -1}, {F::f_Sport, -5}, {F::f_Musik, -20}},
       ok},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(als_menge(versetzung12_fehler(schueler_11_2(f.dazu))), f.erwartet) << f.name;
  }
}

// Passed means 5 to 15 points, and repeated entries count again. The base gives 8; Physik,
// Politikwissenschaft, Informatik, Sport and Musik make 13, which cancels even two subjects with 0
// points. Musik with 16 points does not count and leaves 12.
TEST(Versetzung12, ThirteenPassedCoursesOverrideEveryDeficit) {
  struct Fall {
    const char* name;
    std::initializer_list<Note> dazu;
    Texte erwartet;
  };
  const Fall faelle[] = {
      {"13 passed, 4 deficits",
       {{F::f_Physik, 6},
        {F::f_Politikwissenschaft, 6},
        {F::f_Informatik, 5},
        {F::f_Sport, 15},
        {F::f_Musik, 6},
        {F::f_Recht, 0},
        {F::f_Psychologie, 0},
        {F::f_Sonstige, 2},
        {F::f_Dummy, 4}},
       ok},
      {"12 passed, 3 deficits",
       {{F::f_Physik, 6},
        {F::f_Politikwissenschaft, 6},
        {F::f_Informatik, 5},
        {F::f_Sport, 15},
        {F::f_Recht, 1},
        {F::f_Psychologie, 2},
        {F::f_Sonstige, 3}},
       mehr},
      {"12 passed and a 16-point course",
       {{F::f_Physik, 6},
        {F::f_Politikwissenschaft, 6},
        {F::f_Informatik, 5},
        {F::f_Sport, 15},
        {F::f_Musik, 16},
        {F::f_Recht, 1},
        {F::f_Psychologie, 2},
        {F::f_Sonstige, 3}},
       mehr},
      {"an identical passed entry counts twice",
       {{F::f_Physik, 6},
        {F::f_Politikwissenschaft, 6},
        {F::f_Informatik, 9},
        {F::f_Informatik, 9},
        {F::f_Musik, 6},
        {F::f_Recht, 1},
        {F::f_Psychologie, 2},
        {F::f_Sonstige, 3}},
       ok},
  };
  for (const auto& f : faelle) {
    const auto s = schueler_11_2(f.dazu);
    EXPECT_EQ(als_menge(versetzung12_fehler(s)), f.erwartet) << f.name;
    // The two answers agree because every row has at least three deficits, so an empty list can
    // come only from the 13 courses. The base alone would break this: 8 passed courses and still
    // no message.
    EXPECT_EQ(versetzung_13_kurse(s), f.erwartet.empty()) << f.name;
  }
}

TEST(Versetzung12, OnlyCoursesOf11_2CountAndHelpersGiveSubjectSets) {
  auto s = schueler_11_2({{F::f_Sport, 0},
                          {F::f_Informatik, 0},
                          {F::f_Sport, 0},
                          {F::f_Musik, 8},
                          {F::f_Sport, 9},
                          {F::f_Recht, 10},
                          {F::f_Biologie, 7}});
  // Sport has two courses with 0 points but appears once. The order follows neither the input,
  // where Sport comes first, nor the alphabet, as Recht before Biologie shows in the next check.
  EXPECT_EQ(faecher_null_punkte_11_2(s), (std::vector<F>{F::f_Informatik, F::f_Sport}));
  EXPECT_EQ(faecher_ausgleich_11_2(s), (std::vector<F>{F::f_Recht, F::f_Biologie}));
  // Courses are judged one by one: Sport is in this set for its 9 points and in the zero-point set
  // as well.
  EXPECT_EQ(faecher_ausgleich_musisch_11_2(s), (std::vector<F>{F::f_Musik, F::f_Sport}));

  tSchueler anderswo;
  // These are twelve deficits, eight of them with 0 points, but none lies in 11/2; s11 without a
  // half does not match either.
  for (S h : {S::s11_1, S::s11, S::s12_1, S::s10_2}) {
    dazu(anderswo.schueler_wahlen, kurse(A::sGK, F::f_Deutsch, {h}, 0));
    dazu(anderswo.schueler_wahlen, kurse(A::sGK, F::f_Englisch, {h}, 0));
    dazu(anderswo.schueler_wahlen, kurse(A::sGK, F::f_Chemie, {h}, 2));
  }
  EXPECT_TRUE(versetzung12_fehler(anderswo).empty());
  EXPECT_TRUE(versetzung12_fehler(tSchueler{}).empty());
}

TEST(Versetzung12Block, RecordAsReadWithVoluntaryCourses) {
  auto s = schueler_11_2({{F::f_Informatik, 3}, {F::f_Philosophie, 4}});
  EXPECT_EQ(versetzung12_block(s),
            (Ergebnisse{{6, "Versetzung nach 12: Nein, Defizite können nicht ausgeglichen werden|"}}));
  // Declaring both deficit courses voluntary changes nothing: they still count as deficits.
  s.schueler_freiwillig = {{F::f_Informatik, S::s11_2}, {F::f_Philosophie, S::s11_2}};
  EXPECT_EQ(versetzung12_block(s),
            (Ergebnisse{{6, "Versetzung nach 12: Nein, Defizite können nicht ausgeglichen werden|"}}));
  // There are now four deficits, and Recht and Informatik are two subjects with 0 points. Both
  // messages appear in one record, each closed by a bar.
  s.schueler_wahlen.push_back(kurs(A::sGK, F::f_Recht, S::s11_2, 0));
  s.schueler_wahlen.push_back(kurs(A::sGK, F::f_Informatik, S::s11_2, 0));
  EXPECT_EQ(versetzung12_block(s), (Ergebnisse{{6,
                                                "Versetzung nach 12: Nein, Mehr als zwei Defizite in 11/2|"
                                                "Zwei Kurse mit 0 Punkten in 11/2|"}}));
  EXPECT_EQ(versetzung12_block(schueler_11_2({})), (Ergebnisse{{6, "Versetzung nach 12: Ok"}}));
}

}  // namespace
}  // namespace oberstufe
