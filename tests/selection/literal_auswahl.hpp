#pragma once
// The reference for the selection searches: the plain, slow walk over course lists and course
// groups, using the list-based checks. It counts its work (per node visited, one unit and
// one per group of the node's list) and gives up once a budget is spent, so that a test never
// waits on an exponential case.
#include <optional>
#include <vector>

#include "engine/model/erg.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe::literal {

struct Budget {
  long grenze;
  long arbeit = 0;
  bool erschoepft() const { return arbeit > grenze; }
};

// The selection of the overall qualification as a course set (empty when there is none), or nothing
// when the budget ran out.
std::optional<std::vector<tKurs>> vornote_auswahl(const tSchueler& s, Budget& budget);

// The best FHR selection after the half-year as a course set, or nothing when the budget ran out.
std::optional<std::vector<tKurs>> fhr_auswahl(tSemester halbjahr, const tSchueler& s, Budget& budget);

// The result of bVorNote's selection block for that selection.
tErg vornote_text(const std::vector<tKurs>& auswahl);

// The result of the best FHR selection after the half-year (s12_2, s13_1 or s13_2) for that selection.
tErg fhr_text(tSemester halbjahr, const tSchueler& s, const std::vector<tKurs>& auswahl);

}  // namespace oberstufe::literal
