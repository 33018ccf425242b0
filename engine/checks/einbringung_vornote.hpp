#pragma once
// Candidate courses and minimum rules of the courses counted for the overall qualification.
#include <vector>

#include "engine/model/schueler.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

// The candidate courses of a list (points above 0, 12/1 to 13/2, kind mapped to sLK or sGK), as a course set.
std::vector<tKurs> qualikurse(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when the course counts as sLK: Abitur subject 1 or 2 taken as sLK or sLKe.
bool kurs_zaehlt_als_lk(const tSchueler& s, const tKurs& kurs);

// The 13/2 courses of the Abitur subjects, unchanged, as a course set.
std::vector<tKurs> abschlusskurse_der_abifaecher(const tSchueler& s);

// The messages of the fifteen minimum rules that the list violates.
Meldungen einbringung_vornote_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when some minimum rule is violated; stops at the first.
bool einbringung_vornote_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse);

// The minimum-rule messages followed by the upper-limit messages.
Meldungen einbringung_vornote_alle_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

}  // namespace oberstufe
