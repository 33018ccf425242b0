/*
 * Checks the queries on a student's courses: whether a subject was taken without a gap, which
 * languages began in a range, counts, sums and filters, and the removal of voluntary courses.
 * Points of -1 mark a course without points, and the queries treat them differently: the gap check
 * accepts them, while the sums add them as they are. Filters keep order and duplicates of their
 * input, whereas the queries that form a set sort and drop repeats.
 */
#include "engine/queries/kursabfragen.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "engine/queries/kurs_zaehlung.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using S = tSemester;

// Sets only the course list, in the given order and with duplicates; the other fields keep their
// defaults.
tSchueler mit_kursen(std::vector<tKurs> k) {
  tSchueler s;
  s.schueler_wahlen = std::move(k);
  return s;
}

// A course is unacceptable here only with exactly 0 points: -1 and even 16 pass. One acceptable
// course of the subject is enough for a half-year, whatever stands beside it.
TEST(BelegtDurchgehend, EveryHalfYearNeedsAnAcceptableCourse) {
  struct Fall {
    const char* name;
    std::vector<tKurs> dazu;
    // Points of the basic course in 12/2, the one half-year that varies; the other three always
    // have 5 points.
    int punkte_12_2;
    bool erwartet;
  };
  const Fall faelle[] = {
      {"all with 5 points", {}, 5, true},
      {"0 points in 12/2", {}, 0, false},
      {"second 12/2 course with 1 point", {kurs(A::sGK, F::f_Deutsch, S::s12_2, 1)}, 0, true},
      {"second 12/2 course without points", {kurs(A::sGK, F::f_Deutsch, S::s12_2, -1)}, 0, true},
      {"second 12/2 course of another subject", {kurs(A::sGK, F::f_Englisch, S::s12_2, 9)}, 0, false},
      {"a whole-year course does not stand in", {kurs(A::sGK, F::f_Deutsch, S::s11, 9)}, 0, false},
      {"no points yet in 12/2", {}, -1, true},
      {"points above 15", {}, 16, true},
  };
  for (const auto& f : faelle) {
    // The kind changes from sLK to sGK after 12/1, which this query must ignore.
    auto k =
        std::vector<tKurs>{kurs(A::sLK, F::f_Deutsch, S::s12_1, 5), kurs(A::sGK, F::f_Deutsch, S::s12_2, f.punkte_12_2),
                           kurs(A::sGK, F::f_Deutsch, S::s13_1, 5), kurs(A::sGK, F::f_Deutsch, S::s13_2, 5)};
    dazu(k, f.dazu);
    EXPECT_EQ(belegt_durchgehend(mit_kursen(k), F::f_Deutsch, S::s12_1, S::s13_2, 1), f.erwartet) << f.name;
  }
}

// The subject has a course in each listed semester, so a false result for this student comes from
// the range and not from a gap.
TEST(BelegtDurchgehend, RangeMustBeReachableAlongTheChain) {
  auto k = kurse(
      A::sGK, F::f_Deutsch,
      {S::s10, S::s10_1, S::s10_2, S::s11_1, S::s11_2, S::s11, S::s12_1, S::s12_2, S::s13_1, S::s13_2, S::sSonder}, 5);
  const auto s = mit_kursen(k);
  EXPECT_FALSE(belegt_durchgehend(s, F::f_Deutsch, S::s13_1, S::s12_1, 1));
  // s10 is a whole year and not a link of the chain, so no steps lead from it to s11_1, although
  // its ordinal is smaller.
  EXPECT_FALSE(belegt_durchgehend(s, F::f_Deutsch, S::s10, S::s11_1, 1));
  EXPECT_FALSE(belegt_durchgehend(s, F::f_Deutsch, S::s12_1, S::s11, 1));
  EXPECT_TRUE(belegt_durchgehend(s, F::f_Deutsch, S::s10_1, S::s13_2, 1));
  // With equal ends no step is needed, so even semesters outside the chain such as s11 and sSonder
  // work as a range of one.
  EXPECT_TRUE(belegt_durchgehend(s, F::f_Deutsch, S::s11, S::s11, 1));
  EXPECT_TRUE(belegt_durchgehend(s, F::f_Deutsch, S::sSonder, S::sSonder, 1));
  EXPECT_FALSE(belegt_durchgehend(mit_kursen({}), F::f_Deutsch, S::s12_1, S::s12_1, 1));
}

