#pragma once
// The result blocks of the report builder's step table; each yields the results of one row.
#include <vector>

#include "engine/model/erg.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

using Ergebnisse = std::vector<tErg>;

// Classical languages (erg_num 1 to 4).
Ergebnisse latinum_block(const tSchueler& s);
Ergebnisse kl_latinum_block(const tSchueler& s);
Ergebnisse gr_latinum_block(const tSchueler& s);
Ergebnisse graecum_block(const tSchueler& s);
Ergebnisse hebraicum_block(const tSchueler& s);

// Course choice 11, promotion, Abitur subjects, course choice 12/13 (erg_num 5 to 8).
Ergebnisse wahlen11_block(const tSchueler& s);
Ergebnisse versetzung12_block(const tSchueler& s);
Ergebnisse abifaecher_block(const tSchueler& s);
Ergebnisse wahlen12_block(const tSchueler& s);

// Overall qualification (erg_num 9).
Ergebnisse qualikurse_block(const tSchueler& s);
Ergebnisse vornote_block(const tSchueler& s);

// Examination result (erg_num 10 and 11).
Ergebnisse abiturpruefung_block(const tSchueler& s);
Ergebnisse abifach_zeilen_block(const tSchueler& s);
Ergebnisse besll_zeile_block(const tSchueler& s);

// Best FHR selections (erg_num 12 to 14).
Ergebnisse fhr12_2_block(const tSchueler& s);
Ergebnisse fhr13_1_block(const tSchueler& s);
Ergebnisse fhr13_2_block(const tSchueler& s);

// Checks of the user's own selections (erg_num 15 to 18).
Ergebnisse check_vornote_block(const tSchueler& s);
Ergebnisse check_fhr12_2_block(const tSchueler& s);
Ergebnisse check_fhr13_1_block(const tSchueler& s);
Ergebnisse check_fhr13_2_block(const tSchueler& s);

}  // namespace oberstufe
