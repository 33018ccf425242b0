// The selection as the filter makes it (the walks in turn) against each of the two walks alone, on
// generated records of many shapes: students near the limits of the rules (weak students, two point
// values, a course of a kind without a limit in an FHR window, surplus sLK courses, Sport beyond its
// limits, often no admissible selection), and the realistic, heavy and FHR records of the tests.
//
// Per record and step, each of the three is timed the same way: in a child process, the fastest of
// up to three runs that fit into the time limit. The plain walk counts apart where it gives up at
// its memory budget (the shortcut walk answers for it then) or reaches the limit; neither has a
// plain time, so neither enters a ratio. The counters:
//  - the worst ratio of the filter to the plain walk where the plain walk took at least 1, 10 and
//    100 ms (below that, the ratio says little), and the steps beyond the bound the walks in turn
//    state: 1.5 times the plain walk's time plus 50 ms;
//  - where the shortcut walk alone outlasts its first while (50 ms): how often, the worst ratio of
//    the filter to it, and the steps beyond the other bound: three times the shortcut walk's time;
//  - what those bounds rest on: the longest stretch d between two readings of the clock, and the
//    longest work p before the first reading; and the steps beyond each bound even with the room
//    that the step's own d and p give it (wechsel.hpp). A walk in turn can be slower than alone
//    (caches, the heap): its time in the bounds is its time in turn, the time measured here alone;
//  - the filter's slowest step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "messen.hpp"
#include "selection/generator.hpp"

namespace oberstufe {
namespace {

using messen::Schritt;
using messen::schritte;

constexpr double grenze = 1.0;          // for each walk alone
constexpr double grenze_filter = 10.0;  // the filter, which should never come near it
constexpr int laeufe = 3;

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

// The system clock, noting when a step first reads it and the longest stretch between two readings.
class Messuhr final : public auswahl_detail::Uhr {
 public:
  std::int64_t jetzt() override {
    const std::int64_t t = uhr_.jetzt();
    if (gelesen_) {
      laengste_ = std::max(laengste_, t - letzte_);
    } else {
      erste_ = t;
      gelesen_ = true;
    }
    letzte_ = t;
    return t;
  }
  bool gelesen() const { return gelesen_; }
  std::int64_t erste() const { return erste_; }
  std::int64_t laengste() const { return laengste_; }

