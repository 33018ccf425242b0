#pragma once
// Minimum rules and upper limits of the courses counted for the school part of the FHR.
#include <vector>

#include "engine/model/schueler.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

// The messages of the nine minimum rules that the list violates (every list entry counts).
Meldungen einbringung_fhr_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when some minimum rule is violated; stops at the first.
bool einbringung_fhr_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when a non-empty list breaks one of the four upper limits.
bool fhr_maxima_unzulaessig(const std::vector<tKurs>& kurse);

// The minimum-rule messages and, for a non-empty list, those of the broken upper limits.
Meldungen einbringung_fhr_alle_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

bool hat_fhr_fremdsprache(const tSchueler& s, const std::vector<tKurs>& kurse);
bool fhr_fremdsprache(const tSchueler& s, const std::vector<tKurs>& kurse, tFach sprache);
bool hat_gw_fach_min_2_kurse(const std::vector<tKurs>& kurse);
bool hat_nw_fach_min_2_kurse(const std::vector<tKurs>& kurse);
int anzahl_defizite_fachart(tFachArt art, const std::vector<tKurs>& kurse);

}  // namespace oberstufe
