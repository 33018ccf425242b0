#pragma once
// The reference for the selection searches: a direct, slow transcription over course lists and
// course groups, using the list-based checks. It counts the nodes it visits and gives up once a
// budget is spent, so that a test never waits on an exponential case.
#include <optional>

#include "engine/model/erg.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe::literal {

struct Budget {
  long grenze;
  long knoten = 0;
  bool erschoepft() const { return knoten > grenze; }
};

// The result of bVorNote's selection block, or nothing when the budget ran out.
std::optional<tErg> vornote_block(const tSchueler& s, Budget& budget);

// The result of the best FHR selection after the half-year (s12_2, s13_1 or s13_2), or nothing when
// the budget ran out.
std::optional<tErg> fhr_block(tSemester halbjahr, const tSchueler& s, Budget& budget);

}  // namespace oberstufe::literal