 private:
  auswahl_detail::Systemuhr uhr_;
  bool gelesen_ = false;
  std::int64_t erste_ = 0;
  std::int64_t letzte_ = 0;
  std::int64_t laengste_ = 0;
};

// One run of a step, as the child process reports it.
struct Lauf {
  double sekunden = 0;
  double vorarbeit = 0;  // before the first reading of the clock (the whole run when there is none)
  double strecke = 0;    // the longest stretch between two readings
  bool aufgegeben = false;
};

struct Zeit {
  bool gemessen = false;  // false: not finished within the limit
  Lauf schnellster;
  double vorarbeit = 0;  // the largest of every run
  double strecke = 0;
};

Zeit messen_im_kind(Schritt schritt, const tSchueler& s, Verfahren verfahren, double limit) {
  const auto laeufe_da = messen::im_kind<Lauf>(
      [&] {
        Messuhr uhr;
        bool aufgegeben = false;
        const std::int64_t t0 = auswahl_detail::Systemuhr().jetzt();
        // Only the filter reads a clock: a walk alone goes in one while, as it would by itself.
        auswahl_detail::Uhr* u = verfahren == Verfahren::automatisch ? &uhr : nullptr;
        auto auswahl = schritt.auswahl(s, Schranken::alle, verfahren, u, &aufgegeben);
        benchmark::DoNotOptimize(auswahl);
        const std::int64_t t1 = auswahl_detail::Systemuhr().jetzt();
        Lauf l;
        l.sekunden = static_cast<double>(t1 - t0) * 1e-9;
        l.vorarbeit = static_cast<double>((uhr.gelesen() ? uhr.erste() : t1) - t0) * 1e-9;
        l.strecke = static_cast<double>(uhr.laengste()) * 1e-9;
        l.aufgegeben = aufgegeben;
        return l;
      },
      limit, laeufe);
  Zeit z;
  for (const Lauf& l : laeufe_da) {
    if (!z.gemessen || l.sekunden < z.schnellster.sekunden) z.schnellster = l;
    z.gemessen = true;
    z.vorarbeit = std::max(z.vorarbeit, l.vorarbeit);
    z.strecke = std::max(z.strecke, l.strecke);
  }
  return z;
}

constexpr double gang_s = static_cast<double>(auswahl_detail::gang) * 1e-9;
constexpr double erster_gang_s = static_cast<double>(auswahl_detail::erster_gang) * 1e-9;

// The bounds of the walks in turn, and the same with the room that the clock's stretches and the
// work before its first reading leave.
bool jenseits_schlicht(double f, double t) { return f > 1.5 * t + erster_gang_s; }
bool jenseits_schlicht(double f, double t, const Lauf& l) {
  return f > 1.5 * t * (1 + l.strecke / gang_s) + erster_gang_s + 2 * l.strecke + l.vorarbeit;
}
bool jenseits_kurz(double f, double k) { return f >= 3 * k; }
bool jenseits_kurz(double f, double k, const Lauf& l) { return f >= 3 * k * (1 + l.strecke / gang_s) + 3 * l.strecke + l.vorarbeit; }

// From how many seconds of the plain walk on a worst ratio is kept.
constexpr double ab[] = {1e-3, 1e-2, 1e-1};

void gegen_schlicht(benchmark::State& state, Gestalt gestalt) {
  double verhaeltnis[std::size(ab)] = {};
  double zum_kurzen = 0;
  double langsamster = 0;
  double strecke = 0;
  double vorarbeit = 0;
  int schritte_gemessen = 0;
  int filter_gestoppt = 0;
  int aufgegeben = 0;
  int gestoppt = 0;
  int ueber_schlicht = 0;
  int ueber_schlicht_mit_raum = 0;
  int kurz_lang = 0;
  int kurz_gestoppt = 0;
  int ueber_kurz = 0;
  int ueber_kurz_mit_raum = 0;
  for (auto _ : state) {
    for (std::uint64_t saat = 1; saat <= gestalt.anzahl; ++saat) {
      const tSchueler s = gestalt.schueler(saat);
      for (const auto& schritt : schritte) {
        ++schritte_gemessen;
        const Zeit filter = messen_im_kind(schritt, s, Verfahren::automatisch, grenze_filter);
        if (!filter.gemessen) {
          ++filter_gestoppt;
          continue;
        }
        const double f = filter.schnellster.sekunden;
        langsamster = std::max(langsamster, f);
        strecke = std::max(strecke, filter.strecke);
        vorarbeit = std::max(vorarbeit, filter.vorarbeit);

        const Zeit schlicht = messen_im_kind(schritt, s, Verfahren::schlicht, grenze);
        if (!schlicht.gemessen) {
          ++gestoppt;
        } else if (schlicht.schnellster.aufgegeben) {
          ++aufgegeben;
        } else {
          const double t = schlicht.schnellster.sekunden;
          for (std::size_t i = 0; i < std::size(ab); ++i) {
            if (t >= ab[i]) verhaeltnis[i] = std::max(verhaeltnis[i], f / t);
          }
          if (jenseits_schlicht(f, t)) ++ueber_schlicht;
          if (jenseits_schlicht(f, t, filter.schnellster)) ++ueber_schlicht_mit_raum;
        }

        const Zeit kurz = messen_im_kind(schritt, s, Verfahren::kurz, grenze);
        if (!kurz.gemessen) {
          ++kurz_gestoppt;
        } else if (const double k = kurz.schnellster.sekunden; k > erster_gang_s) {
          ++kurz_lang;
          zum_kurzen = std::max(zum_kurzen, f / k);
          if (jenseits_kurz(f, k)) ++ueber_kurz;
          if (jenseits_kurz(f, k, filter.schnellster)) ++ueber_kurz_mit_raum;
        }
      }
    }
  }
  state.counters["records"] = static_cast<double>(gestalt.anzahl);
  state.counters["steps"] = schritte_gemessen;
  state.counters["filter_stopped"] = filter_gestoppt;
  state.counters["plain_gave_up"] = aufgegeben;
  state.counters["plain_stopped"] = gestoppt;
  state.counters["worst_ratio_from_1ms"] = verhaeltnis[0];
  state.counters["worst_ratio_from_10ms"] = verhaeltnis[1];
  state.counters["worst_ratio_from_100ms"] = verhaeltnis[2];
  state.counters["beyond_plain_bound"] = ueber_schlicht;
  state.counters["beyond_plain_bound_with_room"] = ueber_schlicht_mit_raum;
  state.counters["shortcut_over_50ms"] = kurz_lang;
  state.counters["shortcut_stopped"] = kurz_gestoppt;
  state.counters["worst_ratio_to_shortcut"] = zum_kurzen;
  state.counters["beyond_shortcut_bound"] = ueber_kurz;
  state.counters["beyond_shortcut_bound_with_room"] = ueber_kurz_mit_raum;
  state.counters["longest_stretch_ms"] = strecke * 1e3;
  state.counters["longest_prework_ms"] = vorarbeit * 1e3;
  state.counters["slowest_ms"] = langsamster * 1e3;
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
