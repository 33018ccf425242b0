#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse wahlen11_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
