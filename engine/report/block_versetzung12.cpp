#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse versetzung12_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
