// The selection as the filter makes it (the walks in turn) against the plain walk alone, whose
// lists hold every group, on generated records of many shapes: students near the limits of the
// rules (weak students, two point values, a course of a kind without a limit in an FHR window,
// surplus sLK courses, Sport beyond its limits, often no admissible selection), and the realistic,
// heavy and FHR records of the tests.
//
// Per record and step: the filter's time (the fastest of three runs) and the plain walk's (one run
// in a child process stopped after `grenze` seconds, which then counts as its time). The counters:
// the worst ratio of the two where the plain walk took at least 1, 10 and 100 ms (below that, the
// ratio says little), how many steps break "at most twice the plain walk's time plus 0.1 s" or "at
// most 1 s where the plain walk takes at most 1 s", the filter's slowest step, and how often the
// plain walk reached the limit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "messen.hpp"
#include "selection/generator.hpp"

namespace oberstufe {
namespace {

using messen::Schritt;
using messen::schritte;

constexpr double grenze = 1.0;

struct Gestalt {
  const char* name;
  tSchueler (*schueler)(std::uint64_t saat);
  std::uint64_t anzahl;
};

constexpr Gestalt gestalten[] = {
    {"Grenzschueler", generator::grenzschueler, 10000},
    {"Realistisch", [](std::uint64_t saat) { return generator::schueler(saat, generator::Profil::realistisch); }, 250},
    {"Schwer", [](std::uint64_t saat) { return generator::schueler(saat, generator::Profil::schwer); }, 250},
    {"FhrSchueler", generator::fhr_schueler, 250},
    {"MitZufaelligen",
     [](std::uint64_t saat) {
       tSchueler s = generator::schueler(saat, generator::Profil::realistisch);
       generator::mit_zufaelligen(s, 8 + static_cast<int>(saat % 25), saat);
       return s;
     },
     250},
};

double schnellster(Schritt schritt, const tSchueler& s) {
  double beste = std::numeric_limits<double>::infinity();
  for (int j = 0; j < 3; ++j) beste = std::min(beste, messen::ein_lauf(schritt, s, Schranken::alle));
  return beste;
}

// From how many seconds of the plain walk on a worst ratio is kept.
constexpr double ab[] = {1e-3, 1e-2, 1e-1};

void gegen_schlicht(benchmark::State& state, Gestalt gestalt) {
  double verhaeltnis[std::size(ab)] = {};
  double langsamster = 0;
  int zu_langsam = 0;
  int ueber_grenze = 0;
  int schritte_gemessen = 0;
  for (auto _ : state) {
    for (std::uint64_t saat = 1; saat <= gestalt.anzahl; ++saat) {
      const tSchueler s = gestalt.schueler(saat);
      for (const auto& schritt : schritte) {
        const double filter = schnellster(schritt, s);
        const auto m = messen::mit_zeitgrenze(
            [&] { return messen::ein_lauf(schritt, s, Schranken::alle, Verfahren::schlicht); }, grenze);
        const double schlicht = m.sekunden < 0 ? grenze : m.sekunden;
        ++schritte_gemessen;
        if (m.sekunden < 0) ++ueber_grenze;
        langsamster = std::max(langsamster, filter);
        for (std::size_t i = 0; i < std::size(ab); ++i) {
          if (schlicht >= ab[i]) verhaeltnis[i] = std::max(verhaeltnis[i], filter / schlicht);
        }
        if (filter > 2 * schlicht + 0.1 || (m.sekunden >= 0 && schlicht <= 1 && filter > 1)) ++zu_langsam;
      }
    }
  }
  state.counters["records"] = static_cast<double>(gestalt.anzahl);
  state.counters["steps"] = schritte_gemessen;
  state.counters["worst_ratio_from_1ms"] = verhaeltnis[0];
  state.counters["worst_ratio_from_10ms"] = verhaeltnis[1];
  state.counters["worst_ratio_from_100ms"] = verhaeltnis[2];
  state.counters["too_slow"] = zu_langsam;
  state.counters["slowest_ms"] = langsamster * 1e3;
  state.counters["plain_over_limit"] = ueber_grenze;
}

const bool angemeldet = [] {
  for (const auto& g : gestalten) {
    benchmark::RegisterBenchmark((std::string("GegenSchlicht/") + g.name).c_str(), gegen_schlicht, g)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace oberstufe
