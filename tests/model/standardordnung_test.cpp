/*
 * Pins down the default order of the model's enumerations, courses, results and course groups, and
 * the steps along the half-year chain. The comparisons are checked pair by pair, and for courses
 * and groups also through menge, which sorts a list and drops equal entries. Most pairs are built
 * so that a less important field points the other way, so a wrong field priority turns a test red.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/model/erg.hpp"
#include "engine/model/fach.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/kursgruppe.hpp"
#include "engine/model/menge.hpp"
#include "engine/model/semester.hpp"
#include "engine/model/semester_kette.hpp"

namespace oberstufe {
namespace {

// By spelling, s11 would come before s11_2. By ordinal the whole year s11 stands after its two
// halves and before s12_1.
TEST(Standardordnung, EnumerationsCompareByOrdinalNotByIdentifier) {
  EXPECT_LT(tFach::f_Deutsch, tFach::f_Bildende_Kunst);
  EXPECT_GT(bezeichner(tFach::f_Deutsch), bezeichner(tFach::f_Bildende_Kunst));
  EXPECT_LT(tSemester::s10, tSemester::s11_1);
  EXPECT_LT(tSemester::s11_2, tSemester::s11);
  EXPECT_LT(tSemester::s11, tSemester::s12_1);
}

// The basic course has the larger numbers (4, 15 and 9 against 1, 1 and 1) and still comes first,
// because sGK precedes sLK.
TEST(Standardordnung, CoursesOrderByKindFirstAndKeepPositionTwins) {
  const tKurs gk{tFachArt::sGK, 4, tFach::f_Sonstige, tSemester::s13_2, 15, 9};
  const tKurs lk{tFachArt::sLK, 1, tFach::f_Deutsch, tSemester::s12_1, 1, 1};
  EXPECT_LT(gk, lk);
  // Courses that differ only in position are distinct: of the three entries just the repeated gk
  // is dropped, which leaves 2.
  tKurs zwilling = gk;
  zwilling.kurs_position = 10;
  EXPECT_EQ(menge(std::vector<tKurs>{zwilling, gk, gk}).size(), 2u);
  // Points of -1 compare as a plain number, so a course without points sorts before one with 0.
  tKurs ohne_punkte = gk;
  ohne_punkte.kurs_punkte = -1;
  tKurs null_punkte = gk;
  null_punkte.kurs_punkte = 0;
  EXPECT_LT(ohne_punkte, null_punkte);
}

TEST(Standardordnung, ResultsSortByNumberThenUnsignedBytes) {
  EXPECT_LT((tErg{9, "Z"}), (tErg{10, "A"}));
  EXPECT_LT((tErg{1, " 4 Kurse"}), (tErg{1, "2 Kurse"}));
  // As signed chars the bytes from 0x80 up would be negative and sort before Z. The literal is
  // split because the b and e would otherwise be read as further hex digits of the escape.
  EXPECT_LT((tErg{1, "Zebra"}), (tErg{1, "\xC3\x9C" "ber"}));
  EXPECT_LT((tErg{1, ""}), (tErg{1, "a"}));
  EXPECT_LT((tErg{1, "abc"}), (tErg{1, "abcd"}));
  EXPECT_LT((tErg{2, "gr. Latinum: Nein"}), (tErg{2, "kl. Latinum: Nein"}));
}

// Groups alike in every number are ordered by their course lists: element by element, a prefix first.
TEST(Standardordnung, ListsCompareElementwiseWithPrefixFirst) {
  const tKurs a{tFachArt::sGK, 1, tFach::f_Deutsch, tSemester::s12_1, 5, 1};
  const tKurs b{tFachArt::sGK, 1, tFach::f_Deutsch, tSemester::s12_2, 5, 2};
  const auto gruppe = [](std::vector<tKurs> kurse) {
    tKursGruppe g;
    g.kg_kurse = std::move(kurse);
    return g;
  };
  EXPECT_LT(gruppe({}), gruppe({a}));
  EXPECT_LT(gruppe({a}), gruppe({a, b}));
  // The first element decides before the length does: a is less than b, so the longer list comes
  // first.
  EXPECT_LT(gruppe({a, b}), gruppe({b}));
  EXPECT_FALSE(ist_element(1, std::vector<int>{}));
  EXPECT_TRUE(ist_element(2, std::vector<int>{2, 2}));
}

// The sort key decides before the course list: the lower average comes first even where its courses
// sort later, and of two equal averages the larger group (the smaller key).
TEST(Standardordnung, GroupsBySortKeyBeforeCourses) {
  const auto gruppe = [](std::vector<tKurs> kurse) {
    tKursGruppe g;
    for (const auto& k : kurse) g.kg_pkt += k.kurs_punkte;
    g.kg_kzahl = static_cast<int>(kurse.size());
    g.kg_schnitt = static_cast<double>(g.kg_pkt) / g.kg_kzahl;
    // The count lowers the key by a millionth per course: one course with 9 points gives 9.000098,
    // two give 9.000097. The list must not be empty, since the average divides by the count and
    // front() needs an element.
    g.kg_sort = g.kg_schnitt + (99 - g.kg_kzahl) / 1000000.0;
    g.kg_kurse = std::move(kurse);
    g.kg_fach = g.kg_kurse.front().kurs_fach;
    return g;
  };
  const auto kurs = [](tFach f, tSemester h, int punkte) { return tKurs{tFachArt::sGK, 3, f, h, punkte, 1}; };
  const auto deutsch = gruppe({kurs(tFach::f_Deutsch, tSemester::s12_1, 9)});
  const auto mathe_schwach = gruppe({kurs(tFach::f_Mathematik, tSemester::s12_1, 5)});
  const auto mathe_zwei = gruppe({kurs(tFach::f_Mathematik, tSemester::s12_1, 9), kurs(tFach::f_Mathematik, tSemester::s12_2, 9)});
  // These preconditions make sure that the course lists alone would put deutsch first, so that the
  // expectations below can hold only through the sort key.
  ASSERT_GT(mathe_schwach.kg_kurse, deutsch.kg_kurse);
  ASSERT_GT(mathe_zwei.kg_kurse, deutsch.kg_kurse);
  EXPECT_LT(mathe_schwach, deutsch);
  EXPECT_LT(mathe_zwei, deutsch);
  EXPECT_EQ(menge(std::vector<tKursGruppe>{deutsch, mathe_zwei, mathe_schwach}),
            (std::vector<tKursGruppe>{mathe_schwach, mathe_zwei, deutsch}));
}

// The whole year s11 is not a link of the chain: it has no successor, and s11_2 leads straight to
// s12_1 although s11 lies between them by ordinal.
TEST(Halbjahreskette, SuccessorAndPredecessor) {
  EXPECT_FALSE(naechstes_semester(tSemester::s13_2));
  EXPECT_FALSE(naechstes_semester(tSemester::s11));
  EXPECT_FALSE(voriges_semester(tSemester::s10_1));
  EXPECT_EQ(naechstes_semester(tSemester::s11_2), tSemester::s12_1);
  // s13_2 is left out because it has no successor to dereference.
  for (auto h : {tSemester::s10_1, tSemester::s10_2, tSemester::s11_1, tSemester::s11_2, tSemester::s12_1,
                 tSemester::s12_2, tSemester::s13_1}) {
    EXPECT_EQ(voriges_semester(*naechstes_semester(h)), h);
  }
}

}  // namespace
}  // namespace oberstufe
