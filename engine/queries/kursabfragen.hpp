#pragma once
// Queries over one student's courses, languages and Abitur subjects.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/model/abifach.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

// True when every half-year of the chain from `von` up to `bis` holds a course of `fach`
// with at least `min` points or with negative points (not graded yet).
bool belegt_durchgehend(const tSchueler& s, tFach fach, tSemester von, tSemester bis, int min);

// The same, with the given course kind required in every half-year.
bool belegt_durchgehend_fachart(const tSchueler& s, tFachArt art, tFach fach, tSemester von,
                                tSemester bis, int min);

// The set of languages begun in the school years lo..hi (both included).
std::vector<tFach> fremdsprachen_begonnen_zwischen(const tSchueler& s, int lo, int hi);

// Element searches: every matching entry, front to back.
std::vector<tAbiFach> abifach_mit_nr(const tSchueler& s, int nr);
std::vector<tAbiFach> abifach_mit_fach(const tSchueler& s, tFach fach);
std::vector<tFach> sprache_jahr_zwischen(const tSchueler& s, int lo, int hi);
std::vector<tKurs> kurse_mit_fach_semester(const std::vector<tKurs>& kurse, tFach fach, tSemester semester);
std::vector<tKurs> kurse_mit_fachart_fach_semester(const std::vector<tKurs>& kurse, tFachArt art, tFach fach,
                                                   tSemester semester);
std::vector<tKurs> kurse_mit_semester(const std::vector<tKurs>& kurse, tSemester semester);

// Counts and sums: every list entry counts, duplicates included. Sums are exact in 64 bits.
int anzahl_fach(tFach fach, const std::vector<tKurs>& kurse);
int anzahl_fachart(tFachArt art, const std::vector<tKurs>& kurse);
std::int64_t summe_punkte(const std::vector<tKurs>& kurse);
std::int64_t summe_punkte_fachart(tFachArt art, const std::vector<tKurs>& kurse);

// Filters: keep list order and duplicates.
std::vector<tKurs> kurse_punkte_zwischen(const std::vector<tKurs>& kurse, int lo, int hi);
std::vector<tKurs> kurse_fach_fachart(const std::vector<tKurs>& kurse, tFach fach, tFachArt art);
std::vector<tKurs> kurse_in_semestern(const std::vector<tKurs>& kurse, const std::vector<tSemester>& semester);

// The record whose courses lack the voluntary courses of the given half-years, as a course set.
tSchueler schueler_ohne_freiwillige_kurse(const tSchueler& s, const std::vector<tSemester>& semester);

}  // namespace oberstufe
