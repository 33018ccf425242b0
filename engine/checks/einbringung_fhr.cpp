#include "engine/checks/einbringung_fhr.hpp"

namespace oberstufe {

Meldungen einbringung_fhr_fehler(const tSchueler&, const std::vector<tKurs>&) { return {}; }
bool einbringung_fhr_unzulaessig(const tSchueler&, const std::vector<tKurs>&) { return false; }
bool fhr_maxima_unzulaessig(const std::vector<tKurs>&) { return false; }
Meldungen einbringung_fhr_alle_fehler(const tSchueler&, const std::vector<tKurs>&) { return {}; }
bool hat_fhr_fremdsprache(const tSchueler&, const std::vector<tKurs>&) { return false; }
bool fhr_fremdsprache(const tSchueler&, const std::vector<tKurs>&, tFach) { return false; }
bool hat_gw_fach_min_2_kurse(const std::vector<tKurs>&) { return false; }
bool hat_nw_fach_min_2_kurse(const std::vector<tKurs>&) { return false; }
int anzahl_defizite_fachart(tFachArt, const std::vector<tKurs>&) { return 0; }

}  // namespace oberstufe
