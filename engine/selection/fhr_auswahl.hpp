#pragma once
// The best selection of the courses counted for the school part of the FHR after one half-year.
#include <vector>

#include "engine/model/schueler.hpp"
#include "engine/selection/beste_auswahl.hpp"

namespace oberstufe {

// 11 sGK and 4 sLK courses, at most 4 and 2 deficits of them; other kinds are not limited.
inline constexpr AuswahlMass fhr_mass{15, 11, 4, 4, 2};

// The courses of the half-year and the one before it with 1 to 15 points, in the order of schueler_wahlen.
std::vector<tKurs> fhr_eingabekurse(const tSchueler& s, tSemester halbjahr);

// The best admissible selection for the half-year, as a course set; empty when there is none
// (also for a half-year without a predecessor).
std::vector<tKurs> fhr_auswahl(tSemester halbjahr, const tSchueler& s, Schranken schranken = Schranken::alle,
                               Verfahren verfahren = Verfahren::automatisch, auswahl_detail::Uhr* uhr = nullptr,
                               bool* schlicht_aufgegeben = nullptr);

}  // namespace oberstufe
