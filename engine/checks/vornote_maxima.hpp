#pragma once
// Upper limits of the courses counted for the overall qualification.
#include <vector>

#include "engine/model/schueler.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

// The messages of the exceeded upper limits.
Meldungen vornote_maxima_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when some upper limit is exceeded; stops at the first.
bool vornote_maxima_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse);

}  // namespace oberstufe
