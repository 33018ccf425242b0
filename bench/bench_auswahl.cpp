// The four selection steps on fixed generated students, with and without the bounds of the search;
// their growth with the candidates of one subject and kind, in the shapes that make the groups grow
// fastest; and a record of 3,000 random courses.
//
// Per step and set of students the counters give the median and the worst time of one record
// (the fastest of three runs per record). Where a record may take long, each record runs once in a
// child process that is stopped after a time limit (`ueber_grenze` counts them; their time counts as
// the limit), which also reports the memory the step added (`zusatz_mb`, from the peak resident size).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "messen.hpp"
#include "selection/generator.hpp"

namespace oberstufe {
namespace {

using messen::ein_lauf;
using messen::Messung;
using messen::mit_zeitgrenze;
using messen::Schritt;
using messen::schritte;

constexpr int realistische = 200;
constexpr int schwere = 100;

std::vector<tSchueler> erzeugt(int anzahl, generator::Profil profil) {
  std::vector<tSchueler> alle;
  for (int j = 1; j <= anzahl; ++j) alle.push_back(generator::schueler(static_cast<std::uint64_t>(j), profil));
  return alle;
}

const std::vector<tSchueler>& schueler(generator::Profil profil) {
  static const std::vector<tSchueler> realistisch = erzeugt(realistische, generator::Profil::realistisch);
  static const std::vector<tSchueler> schwer = erzeugt(schwere, generator::Profil::schwer);
  return profil == generator::Profil::realistisch ? realistisch : schwer;
}

// The fastest of three runs.
double schnellster_lauf(Schritt schritt, const tSchueler& s, Schranken schranken) {
  double beste = std::numeric_limits<double>::infinity();
  for (int j = 0; j < 3; ++j) beste = std::min(beste, ein_lauf(schritt, s, schranken));
  return beste;
}

constexpr double grenze_je_datensatz = 1.0;

void zaehler_setzen(benchmark::State& state, std::vector<double>& zeiten, int ueber, double zusatz_mb) {
  std::sort(zeiten.begin(), zeiten.end());
  state.counters["median_ms"] = zeiten[zeiten.size() / 2] * 1e3;
  state.counters["worst_ms"] = zeiten.back() * 1e3;
  state.counters["records"] = static_cast<double>(zeiten.size());
  state.counters["ueber_grenze"] = ueber;
  if (zusatz_mb > 0) state.counters["zusatz_mb"] = zusatz_mb;
}

void je_datensatz(benchmark::State& state, Schritt schritt, generator::Profil profil, Schranken schranken) {
  const auto& alle = schueler(profil);
  std::vector<double> zeiten;
  int ueber = 0;
  for (auto _ : state) {
    zeiten.clear();
    ueber = 0;
    for (const auto& s : alle) {
      if (schranken == Schranken::alle) {
        zeiten.push_back(schnellster_lauf(schritt, s, schranken));
        continue;
      }
      const Messung m = mit_zeitgrenze([&] { return ein_lauf(schritt, s, schranken); }, grenze_je_datensatz);
      if (m.sekunden < 0) ++ueber;
      zeiten.push_back(m.sekunden < 0 ? grenze_je_datensatz : m.sekunden);
    }
  }
  zaehler_setzen(state, zeiten, ueber, 0);
}

// Realistic students whose selections are all admissible, with no candidates of kinds without a
// limit; with `andere`, two sAG courses of f_Sonstige in each half-year of 12/1 to 13/2 as well, so
// that the FHR search meets candidates of a kind without a limit.
std::vector<tSchueler> grundschueler(bool andere) {
  constexpr int anzahl = 8;
  std::vector<tSchueler> alle;
  for (std::uint64_t saat = 1; alle.size() < anzahl; ++saat) {
    tSchueler s = generator::schueler(saat, generator::Profil::realistisch);
    const bool ohne_andere = std::all_of(s.schueler_wahlen.begin(), s.schueler_wahlen.end(), [](const tKurs& k) {
      return k.kurs_semester < tSemester::s12_1 || k.kurs_fachart == tFachArt::sGK || k.kurs_fachart == tFachArt::sLK;
    });
    if (!ohne_andere || vornote_auswahl(s).empty() || fhr_auswahl(tSemester::s13_1, s).empty()) continue;
    if (andere) {
      int position = 500;
      for (const auto h : {tSemester::s12_1, tSemester::s12_2, tSemester::s13_1, tSemester::s13_2}) {
        for (int p : {10, 11}) s.schueler_wahlen.push_back(tKurs{tFachArt::sAG, 2, tFach::f_Sonstige, h, p, position++});
      }
    }
    alle.push_back(std::move(s));
  }
  return alle;
}

constexpr double grenze_wachstum = 1.0;

// k more sGK candidates of one subject and kind in the given shape, added to each student: per step
// the worst time of a record (each run once, in a child stopped after the limit).
void wachstum(benchmark::State& state, generator::Form form, bool andere, Schritt schritt) {
  const int k = static_cast<int>(state.range(0));
  static const std::vector<tSchueler> ohne = grundschueler(false);
  static const std::vector<tSchueler> mit = grundschueler(true);
  std::vector<double> zeiten;
  int ueber = 0;
  double zusatz = 0;
  for (auto _ : state) {
    zeiten.clear();
    ueber = 0;
    std::uint64_t saat = 1;
    for (tSchueler s : andere ? mit : ohne) {
      generator::mit_vielen(s, form, k, saat++);
      const Messung m = mit_zeitgrenze([&] { return ein_lauf(schritt, s, Schranken::alle); }, grenze_wachstum);
      if (m.sekunden < 0) ++ueber;
      zeiten.push_back(m.sekunden < 0 ? grenze_wachstum : m.sekunden);
      zusatz = std::max(zusatz, m.zusatz_mb);
    }
  }
  zaehler_setzen(state, zeiten, ueber, zusatz);
}

// A realistic student with 3,000 courses of random kind, hours, subject, half-year, points (-1 to
// 15) and position added; with `nur_gk_lk` only of the kinds sGK and sLK.
tSchueler zufallsschueler(bool nur_gk_lk) {
  tSchueler s = generator::schueler(1, generator::Profil::realistisch);
  generator::Zufall z(78);
  for (int i = 0; i < 3000; ++i) {
    s.schueler_wahlen.push_back(tKurs{static_cast<tFachArt>(z.zahl(0, nur_gk_lk ? 1 : 7)), z.zahl(1, 5),
                                      static_cast<tFach>(z.zahl(0, 36)), static_cast<tSemester>(z.zahl(0, 12)),
                                      z.zahl(-1, 15), 2000 + i});
  }
  return s;
}

constexpr double grenze_zufall = 30.0;

void zufall(benchmark::State& state, bool nur_gk_lk, Schritt schritt) {
  const tSchueler s = zufallsschueler(nur_gk_lk);
  Messung m;
  for (auto _ : state) {
    m = mit_zeitgrenze([&] { return ein_lauf(schritt, s, Schranken::alle); }, grenze_zufall);
  }
  state.counters["ms"] = m.sekunden < 0 ? -1 : m.sekunden * 1e3;  // -1: not finished within the limit
  state.counters["zusatz_mb"] = m.zusatz_mb;
}

const bool angemeldet = [] {
  for (const auto& schritt : schritte) {
    for (auto profil : {generator::Profil::realistisch, generator::Profil::schwer}) {
      for (auto schranken : {Schranken::nur_schaetzung, Schranken::alle}) {
        const std::string name = std::string(schritt.name) +
                                 (profil == generator::Profil::realistisch ? "/realistisch" : "/schwer") +
                                 (schranken == Schranken::alle ? "/mit_schranken" : "/nur_schaetzung");
        benchmark::RegisterBenchmark(name.c_str(), je_datensatz, schritt, profil, schranken)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  struct Gestalt {
    const char* name;
    generator::Form form;
  };
  constexpr Gestalt gestalten[] = {{"gestreut", generator::Form::gestreut},
                                   {"gleich", generator::Form::gleich},
                                   {"zwei_faecher", generator::Form::zwei_faecher},
                                   {"spaet", generator::Form::spaet}};
  for (const auto& gestalt : gestalten) {
    for (const bool andere : {false, true}) {
      for (const auto& schritt : schritte) {
        const std::string name = std::string("Wachstum/") + gestalt.name + (andere ? "/mit_sAG/" : "/") + schritt.name;
        benchmark::RegisterBenchmark(name.c_str(), wachstum, gestalt.form, andere, schritt)
            ->Arg(12)->Arg(16)->Arg(20)->Arg(24)->Arg(32)->Arg(48)->Arg(64)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  for (const bool nur_gk_lk : {false, true}) {
    for (const auto& schritt : schritte) {
      const std::string name = std::string("Zufall3000/") + (nur_gk_lk ? "nur_sGK_sLK/" : "alle_Arten/") + schritt.name;
      benchmark::RegisterBenchmark(name.c_str(), zufall, nur_gk_lk, schritt)->Iterations(1)->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace oberstufe
