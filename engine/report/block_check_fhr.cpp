#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse check_fhr12_2_block(const tSchueler&) { return {}; }

Ergebnisse check_fhr13_1_block(const tSchueler&) { return {}; }

Ergebnisse check_fhr13_2_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
