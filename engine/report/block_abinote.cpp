#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse abiturpruefung_block(const tSchueler&) { return {}; }

Ergebnisse abifach_zeilen_block(const tSchueler&) { return {}; }

Ergebnisse besll_zeile_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
