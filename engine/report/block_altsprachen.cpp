#include "engine/report/bloecke.hpp"

namespace oberstufe {

Ergebnisse latinum_block(const tSchueler&) { return {}; }

Ergebnisse kl_latinum_block(const tSchueler&) { return {}; }

Ergebnisse gr_latinum_block(const tSchueler&) { return {}; }

Ergebnisse graecum_block(const tSchueler&) { return {}; }

Ergebnisse hebraicum_block(const tSchueler&) { return {}; }

}  // namespace oberstufe
