#pragma once
// The Abitur examination total from the examination points of the Abitur subjects.
#include <cstdint>
#include <vector>

#include "engine/model/abifach.hpp"
#include "engine/model/abipunkte.hpp"
#include "engine/model/erg.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

struct Pruefungsauswertung {
  int n_gk = 0;   // GK examinations (number 3 and above) with at least 20 points
  int n_lk = 0;   // LK examinations (number 1 or 2) with at least 20 points
  std::int64_t summe = 0;  // examination points of all entries
  friend bool operator==(const Pruefungsauswertung&, const Pruefungsauswertung&) = default;
};

// Counts and sums every entry, duplicates included.
Pruefungsauswertung pruefungen_auswerten(const std::vector<tAbiFach>& abifaecher);

// True when two examinations reach 20 points, one of them an LK examination.
bool pruefungen_ausreichend(const Pruefungsauswertung& auswertung);

// The examination total of at least five entries, or 0 when the examinations do not suffice.
std::int64_t pruefungsergebnis(const std::vector<tAbiFach>& abifaecher);

// The Abitur subjects with the points of every entry numbered `nr` replaced, as a set.
std::vector<tAbiFach> abifaecher_mit_neuer_note(const tSchueler& s, int nr, const tAbiPunkte& punkte);

// The line of one Abitur subject: subject, its points, its points in the BesLL mode, 0.
tErg abifach_zeile(const tAbiFach& abifach);

}  // namespace oberstufe
