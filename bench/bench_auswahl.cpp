// The four selection steps on fixed generated students, with and without the bounds of the search,
// and the growth of the overall-qualification search with the candidates of one subject and kind.
//
// Per step and set of students the counters give the median and the worst time of one record
// (the fastest of three runs per record). Without the bounds some records take minutes, so there
// each record runs once in a child process that is stopped after a time limit (`ueber_grenze`
// counts them; their time counts as the limit). The growth table runs each size the same way and
// shows where the search stops finishing within a second.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/selection/fhr_auswahl.hpp"
#include "engine/selection/vornote_auswahl.hpp"
#include "selection/generator.hpp"

namespace oberstufe {
namespace {

using Auswahl = std::vector<tKurs> (*)(const tSchueler&, Schranken);

struct Schritt {
  const char* name;
  Auswahl auswahl;
};

constexpr Schritt schritte[] = {
    {"bVorNote", [](const tSchueler& s, Schranken m) { return vornote_auswahl(s, m); }},
    {"bFHR12_2", [](const tSchueler& s, Schranken m) { return fhr_auswahl(tSemester::s12_2, s, m); }},
    {"bFHR13_1", [](const tSchueler& s, Schranken m) { return fhr_auswahl(tSemester::s13_1, s, m); }},
    {"bFHR13_2", [](const tSchueler& s, Schranken m) { return fhr_auswahl(tSemester::s13_2, s, m); }},
};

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

double sekunden_seit(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs the function in a child process; its time in seconds, or a negative value when it did not
// end within the limit.
template <class F>
double mit_zeitgrenze(F&& f, double grenze) {
  int rohr[2];
  if (pipe(rohr) != 0) return -2;
  const pid_t kind = fork();
  if (kind < 0) return -2;
  if (kind == 0) {
    close(rohr[0]);
    const double t = f();
    const ssize_t geschrieben = write(rohr[1], &t, sizeof t);
    _exit(geschrieben == sizeof t ? 0 : 1);
  }
  close(rohr[1]);
  pollfd p{rohr[0], POLLIN, 0};
  double t = -1;
  if (poll(&p, 1, static_cast<int>(grenze * 1000)) > 0 && read(rohr[0], &t, sizeof t) != sizeof t) t = -2;
  if (t < 0) kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
  close(rohr[0]);
  return t;
}

// The fastest of three runs.
double schnellster_lauf(Schritt schritt, const tSchueler& s, Schranken schranken) {
  double beste = std::numeric_limits<double>::infinity();
  for (int j = 0; j < 3; ++j) {
    const auto t0 = std::chrono::steady_clock::now();
    auto auswahl = schritt.auswahl(s, schranken);
    benchmark::DoNotOptimize(auswahl);
    beste = std::min(beste, sekunden_seit(t0));
  }
  return beste;
}

constexpr double grenze_je_datensatz = 1.0;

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
      const double t = mit_zeitgrenze(
          [&] {
            const auto t0 = std::chrono::steady_clock::now();
            auto auswahl = schritt.auswahl(s, schranken);
            benchmark::DoNotOptimize(auswahl);
            return sekunden_seit(t0);
          },
          grenze_je_datensatz);
      if (t < 0) ++ueber;
      zeiten.push_back(t < 0 ? grenze_je_datensatz : t);
    }
  }
  std::sort(zeiten.begin(), zeiten.end());
  state.counters["median_ms"] = zeiten[zeiten.size() / 2] * 1e3;
  state.counters["worst_ms"] = zeiten.back() * 1e3;
  state.counters["records"] = static_cast<double>(zeiten.size());
  state.counters["ueber_grenze"] = ueber;
}

// A realistic student whose candidates are admissible, with k more sGK candidates of f_Informatik spread
// over 12/1 to 13/2 (points 5 to 15 from a fixed sequence); none of them is needed by a minimum rule.
tSchueler mit_vielen_kursen(int k) {
  tSchueler s;
  for (std::uint64_t saat = 1;; ++saat) {
    s = generator::schueler(saat, generator::Profil::realistisch);
    const auto kandidaten = qualikurse(s, s.schueler_wahlen);
    bool informatik = false;
    for (const auto& c : s.schueler_wahlen) informatik = informatik || c.kurs_fach == tFach::f_Informatik;
    if (!informatik && kandidaten.size() >= 34 && kandidaten.size() <= 38 && !vornote_auswahl(s).empty()) break;
  }
  constexpr tSemester halbjahre[] = {tSemester::s12_1, tSemester::s12_2, tSemester::s13_1, tSemester::s13_2};
  generator::Zufall z(4711);
  for (int j = 0; j < k; ++j) {
    s.schueler_wahlen.push_back(tKurs{tFachArt::sGK, 3, tFach::f_Informatik, halbjahre[j % 4], z.zahl(5, 15), 900 + j});
  }
  return s;
}

// A size of the growth table counts as finishing when it ends within this limit.
constexpr double grenze_wachstum = 1.0;

void wachstum(benchmark::State& state, Schranken schranken) {
  const int k = static_cast<int>(state.range(0));
  const tSchueler s = mit_vielen_kursen(k);
  double t = 0;
  for (auto _ : state) {
    t = mit_zeitgrenze(
        [&] {
          const auto t0 = std::chrono::steady_clock::now();
          auto auswahl = vornote_auswahl(s, schranken);
          benchmark::DoNotOptimize(auswahl);
          return sekunden_seit(t0);
        },
        grenze_wachstum);
    state.SetIterationTime(t > 0 ? t : grenze_wachstum);
  }
  state.counters["candidates"] = static_cast<double>(qualikurse(s, s.schueler_wahlen).size());
  state.counters["ms"] = t > 0 ? t * 1e3 : -1;  // -1: not finished within the limit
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
  for (auto schranken : {Schranken::nur_schaetzung, Schranken::alle}) {
    benchmark::RegisterBenchmark(schranken == Schranken::alle ? "Wachstum/mit_schranken" : "Wachstum/nur_schaetzung",
                                 wachstum, schranken)
        ->DenseRange(4, 20, 4)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace oberstufe
