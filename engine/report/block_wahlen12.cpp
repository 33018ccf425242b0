#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse wahlen12_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
