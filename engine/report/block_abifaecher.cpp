#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse abifaecher_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
