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

using Auswahl = std::vector<tKurs> (*)(const tSchueler&, Schranken, Verfahren);

struct Schritt {
  const char* name;
  Auswahl auswahl;
};

inline constexpr Schritt schritte[] = {
    {"bVorNote", [](const tSchueler& s, Schranken m, Verfahren v) { return vornote_auswahl(s, m, v); }},
    {"bFHR12_2", [](const tSchueler& s, Schranken m, Verfahren v) { return fhr_auswahl(tSemester::s12_2, s, m, v); }},
    {"bFHR13_1", [](const tSchueler& s, Schranken m, Verfahren v) { return fhr_auswahl(tSemester::s13_1, s, m, v); }},
    {"bFHR13_2", [](const tSchueler& s, Schranken m, Verfahren v) { return fhr_auswahl(tSemester::s13_2, s, m, v); }},
};

inline double sekunden_seit(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The seconds of one run of the step.
inline double ein_lauf(Schritt schritt, const tSchueler& s, Schranken schranken,
                       Verfahren verfahren = Verfahren::automatisch) {
  const auto t0 = std::chrono::steady_clock::now();
  auto auswahl = schritt.auswahl(s, schranken, verfahren);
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

// Runs the function in a child process with a time limit.
template <class F>
Messung mit_zeitgrenze(F&& f, double grenze) {
  int rohr[2];
  if (pipe(rohr) != 0) return {};
  const pid_t kind = fork();
  if (kind < 0) return {};
  if (kind == 0) {
    close(rohr[0]);
    const double vorher = speicher_mb("VmRSS:");
    Messung m;
    m.sekunden = f();
    m.zusatz_mb = speicher_mb("VmHWM:") - vorher;
    const ssize_t geschrieben = write(rohr[1], &m, sizeof m);
    _exit(geschrieben == sizeof m ? 0 : 1);
  }
  close(rohr[1]);
  pollfd p{rohr[0], POLLIN, 0};
  Messung m;
  if (poll(&p, 1, static_cast<int>(grenze * 1000)) <= 0 || read(rohr[0], &m, sizeof m) != sizeof m) m = Messung{};
  if (m.sekunden < 0) kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
  close(rohr[0]);
  return m;
}


}  // namespace oberstufe::messen
