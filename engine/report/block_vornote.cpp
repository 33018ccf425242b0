#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse vornote_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
