#pragma once
// The course choice of the half-years 12/1 to 13/2.
#include <array>
#include <vector>

#include "engine/checks/meldungen.hpp"
#include "engine/checks/qualifikationsphase.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

// The messages of the violated rules; the caller passes the record without the voluntary 12/13 courses.
Meldungen kurswahl12_13_fehler(const tSchueler& s);

// The subjects of 11/2 that continue as a graded advanced course in 12/1.
std::vector<tFach> lk_aus_kursen_11(const tSchueler& s);
bool lk_12_1_mit_punkten(const tSchueler& s, tFach fach);
bool kurspunkte_positiv(const tKurs& kurs);

// The graded basic courses of 12/1 to 13/2, as a course set.
std::vector<tKurs> gk_kurse_12_13(const tSchueler& s);
bool kurs_ist_gk_12_13(const tKurs& kurs);

bool fremdsprache_durchgehend_12_13(const tSchueler& s);
bool nw_fach_durchgehend_12_13(const tSchueler& s);
bool gw_fach_durchgehend_12_13(const tSchueler& s);

// True when an arts subject has two courses of the same kind in 12/1 and 12/2, or in 13/1 and 13/2.
bool kunst_musik_semesterpaar(const tSchueler& s);
bool semesterpaar_12(const tSchueler& s, tFach fach);
bool semesterpaar_13(const tSchueler& s, tFach fach);
bool gleiche_fachart_12_2(const tSchueler& s, tFach fach, tFachArt art);
bool gleiche_fachart_13_2(const tSchueler& s, tFach fach, tFachArt art);

// True when a social science other than history is taken through 13/1 and 13/2.
bool gw_ohne_geschichte_13(const tSchueler& s);

}  // namespace oberstufe
