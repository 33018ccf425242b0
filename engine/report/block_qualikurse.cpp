#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse qualikurse_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
