/*
 * Checks upper limits on a list of courses: how many of each kind, how many deficits and how many
 * sport courses it may hold. The helpers build lists that sit on a limit or just past it. Each
 * list goes in together with a student who has nothing but examination subjects, because the sport
 * limit depends on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/checks/vornote_maxima.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using A = tFachArt;
using F = tFach;
using H = tSemester;

// n courses of one subject and kind, told apart by their positions.
std::vector<tKurs> viele(A art, F fach, int n, int punkte) {
  std::vector<tKurs> ergebnis;
  for (int i = 0; i < n; ++i) ergebnis.push_back(kurs(art, fach, H::s12_1, punkte, i));
  return ergebnis;
}

std::vector<tKurs> mit_punkten(A art, std::initializer_list<int> punkte) {
  std::vector<tKurs> ergebnis;
  int i = 0;
  // The running position keeps courses with equal points distinct.
  for (int p : punkte) ergebnis.push_back(kurs(art, F::f_Deutsch, H::s12_1, p, i++));
  return ergebnis;
}

std::vector<tKurs> sport(int praxis, int theorie) {
  // With 10 points no sport course is a deficit, so these cases exercise the sport limits alone.
  auto ergebnis = viele(A::sGK, F::f_Sport, praxis, 10);
  dazu(ergebnis, viele(A::sGK, F::f_SportTheorie, theorie, 10));
  return ergebnis;
}

tSchueler mit_abifaechern(std::vector<tAbiFach> abifaecher) {
  tSchueler s;
  s.schueler_abifaecher = std::move(abifaecher);
  return s;
}

struct Fall {
  std::string name;
  std::vector<tAbiFach> abifaecher;
  std::vector<tKurs> kurse;
  std::vector<std::string> erwartet;
};

TEST(VornoteMaxima, EachLimitAtItsBoundary) {
  const auto deutsch5 = abifach(5, F::f_Deutsch);
  // Two LK and three GK deficits are five together, more than either limit, but each kind stays
  // within its own.
  auto lk_und_gk_defizite = mit_punkten(A::sLK, {0, 4});
  dazu(lk_und_gk_defizite, mit_punkten(A::sGK, {0, 1, 2}));
  // A limit itself is still allowed: 24 GK pass, 25 do not. Sport as examination 3, or as 2 and 4,
  // raises the sport limit from 4 to 5 courses; as examination 5 it removes the limit, so 3 + 9 =
  // 12 courses pass.
  const std::vector<Fall> faelle = {
      {"leer", {}, {}, {}},
      {"24 GK", {deutsch5}, viele(A::sGK, F::f_Deutsch, 24, 5), {}},
      {"25 GK", {deutsch5}, viele(A::sGK, F::f_Deutsch, 25, 5), {"maximal 24 GK"}},
      {"8 LK", {deutsch5}, viele(A::sLK, F::f_Deutsch, 8, 5), {}},
      {"9 LK", {deutsch5}, viele(A::sLK, F::f_Deutsch, 9, 5), {"maximal 8 LK"}},
      {"9 sLKe zaehlen nicht", {deutsch5}, viele(A::sLKe, F::f_Deutsch, 9, 5), {}},
      {"5 GK-Defizite", {}, mit_punkten(A::sGK, {0, 1, 2, 3, 4}), {"maximal 4 GK-Defizite"}},
      {"-1 und 5 sind keine Defizite", {}, mit_punkten(A::sGK, {-1, 1, 2, 3, 4, 5}), {}},
      {"3 LK-Defizite", {}, mit_punkten(A::sLK, {0, 2, 4}), {"maximal 2 LK-Defizite"}},
      {"GK-Defizite zaehlen nicht fuer LK", {}, lk_und_gk_defizite, {}},
      {"ohne Sport-Abifach 3+2", {deutsch5}, sport(3, 2), {"maximal 4 Sport-Kurse"}},
      {"ohne Sport-Abifach 3+1", {deutsch5}, sport(3, 1), {}},
      {"4 Sport-Praxis", {deutsch5}, sport(4, 0), {"maximal 2 Sport-Theorie-Kurse"}},
      {"Sport Abifach 3 mit 3+2", {abifach(3, F::f_Sport)}, sport(3, 2), {}},
      {"Sport Abifach 3 mit 3+3", {abifach(3, F::f_Sport)}, sport(3, 3), {"maximal 5 Sport-Kurse"}},
      {"Sport Abifach 5 ohne Obergrenze", {abifach(5, F::f_Sport)}, sport(3, 9), {}},
      {"Sport Abifach 2 und 4", {abifach(2, F::f_Sport), abifach(4, F::f_Sport)}, sport(3, 3),
       {"maximal 5 Sport-Kurse"}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const auto s = mit_abifaechern(fall.abifaecher);
    EXPECT_EQ(als_menge(vornote_maxima_fehler(s, fall.kurse)), fall.erwartet);
    // The yes/no answer has to agree with the list: inadmissible exactly when there is a message.
    EXPECT_EQ(vornote_maxima_unzulaessig(s, fall.kurse), !fall.erwartet.empty());
  }
}

TEST(VornoteMaxima, MessagesSortByBytes) {
  // The 25 sport courses with 0 points break four limits and the 9 LK with 0 points two more,
  // which gives the six messages.
  auto kurse = viele(A::sGK, F::f_Sport, 25, 0);
  dazu(kurse, viele(A::sLK, F::f_Deutsch, 9, 0));
  // Text is compared, not numbers: "24 GK" follows "2 LK-Defizite" because a blank sorts before
  // the digit 4, and precedes "4 GK-Defizite" because 2 sorts before 4.
  const std::vector<std::string> erwartet = {
      "maximal 2 LK-Defizite", "maximal 2 Sport-Theorie-Kurse", "maximal 24 GK",
      "maximal 4 GK-Defizite", "maximal 4 Sport-Kurse",         "maximal 8 LK",
  };
  EXPECT_EQ(als_menge(vornote_maxima_fehler(tSchueler{}, kurse)), erwartet);
}

TEST(VornoteMaxima, DeficitsOfOneKindInListOrder) {
  const std::vector<tKurs> kurse = {kurs(A::sGK, F::f_Physik, H::s12_1, 4), kurs(A::sLK, F::f_Deutsch, H::s12_1, 0),
                                    kurs(A::sGK, F::f_Chemie, H::s12_1, -1), kurs(A::sGK, F::f_Biologie, H::s12_1, 5),
                                    kurs(A::sGK, F::f_Musik, H::s12_1, 0)};
  // The kept courses have 4 and 0 points, the two ends of the deficit range; -1 and 5 lie just
  // outside it.
  EXPECT_EQ(defizite_fachart(kurse, A::sGK), (std::vector<tKurs>{kurse[0], kurse[4]}));
}

}  // namespace
}  // namespace oberstufe