TEST(BelegtDurchgehend, KindVariantNeedsTheKindInEveryHalfYear) {
  auto k = kurse(A::sGK, F::f_Deutsch, {S::s12_2, S::s13_1, S::s13_2}, 5);
  k.push_back(kurs(A::sLK, F::f_Deutsch, S::s12_1, 5));
  const auto s = mit_kursen(k);
  EXPECT_TRUE(belegt_durchgehend(s, F::f_Deutsch, S::s12_1, S::s13_2, 1));
  // Only 12/1 has an sLK course, so the kind is missing from 12/2 on, while the query without a
  // kind accepts the mix.
  EXPECT_FALSE(belegt_durchgehend_fachart(s, A::sLK, F::f_Deutsch, S::s12_1, S::s13_2, 1));
  EXPECT_TRUE(belegt_durchgehend_fachart(s, A::sGK, F::f_Deutsch, S::s12_2, S::s13_2, 1));
  // An acceptable course of another kind does not help a half-year whose course of the kind has 0 points.
  k.push_back(kurs(A::sGK, F::f_Deutsch, S::s12_1, 0));
  EXPECT_FALSE(belegt_durchgehend_fachart(mit_kursen(k), A::sGK, F::f_Deutsch, S::s12_1, S::s13_2, 1));
}

// Both bounds are inclusive: 9 counts for 0 to 9, and 10 for 10 to 11. Latin is entered twice,
// with 5 and 7, but appears once, and after English although it was entered first.
TEST(FremdsprachenBegonnenZwischen, SetOfSubjectsInSubjectOrder) {
  tSchueler s;
  s.schueler_sprachen = {sprache(F::f_Lateinisch, 5), sprache(F::f_Englisch, 9), sprache(F::f_Franzoesisch, 10),
                         sprache(F::f_Lateinisch, 7)};
  EXPECT_EQ(fremdsprachen_begonnen_zwischen(s, 0, 9), (std::vector<F>{F::f_Englisch, F::f_Lateinisch}));
  EXPECT_EQ(fremdsprachen_begonnen_zwischen(s, 10, 11), std::vector<F>{F::f_Franzoesisch});
  EXPECT_TRUE(fremdsprachen_begonnen_zwischen(s, 12, 13).empty());
}

TEST(KursZaehlungen, CountsSumsAndFiltersKeepEveryEntry) {
  const auto lk = kurs(A::sLK, F::f_Deutsch, S::s12_1, 10);
  const auto lke = kurs(A::sLKe, F::f_Deutsch, S::s12_2, 4);
  const auto gk0 = kurs(A::sGK, F::f_Biologie, S::s12_1, 0);
  const auto gk5 = kurs(A::sGK, F::f_Biologie, S::s13_1, 5);
  const auto ohne = kurs(A::sGK, F::f_Chemie, S::s13_1, -1);
  const std::vector<tKurs> k = {lk, lke, gk0, gk5, ohne, gk0};
  EXPECT_EQ(anzahl_fachart(A::sLK, k), 1);
  // The repeated gk0 counts twice and the course without points counts too. sLKe is a kind of its
  // own and is not part of the sLK count above.
  EXPECT_EQ(anzahl_fachart(A::sGK, k), 4);
  EXPECT_EQ(anzahl_fach(F::f_Biologie, k), 3);
  // 10 + 4 + 0 + 5 - 1 + 0 = 18: the -1 of the course without points is added like any other
  // value.
  EXPECT_EQ(summe_punkte(k), 18);
  EXPECT_EQ(summe_punkte_fachart(A::sGK, k), 4);
  EXPECT_EQ(summe_punkte({}), 0);
  EXPECT_EQ(anzahl_fachart(A::sLK, {}), 0);
  // Both bounds are inclusive, so 0 and 4 are in, while -1 and 5 are out.
  EXPECT_EQ(kurse_punkte_zwischen(k, 0, 4), (std::vector<tKurs>{lke, gk0, gk0}));
  EXPECT_EQ(kurse_fach_fachart(k, F::f_Biologie, A::sGK), (std::vector<tKurs>{gk0, gk5, gk0}));
  // The half-years act as a set: naming s13_1 first does not move its courses ahead of lke.
  EXPECT_EQ(kurse_in_semestern(k, {S::s13_1, S::s12_2}), (std::vector<tKurs>{lke, gk5, ohne}));
  EXPECT_TRUE(kurse_in_semestern(k, {}).empty());
}

