#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse check_vornote_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
