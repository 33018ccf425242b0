#include "engine/queries/punkte.hpp"

#include <cmath>
#include <cstdint>

#include "engine/queries/ganzzahl.hpp"

namespace oberstufe {

namespace {

// The largest whole number not above x + 0.5, wrapped like a 32-bit int.
int runden(double x) {
  const double r = std::floor(x + 0.5);
  if (!(r >= -9.2e18 && r <= 9.2e18)) return 0;  // unreachable with 32-bit inputs
  return wrap32(static_cast<std::int64_t>(r));
}

int skaliert_geteilt(int faktor, std::int64_t summe, double teiler) {
  return runden(static_cast<double>(mal32(faktor, wrap32(summe))) / teiler);
}

}  // namespace

int pruefungspunkte(int faktor, const tAbiPunkte& p) {
  const bool s = p.abi_schr >= 0;
  const bool pr = p.abi_prak >= 0;
  const bool m = p.abi_mdl >= 0;
  if (s && pr && m) return skaliert_geteilt(faktor, std::int64_t{p.abi_schr} + p.abi_prak + p.abi_mdl, 3.0);
  if (s && pr) return skaliert_geteilt(faktor, std::int64_t{p.abi_schr} + p.abi_prak, 2.0);
  if (s && m) return skaliert_geteilt(faktor, 2 * std::int64_t{p.abi_schr} + p.abi_mdl, 3.0);
  if (s) return mal32(faktor, p.abi_schr);
  if (pr) return mal32(faktor, p.abi_prak);
  if (m) return mal32(faktor, p.abi_mdl);
  return 0;
}

Punktsummen punktsummen(const std::vector<tKurs>& kurse) {
  Punktsummen t;
  for (const auto& k : kurse) {
    if (k.kurs_fachart == tFachArt::sLK) {
      const int doppelt = mal32(2, k.kurs_punkte);
      t.summe = plus32(t.summe, doppelt);
      t.lk = plus32(t.lk, doppelt);
    } else {
      t.summe = plus32(t.summe, k.kurs_punkte);
      t.gk = plus32(t.gk, k.kurs_punkte);
    }
  }
  return t;
}

int lk_punkte(const std::vector<tKurs>& kurse) {
  int summe = 0;
  for (const auto& k : kurse) {
    if (k.kurs_fachart == tFachArt::sLK) summe = plus32(summe, k.kurs_punkte);
  }
  return mal32(2, summe);
}

int gk_punkte(const std::vector<tKurs>& kurse) {
  int summe = 0;
  for (const auto& k : kurse) {
    if (k.kurs_fachart == tFachArt::sGK) summe = plus32(summe, k.kurs_punkte);
  }
  return summe;
}

int fhr_note(int summe) {
  if (summe > 265) return 10;
  return wrap32((323 - std::int64_t{summe}) * 10 / 57);
}

std::string_view zulassung_text(int gk, int lk) {
  if (gk <= 119) return zulassung_gk_fehlt;
  if (lk <= 79) return zulassung_lk_fehlt;
  return zulassung_ok;
}

}  // namespace oberstufe