// Sums are exact beyond the 32-bit range, also in a count updated course by course.
TEST(KursZaehlungen, SumsAreExactIn64Bits) {
  const auto gross = kurs(A::sGK, F::f_Biologie, S::s12_1, INT_MAX);
  const auto klein = kurs(A::sGK, F::f_Biologie, S::s12_2, INT_MIN);
  const std::vector<tKurs> k = {gross, gross, gross, kurs(A::sLK, F::f_Deutsch, S::s12_1, INT_MAX)};
  // The factor must be 64 bits wide before the multiplication, as 4 * INT_MAX would overflow in
  // int.
  EXPECT_EQ(summe_punkte(k), 4 * std::int64_t{INT_MAX});
  EXPECT_EQ(summe_punkte_fachart(A::sGK, k), 3 * std::int64_t{INT_MAX});
  KursZaehlung z = zaehlung(k);
  EXPECT_EQ(z.punkte_fachart(A::sGK), 3 * std::int64_t{INT_MAX});
  z.hinzu(klein);
  z.hinzu(klein);
  EXPECT_EQ(z.punkte_fachart(A::sGK), 3 * std::int64_t{INT_MAX} + 2 * std::int64_t{INT_MIN});
  // Takes out one of the three equal courses, which leaves 2 * INT_MAX + 2 * INT_MIN = -2. The sLK
  // total stays untouched throughout.
  z.weg(gross);
  EXPECT_EQ(z.punkte_fachart(A::sGK), 2 * std::int64_t{INT_MAX} + 2 * std::int64_t{INT_MIN});
  EXPECT_EQ(z.punkte_fachart(A::sLK), INT_MAX);
}

TEST(SchuelerOhneFreiwilligeKurse, DropsThePairsOfTheGivenHalfYearsAndFormsACourseSet) {
  const auto musik_11_1 = kurs(A::sGK, F::f_Musik, S::s11_1, 9);
  const auto musik_11_2 = kurs(A::sGK, F::f_Musik, S::s11_2, 9);
  const auto musik_11_2_ag = kurs(A::sAG, F::f_Musik, S::s11_2, -1);
  const auto musik_12_2 = kurs(A::sGK, F::f_Musik, S::s12_2, 9);
  const auto sport_12_1 = kurs(A::sGK, F::f_Sport, S::s12_1, 12);
  const auto deutsch = kurs(A::sLK, F::f_Deutsch, S::s11_2, 11);
  tSchueler s;
  s.schueler_name = "N";
  s.schueler_wahlen = {deutsch, musik_12_2, musik_11_2, sport_12_1, musik_11_1, musik_11_2_ag, deutsch};
  // A pair names a subject and a half-year but no kind, so {f_Musik, s11_2} covers the sGK course
  // and the sAG course alike.
  s.schueler_freiwillig = {{F::f_Musik, S::s11_2}, {F::f_Musik, S::s12_2}, {F::f_Sport, S::s12_1}};
  s.schueler_sprachen = {sprache(F::f_Englisch, 5)};

  const auto ohne_11 = schueler_ohne_freiwillige_kurse(s, {S::s11_1, S::s11_2});
  // The pairs for 12/1 and 12/2 lie outside the given half-years, so their courses stay.
  // musik_11_1 has no pair, and the doubled deutsch appears once.
  EXPECT_EQ(ohne_11.schueler_wahlen, (std::vector<tKurs>{musik_11_1, musik_12_2, sport_12_1, deutsch}));
  // With the original courses put back the student must equal the input, which shows that name,
  // languages and the voluntary pairs themselves are left unchanged.
  auto rest = ohne_11;
  rest.schueler_wahlen = s.schueler_wahlen;
  EXPECT_EQ(rest, s);

  const auto ohne_q = schueler_ohne_freiwillige_kurse(s, {S::s12_1, S::s12_2, S::s13_1, S::s13_2});
  EXPECT_EQ(ohne_q.schueler_wahlen, (std::vector<tKurs>{musik_11_1, musik_11_2, deutsch, musik_11_2_ag}));
  // Nothing dropped: the courses still form a set.
  EXPECT_EQ(schueler_ohne_freiwillige_kurse(s, {}).schueler_wahlen,
            (std::vector<tKurs>{musik_11_1, musik_11_2, musik_12_2, sport_12_1, deutsch, musik_11_2_ag}));
}

}  // namespace
}  // namespace oberstufe
