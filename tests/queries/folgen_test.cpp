/*
 * Checks the list helpers on small integer lists, and the joining of group courses on real ones.
 * The two sorted-list operations take ascending input and treat repeated elements one by one; they
 * differ in what happens when an element to be removed is missing.
 */
#include "engine/queries/folgen.hpp"

#include <gtest/gtest.h>

#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using V = std::vector<int>;

// Each element is first kept and then left out, so n elements give 2^n lists, from the full list
// down to the empty one. An empty input therefore gives one empty list, not none.
TEST(Teilfolge, SubListsWithEarlierElementsComeFirst) {
  EXPECT_EQ(teilfolge(V{}), std::vector<V>{V{}});
  EXPECT_EQ(teilfolge(V{1}), (std::vector<V>{{1}, {}}));
  EXPECT_EQ(teilfolge(V{1, 2, 3}), (std::vector<V>{{1, 2, 3}, {1, 2}, {1, 3}, {1}, {2, 3}, {2}, {3}, {}}));
  // Equal elements at different positions give separate sub-lists.
  EXPECT_EQ(teilfolge(V{7, 7}), (std::vector<V>{{7, 7}, {7}, {7}, {}}));
}

// One 1 in b removes one 1 from {1, 1, 2}. Elements of b that are missing in a are skipped.
TEST(SortiertOhne, DropsEachElementOfBAtMostOnce) {
  struct Fall {
    V a, b, erwartet;
  };
  const Fall faelle[] = {
      {{1, 2, 3, 5}, {2, 4, 5}, {1, 3}}, {{1, 2, 3}, {}, {1, 2, 3}}, {{}, {1, 2}, {}},
      {{1, 1, 2}, {1}, {1, 2}},          {{3, 4}, {1, 2}, {3, 4}},
  };
  for (const auto& f : faelle) EXPECT_EQ(sortiert_ohne(f.a, f.b), f.erwartet);
}

TEST(SortiertEntfernen, FailsOnlyWhenAMissingElementIsPassedInA) {
  struct Fall {
    V a, b;
    std::optional<V> erwartet;
  };
  // {1, 3, 5} without 2 fails because 3 is already past the missing 2. {1, 2} without 3 succeeds
  // because a ends before 3 is passed. An empty list is a success and differs from nullopt.
  const Fall faelle[] = {
      {{1, 2, 3, 5}, {2, 5}, V{1, 3}}, {{1, 3, 5}, {2}, std::nullopt}, {{1, 2}, {3}, V{1, 2}},      {{}, {1}, V{}},
      {{1, 2}, {}, V{1, 2}},           {{1, 1, 2}, {1, 1}, V{2}},      {{2, 3}, {1}, std::nullopt},
  };
  for (const auto& f : faelle) EXPECT_EQ(sortiert_entfernen(f.a, f.b), f.erwartet);
}

TEST(KursgruppenKurse, JoinsInGroupOrderWithoutSorting) {
  const auto k1 = kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_1, 10);
  const auto k2 = kurs(tFachArt::sLK, tFach::f_Deutsch, tSemester::s12_2, 11);
  // Sorting would move this basic course to the front, as sGK precedes sLK; the expected list
  // keeps it last.
  const auto k3 = kurs(tFachArt::sGK, tFach::f_Biologie, tSemester::s12_1, 9);
  tKursGruppe g1;
  g1.kg_kurse = {k1, k2};
  tKursGruppe g2;
  g2.kg_kurse = {k3};
  EXPECT_EQ(kursgruppen_kurse({g1, g2}), (std::vector<tKurs>{k1, k2, k3}));
  EXPECT_TRUE(kursgruppen_kurse({}).empty());
}

}  // namespace
}  // namespace oberstufe
