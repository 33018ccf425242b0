#pragma once
// What the selection benchmarks share: the four selection steps, and timing one run of a function,
// also in a child process stopped after a time limit, with the memory it added.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/selection/fhr_auswahl.hpp"
#include "engine/selection/vornote_auswahl.hpp"

namespace oberstufe::messen {

using Auswahl = std::vector<tKurs> (*)(const tSchueler&, Schranken, Verfahren, auswahl_detail::Uhr*, bool*);

struct Schritt {
  const char* name;
  Auswahl auswahl;
};

inline constexpr Schritt schritte[] = {
    {"bVorNote", [](const tSchueler& s, Schranken m, Verfahren v, auswahl_detail::Uhr* u,
                    bool* a) { return vornote_auswahl(s, m, v, u, a); }},
    {"bFHR12_2", [](const tSchueler& s, Schranken m, Verfahren v, auswahl_detail::Uhr* u,
                    bool* a) { return fhr_auswahl(tSemester::s12_2, s, m, v, u, a); }},
    {"bFHR13_1", [](const tSchueler& s, Schranken m, Verfahren v, auswahl_detail::Uhr* u,
                    bool* a) { return fhr_auswahl(tSemester::s13_1, s, m, v, u, a); }},
    {"bFHR13_2", [](const tSchueler& s, Schranken m, Verfahren v, auswahl_detail::Uhr* u,
                    bool* a) { return fhr_auswahl(tSemester::s13_2, s, m, v, u, a); }},
};

inline double sekunden_seit(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The seconds of one run of the step.
inline double ein_lauf(Schritt schritt, const tSchueler& s, Schranken schranken,
                       Verfahren verfahren = Verfahren::automatisch) {
  const auto t0 = std::chrono::steady_clock::now();
  auto auswahl = schritt.auswahl(s, schranken, verfahren, nullptr, nullptr);
  benchmark::DoNotOptimize(auswahl);
  return sekunden_seit(t0);
}

// The resident size (VmRSS) or its peak (VmHWM) of this process, in MB.
inline double speicher_mb(const char* feld) {
  std::ifstream status("/proc/self/status");
  std::string zeile;
  while (std::getline(status, zeile)) {
    if (zeile.rfind(feld, 0) == 0) return std::stod(zeile.substr(std::strlen(feld) + 1)) / 1024.0;
  }
  return 0;
}

struct Messung {
  double sekunden = -1;  // negative: not finished within the limit
  double zusatz_mb = 0;  // the peak resident size above the size at the start
};

// Runs `lauf` in a child process, up to `laeufe` times while the runs fit into `grenze` seconds, and
// returns the result of each run that came back within `grenze` (none when the first did not). A
// result is trivially copyable and holds the run's `sekunden`.
template <class T, class F>
std::vector<T> im_kind(F&& lauf, double grenze, int laeufe) {
  std::vector<T> ergebnisse;
  int rohr[2];
  if (pipe(rohr) != 0) return ergebnisse;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t kind = fork();
  if (kind < 0) {
    close(rohr[0]);
    close(rohr[1]);
    return ergebnisse;
  }
  if (kind == 0) {
    close(rohr[0]);
    double zusammen = 0;
    for (int i = 0; i < laeufe; ++i) {
      const T t = lauf();
      if (write(rohr[1], &t, sizeof t) != static_cast<ssize_t>(sizeof t)) _exit(1);
      zusammen += t.sekunden;
      if (zusammen + t.sekunden > grenze) break;  // one more would likely not fit
    }
    _exit(0);
  }
  close(rohr[1]);
  while (static_cast<int>(ergebnisse.size()) < laeufe) {
    const double rest = grenze - sekunden_seit(t0);
    pollfd p{rohr[0], POLLIN, 0};
    if (rest <= 0 || poll(&p, 1, static_cast<int>(rest * 1000) + 1) <= 0) break;
    T t;
    if (read(rohr[0], &t, sizeof t) != static_cast<ssize_t>(sizeof t)) break;
    ergebnisse.push_back(t);
  }
  kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
  close(rohr[0]);
  return ergebnisse;
}

// Runs the function once in a child process with a time limit.
template <class F>
Messung mit_zeitgrenze(F&& f, double grenze) {
  const auto gekommen = im_kind<Messung>(
      [&] {
        const double vorher = speicher_mb("VmRSS:");
        Messung m;
        m.sekunden = f();
        m.zusatz_mb = speicher_mb("VmHWM:") - vorher;
        return m;
      },
      grenze, 1);
  return gekommen.empty() ? Messung{} : gekommen.front();
}

}  // namespace oberstufe::messen
