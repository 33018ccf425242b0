#pragma once
// Arithmetic on points shared by the checks and the searches.
#include <string_view>
#include <vector>

#include "engine/model/abipunkte.hpp"
#include "engine/model/kurs.hpp"

namespace oberstufe {

// Examination points scaled by `faktor`, rounded once on the scaled value.
int pruefungspunkte(int faktor, const tAbiPunkte& punkte);

struct Punktsummen {
  int summe = 0;
  int lk = 0;
  int gk = 0;
  friend bool operator==(const Punktsummen&, const Punktsummen&) = default;
};

// FHR totals: an sLK course counts twice, every other course once.
Punktsummen punktsummen(const std::vector<tKurs>& kurse);

// Twice the points of the sLK courses.
int lk_punkte(const std::vector<tKurs>& kurse);

// The points of the sGK courses.
int gk_punkte(const std::vector<tKurs>& kurse);

// The FHR mark in tenths.
int fhr_note(int summe);

inline constexpr std::string_view zulassung_gk_fehlt = "Mindestpunktzahl im GK-Bereich nicht erreicht";
inline constexpr std::string_view zulassung_lk_fehlt = "Mindestpunktzahl im LK-Bereich nicht erreicht";
inline constexpr std::string_view zulassung_ok = "Ok";

// The admission verdict of the overall qualification.
std::string_view zulassung_text(int gk, int lk);

}  // namespace oberstufe
