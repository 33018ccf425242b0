#include "engine/checks/kurswahl11.hpp"
#include "engine/queries/kursabfragen.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

namespace {

constexpr PruefTitel kurswahl11_titel{5, "Kurswahl für 11: Ok", "Kurswahl für 11: unzulässig, "};

}  // namespace

// Voluntary courses of year 11 are invisible to the course-choice rules.
Ergebnisse wahlen11_block(const tSchueler& s) {
  const std::vector<tSemester> semester(semester_11.begin(), semester_11.end());
  return {pruef_ergebnis(kurswahl11_titel, kurswahl11_fehler(schueler_ohne_freiwillige_kurse(s, semester)))};
}

}  // namespace oberstufe
