#include "engine/checks/einbringung_vornote.hpp"

namespace oberstufe {

std::vector<tKurs> qualikurse(const tSchueler&, const std::vector<tKurs>&) { return {}; }
bool kurs_zaehlt_als_lk(const tSchueler&, const tKurs&) { return false; }
std::vector<tKurs> abschlusskurse_der_abifaecher(const tSchueler&) { return {}; }
Meldungen einbringung_vornote_fehler(const tSchueler&, const std::vector<tKurs>&) { return {}; }
bool einbringung_vornote_unzulaessig(const tSchueler&, const std::vector<tKurs>&) { return false; }
Meldungen einbringung_vornote_alle_fehler(const tSchueler&, const std::vector<tKurs>&) { return {}; }

}  // namespace oberstufe
