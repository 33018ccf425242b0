// The tables of cheapest removals with one group per pair must hold, at every number the bounds ask
// for, what trying every choice of groups gives; the tables without each pair from one pass before
// and one after it the same as the table made without that pair.
#include <gtest/gtest.h>

#include <vector>

#include "engine/selection/kostentafel.hpp"
#include "generator.hpp"

namespace oberstufe::auswahl_detail {
namespace {

struct Fall {
  int m;
  int ab;
  std::vector<int> jmax;
  std::vector<std::vector<std::int64_t>> kosten;  // per pair, per size 1..jmax

  std::int64_t preis(int i, int j) const { return kosten[static_cast<std::size_t>(i)][static_cast<std::size_t>(j - 1)]; }
};

Fall zufallsfall(generator::Zufall& z) {
  Fall f;
  const int paare = z.zahl(0, 6);
  f.m = z.zahl(0, 14);
  f.ab = std::max(0, f.m - z.zahl(0, 5));
  for (int i = 0; i < paare; ++i) {
    f.jmax.push_back(std::min(f.m, z.zahl(0, 5)));
    std::vector<std::int64_t> zeile;
    std::int64_t summe = 0;
    for (int j = 1; j <= f.jmax.back(); ++j) {
      summe += z.zahl(1, 15);
      zeile.push_back(z.chance(15) ? unendlich : summe);  // a size without a group now and then
    }
    f.kosten.push_back(zeile);
  }
  return f;
}

// The least points of t courses, trying every choice of at most one size per pair (without pair `ohne`).
std::int64_t alle_wahlen(const Fall& f, int ohne, int t, std::size_t i = 0) {
  if (i == f.jmax.size()) return t == 0 ? 0 : unendlich;
  std::int64_t best = alle_wahlen(f, ohne, t, i + 1);
  if (static_cast<int>(i) == ohne) return best;
  for (int j = 1; j <= f.jmax[i] && j <= t; ++j) {
    const std::int64_t pkt = f.preis(static_cast<int>(i), j);
    const std::int64_t rest = alle_wahlen(f, ohne, t - j, i + 1);
    if (pkt < unendlich && rest < unendlich) best = std::min(best, pkt + rest);
  }
  return best;
}

TEST(Kostentafel, WieJedeWahl) {
  OhneJedesZeilen zeilen;  // reused across cases, as the search reuses it
  for (std::uint64_t saat = 1; saat <= 400; ++saat) {
    generator::Zufall z(saat);
    const Fall f = zufallsfall(z);
    const auto kosten = [&](int i, int j) { return f.preis(i, j); };
    const int n = static_cast<int>(f.jmax.size());
    std::vector<Kostenzeile> ohne_jedes;
    tafeln_ohne_jedes(f.m, f.ab, f.jmax, kosten, zeilen, ohne_jedes);
    Kostenzeile tafel;
    Kostenzeile hilf;
    for (int ohne = -1; ohne < n; ++ohne) {
      tafel_ohne(f.m, f.ab, f.jmax, kosten, ohne, tafel, hilf);
      for (int t = f.ab; t <= f.m; ++t) {
        const std::int64_t erwartet = alle_wahlen(f, ohne, t);
        ASSERT_EQ(tafel[static_cast<std::size_t>(t)], erwartet) << saat << " ohne " << ohne << " t " << t;
        if (ohne >= 0) {
          ASSERT_EQ(ohne_jedes[static_cast<std::size_t>(ohne)][static_cast<std::size_t>(t - f.ab)], erwartet)
              << saat << " ohne " << ohne << " t " << t;
        }
      }
    }
  }
}

}  // namespace
}  // namespace oberstufe::auswahl_detail
