#include "engine/queries/punkte.hpp"

#include <cmath>

#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

// The largest whole number not above x + 0.5.
std::int64_t runden(double x) { return static_cast<std::int64_t>(std::floor(x + 0.5)); }

// The factor times the whole-number sum, converted to double, divided. Both factors are exact doubles
// (|faktor| < 2^31, |summe| < 2^33), so their double product is the integer product rounded once to a
// double, as the conversion would round it, and it cannot overflow; the quotient stays below 2^63.
std::int64_t skaliert_geteilt(int faktor, std::int64_t summe, double teiler) {
  return runden(static_cast<double>(faktor) * static_cast<double>(summe) / teiler);
}

}  // namespace

std::int64_t pruefungspunkte(int faktor, const tAbiPunkte& p) {
  const bool s = p.abi_schr >= 0;
  const bool pr = p.abi_prak >= 0;
  const bool m = p.abi_mdl >= 0;
  if (s && pr && m) return skaliert_geteilt(faktor, std::int64_t{p.abi_schr} + p.abi_prak + p.abi_mdl, 3.0);
  if (s && pr) return skaliert_geteilt(faktor, std::int64_t{p.abi_schr} + p.abi_prak, 2.0);
  if (s && m) return skaliert_geteilt(faktor, 2 * std::int64_t{p.abi_schr} + p.abi_mdl, 3.0);
  if (s) return std::int64_t{faktor} * p.abi_schr;
  if (pr) return std::int64_t{faktor} * p.abi_prak;
  if (m) return std::int64_t{faktor} * p.abi_mdl;
  return 0;
}

Punktsummen punktsummen(const std::vector<tKurs>& kurse) {
  const std::int64_t lk = lk_punkte(kurse);
  const std::int64_t andere = summe_punkte(kurse) - summe_punkte_fachart(tFachArt::sLK, kurse);
  return Punktsummen{lk + andere, lk, andere};
}

std::int64_t lk_punkte(const std::vector<tKurs>& kurse) { return 2 * summe_punkte_fachart(tFachArt::sLK, kurse); }

std::int64_t gk_punkte(const std::vector<tKurs>& kurse) { return summe_punkte_fachart(tFachArt::sGK, kurse); }

// Exact while the total stays above -9 * 10^17: that takes more than 2^28 courses of the lowest points,
// far beyond any record that fits in memory.
std::int64_t fhr_note(std::int64_t summe) {
  if (summe > 265) return 10;
  return (323 - summe) * 10 / 57;
}

std::string_view zulassung_text(std::int64_t gk, std::int64_t lk) {
  if (gk <= 119) return zulassung_gk_fehlt;
  if (lk <= 79) return zulassung_lk_fehlt;
  return zulassung_ok;
}

}  // namespace oberstufe
