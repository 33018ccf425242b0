#pragma once
// The best selection of the courses counted for the overall qualification.
#include <vector>

#include "engine/model/schueler.hpp"
#include "engine/selection/beste_auswahl.hpp"

namespace oberstufe {

// 24 sGK and 8 sLK courses, at most 4 and 2 deficits of them.
inline constexpr AuswahlMass vornote_mass{32, 24, 8, 4, 2};

// The best admissible selection from the student's candidate courses, as a course set; empty when there is none.
std::vector<tKurs> vornote_auswahl(const tSchueler& s, Schranken schranken = Schranken::alle,
                                   Verfahren verfahren = Verfahren::automatisch, auswahl_detail::Uhr* uhr = nullptr,
                                   bool* schlicht_aufgegeben = nullptr);

}  // namespace oberstufe
