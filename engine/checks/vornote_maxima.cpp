#include "engine/checks/vornote_maxima.hpp"

namespace oberstufe {

Meldungen vornote_maxima_fehler(const tSchueler&, const std::vector<tKurs>&) { return {}; }
bool vornote_maxima_unzulaessig(const tSchueler&, const std::vector<tKurs>&) { return false; }

}  // namespace oberstufe
