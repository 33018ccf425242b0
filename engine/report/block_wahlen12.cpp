#include <vector>

#include "engine/checks/kurswahl12_13.hpp"
#include "engine/queries/kursabfragen.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

namespace {

constexpr PruefTitel wahlen12_titel{8, "Kurswahl für 12/13: Ok", "Kurswahl für 12/13: unzulässig, "};

}  // namespace

Ergebnisse wahlen12_block(const tSchueler& s) {
  // Voluntary courses of 12/1 to 13/2 are invisible to the rules; those of 11/2 stay.
  const auto ohne_freiwillige =
      schueler_ohne_freiwillige_kurse(s, std::vector<tSemester>(semester_12_13.begin(), semester_12_13.end()));
  return {pruef_ergebnis(wahlen12_titel, kurswahl12_13_fehler(ohne_freiwillige))};
}

}  // namespace oberstufe
