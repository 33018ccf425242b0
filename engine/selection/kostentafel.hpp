#pragma once
// The cheapest removal of a number of courses of one kind with at most one group per pair: the
// table the cost bounds of the selection search rest on. The pairs' groups are given by their
// cheapest points per size (`kosten(i, j)` for pair i and size j from 1 to `jmax[i]`, unendlich
// where the pair has no such group). A table holds the least points per number of courses; the
// bounds only ask for the numbers from `ab` up to `m`, so a table follows only the numbers from
// which the other pairs can still reach that range, and every other entry may stay too high.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace oberstufe::auswahl_detail {

inline constexpr std::int64_t unendlich = std::numeric_limits<std::int64_t>::max() / 4;

using Kostenzeile = std::vector<std::int64_t>;

// Pair i added to the table, at the numbers from `von` to `bis`: each number either takes no group
// of the pair or one of them. The sources are read from a copy of that range (`quelle`), so every
// source is the table without the pair; entries outside the targets stay as they are.
template <class Kosten>
void hinzunehmen(int m, int von, int bis, int jmax, Kosten kosten, Kostenzeile& tafel, Kostenzeile& quelle) {
  von = std::max(von, 0);
  bis = std::min(bis, m);
  if (bis < von) return;
  quelle.assign(tafel.begin() + von, tafel.begin() + bis + 1);
  for (int j = 1; j <= jmax; ++j) {
    const std::int64_t pkt = kosten(j);
    if (pkt >= unendlich) continue;
    const int ende = std::min(bis, m - j);
    std::int64_t* ziel = tafel.data() + von + j;
    // An entry is at most unendlich, so an unreached source (q + pkt above unendlich) leaves the target as it is.
    for (int t = 0; t <= ende - von; ++t) ziel[t] = std::min(ziel[t], quelle[static_cast<std::size_t>(t)] + pkt);
  }
}

// The table of all pairs but `ohne` (or of all, for a negative `ohne`) in `tafel`, exact from `ab` to `m`.
template <class Kosten>
void tafel_ohne(int m, int ab, const std::vector<int>& jmax, Kosten kosten, int ohne, Kostenzeile& tafel,
                Kostenzeile& hilf) {
  const auto n = static_cast<int>(jmax.size());
  int danach = 0;  // the most courses pair i and the later ones give
  for (int i = 0; i < n; ++i) danach += i == ohne ? 0 : jmax[static_cast<std::size_t>(i)];
  tafel.assign(static_cast<std::size_t>(m) + 1, unendlich);
  tafel[0] = 0;
  int erreicht = 0;  // the most courses the pairs so far give
  for (int i = 0; i < n; ++i) {
    const int j_i = jmax[static_cast<std::size_t>(i)];
    if (i == ohne || j_i < 1) continue;
    // Below `ab - danach`, even every later group falls short.
    hinzunehmen(m, ab - danach, std::min(m, erreicht), j_i, [&](int j) { return kosten(i, j); }, tafel, hilf);
    erreicht = std::min(m, erreicht + j_i);
    danach -= j_i;
  }
}

// The rows of `tafeln_ohne_jedes`, kept between calls so that their room is reused.
struct OhneJedesZeilen {
  std::vector<Kostenzeile> vorn;
  std::vector<Kostenzeile> hinten;
  Kostenzeile quelle;
};

// For every pair i, the table of all pairs but i, exact from `ab` to `m` (entry t - ab of `ohne[i]`),
// from one pass over the pairs before i and one over those after it: the cheapest removal without
// pair i leaves some u courses to the pairs before i and the rest to those after it.
template <class Kosten>
void tafeln_ohne_jedes(int m, int ab, const std::vector<int>& jmax, Kosten kosten, OhneJedesZeilen& zeilen,
                       std::vector<Kostenzeile>& ohne) {
  const auto n = static_cast<int>(jmax.size());
  const auto s = [](int x) { return static_cast<std::size_t>(x); };
  std::vector<int> vorher(s(n) + 1, 0);  // the most courses the pairs before i give
  for (int i = 0; i < n; ++i) vorher[s(i) + 1] = vorher[s(i)] + jmax[s(i)];
  const auto nachher = [&](int i) { return vorher[s(n)] - vorher[s(i)]; };  // pair i and the later ones
  // vorn[i]: the pairs before i, exact from ab - nachher(i); hinten[i]: pair i and the later ones,
  // exact from ab - vorher[i].
  auto& vorn = zeilen.vorn;
  auto& hinten = zeilen.hinten;
  vorn.resize(s(n) + 1);
  hinten.resize(s(n) + 1);
  vorn[0].assign(s(m) + 1, unendlich);
  vorn[0][0] = 0;
  for (int i = 0; i < n; ++i) {
    vorn[s(i) + 1] = vorn[s(i)];
    hinzunehmen(m, ab - nachher(i), std::min(m, vorher[s(i)]), jmax[s(i)], [&](int j) { return kosten(i, j); },
                vorn[s(i) + 1], zeilen.quelle);
  }
  hinten[s(n)].assign(s(m) + 1, unendlich);
  hinten[s(n)][0] = 0;
  for (int i = n - 1; i >= 0; --i) {
    hinten[s(i)] = hinten[s(i) + 1];
    hinzunehmen(m, ab - vorher[s(i) + 1], std::min(m, nachher(i + 1)), jmax[s(i)], [&](int j) { return kosten(i, j); },
                hinten[s(i)], zeilen.quelle);
  }
  ohne.resize(s(n));
  for (int i = 0; i < n; ++i) {
    const auto& links = vorn[s(i)];
    const auto& rechts = hinten[s(i) + 1];
    const int links_bis = std::min(m, vorher[s(i)]);
    const int rechts_bis = nachher(i + 1);
    auto& zeile = ohne[s(i)];
    zeile.assign(s(m - ab) + 1, unendlich);
    for (int t = ab; t <= m; ++t) {
      // Entries are at most unendlich (a quarter of the range), so sums do not wrap; a sum with an unreached side is cut back.
      std::int64_t best = unendlich;
      for (int u = std::max(0, t - rechts_bis); u <= std::min(t, links_bis); ++u) best = std::min(best, links[s(u)] + rechts[s(t - u)]);
      zeile[s(t - ab)] = std::min(best, unendlich);
    }
  }
}

}  // namespace oberstufe::auswahl_detail
