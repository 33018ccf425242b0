#pragma once
// Arithmetic on points shared by the checks and the searches. Points are 32-bit inputs; their sums,
// doubled totals and products are exact in 64 bits.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/model/abipunkte.hpp"
#include "engine/model/kurs.hpp"

namespace oberstufe {

// Examination points scaled by `faktor`, rounded once on the scaled value.
std::int64_t pruefungspunkte(int faktor, const tAbiPunkte& punkte);

struct Punktsummen {
  std::int64_t summe = 0;
  std::int64_t lk = 0;
  std::int64_t gk = 0;
  friend bool operator==(const Punktsummen&, const Punktsummen&) = default;
};

// FHR totals: an sLK course counts twice, every other course once.
Punktsummen punktsummen(const std::vector<tKurs>& kurse);

// Twice the points of the sLK courses.
std::int64_t lk_punkte(const std::vector<tKurs>& kurse);

// The points of the sGK courses.
std::int64_t gk_punkte(const std::vector<tKurs>& kurse);

// The FHR mark in tenths.
std::int64_t fhr_note(std::int64_t summe);

inline constexpr std::string_view zulassung_gk_fehlt = "Mindestpunktzahl im GK-Bereich nicht erreicht";
inline constexpr std::string_view zulassung_lk_fehlt = "Mindestpunktzahl im LK-Bereich nicht erreicht";
inline constexpr std::string_view zulassung_ok = "Ok";

// The admission verdict of the overall qualification.
std::string_view zulassung_text(std::int64_t gk, std::int64_t lk);

}  // namespace oberstufe
