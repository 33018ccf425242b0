// The witness search with upper limits of sets of subjects: on small random questions the cheapest
// X it finds is the cheapest X that any choice of courses gives, and it answers "no X cheaper than
// that" exactly there; the limits' look-ahead must never cut the cheapest X.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/zeugensuche.hpp"
#include "generator.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using auswahl_detail::Zeugensuche;

// Upper limits only; the minimum rules always hold.
struct NurGrenzen {
  FachHoechstzahlen grenzen;
  bool mindest_unzulaessig(const KursZaehlung&) const { return false; }
  bool maxima_unzulaessig(const KursZaehlung& k) const {
    for (const auto& g : grenzen) {
      int n = 0;
      for (const tFach f : g.faecher) n += k.fach(f);
      if (n > g.hoechstens) return true;
    }
    return false;
  }
  bool halbjahr_zaehlt(tFach, tSemester) const { return false; }
};

constexpr std::array faecher = {tFach::f_Sport, tFach::f_SportTheorie, tFach::f_Deutsch, tFach::f_Mathematik};

struct Frage {
  std::vector<tKurs> kurse;  // the removable ones first, then those that stay
  std::vector<int> art;      // per removable course: 0 sGK, 1 sLK
  std::size_t entfernbar = 0;
  std::array<int, 2> soll{};
  NurGrenzen regeln;
};

Frage frage(std::uint64_t saat) {
  generator::Zufall z(saat);
  Frage f;
  f.entfernbar = static_cast<std::size_t>(z.zahl(4, 13));
  const std::size_t bleibend = static_cast<std::size_t>(z.zahl(0, 4));
  std::array<int, 2> je_art{};
  for (std::size_t i = 0; i < f.entfernbar + bleibend; ++i) {
    const int art = z.zahl(0, 3) == 0 ? 1 : 0;
    const tFach fach = faecher[static_cast<std::size_t>(z.zahl(0, static_cast<int>(faecher.size()) - 1))];
    f.kurse.push_back(testdaten::kurs(art == 0 ? tFachArt::sGK : tFachArt::sLK, fach, tSemester::s12_1,
                                      z.zahl(1, 15), static_cast<int>(i)));
    if (i < f.entfernbar) {
      f.art.push_back(art);
      ++je_art[static_cast<std::size_t>(art)];
    }
  }
  for (std::size_t a = 0; a < 2; ++a) f.soll[a] = z.zahl(0, je_art[a]);
  f.regeln.grenzen.push_back({{tFach::f_Sport}, z.zahl(0, 3)});
  if (z.zahl(0, 1) == 1) f.regeln.grenzen.push_back({{tFach::f_Sport, tFach::f_SportTheorie}, z.zahl(1, 5)});
  return f;
}

// The cheapest X over every subset of the removable courses; -1 when there is none.
std::int64_t billigstes_x(const Frage& f) {
  std::int64_t bester = -1;
  const std::uint32_t alle = std::uint32_t{1} << f.entfernbar;
  for (std::uint32_t x = 0; x < alle; ++x) {
    std::array<int, 2> hat{};
    std::int64_t kosten = 0;
    KursZaehlung k = zaehlung(f.kurse);
    for (std::size_t i = 0; i < f.entfernbar; ++i) {
      if ((x >> i & 1U) == 0) continue;
      ++hat[static_cast<std::size_t>(f.art[i])];
      kosten += f.kurse[i].kurs_punkte;
      k.weg(f.kurse[i]);
    }
    if (hat != f.soll || f.regeln.maxima_unzulaessig(k)) continue;
    if (bester < 0 || kosten < bester) bester = kosten;
  }
  return bester;
}

// The question's removable courses, one per pair, so that the capacities play no part.
void einrichten(Zeugensuche<NurGrenzen>& suche, const Frage& f) {
  suche.neu(f.entfernbar, f.entfernbar);
  for (std::size_t i = 0; i < f.entfernbar; ++i) {
    suche.kapazitaet(static_cast<int>(i), 1);
    suche.dazu(f.kurse[i], static_cast<int>(i), f.art[i]);
  }
}

TEST(Zeugensuche, FindetDasBilligsteXUnterDenObergrenzen) {
  int mit_x = 0;
  int gekuerzt = 0;  // questions where a limit makes X take courses beyond the cheapest
  for (std::uint64_t saat = 1; saat <= 3000; ++saat) {
    const Frage f = frage(saat);
    const std::string fall = "seed " + std::to_string(saat);
    Zeugensuche<NurGrenzen> suche;
    einrichten(suche, f);
    suche.hoechstens(f.regeln.grenzen);
    KursZaehlung zaehl = zaehlung(f.kurse);
    const std::int64_t erwartet = billigstes_x(f);
    constexpr long reichlich = 1L << 30;
    EXPECT_EQ(suche.billigster(f.regeln, zaehl, f.soll, reichlich, reichlich), erwartet) << fall;
    if (erwartet < 0) continue;
    ++mit_x;
    EXPECT_TRUE(suche.moeglich(f.regeln, zaehl, f.soll, erwartet + 1, reichlich)) << fall;
    EXPECT_FALSE(suche.moeglich(f.regeln, zaehl, f.soll, erwartet, reichlich)) << fall;
    NurGrenzen ohne = f.regeln;
    ohne.grenzen.clear();
    Zeugensuche<NurGrenzen> frei;
    einrichten(frei, f);
    if (frei.billigster(ohne, zaehl, f.soll, reichlich, reichlich) < erwartet) ++gekuerzt;
  }
  EXPECT_GT(mit_x, 1000);
  EXPECT_GT(gekuerzt, 200);
}

}  // namespace
}  // namespace oberstufe
