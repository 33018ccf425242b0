#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse fhr12_2_block(const tSchueler&) { return {}; }

Ergebnisse fhr13_1_block(const tSchueler&) { return {}; }

Ergebnisse fhr13_2_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
