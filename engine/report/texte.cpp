/*
 * Joins texts and courses into the bar-terminated lists that the result blocks embed.
 */
#include "engine/report/texte.hpp"

namespace oberstufe {

std::string texte_verketten(const std::vector<std::string_view>& texte) {
  std::string ergebnis;
  for (const auto t : texte) {
    ergebnis += t;
    ergebnis += '|';
  }
  return ergebnis;
}

std::string kurse_text(const std::vector<tKurs>& kurse) {
  std::string ergebnis;
  for (const auto& k : kurse) {
    ergebnis += bezeichner(k.kurs_fachart);
    ergebnis += ',';
    ergebnis += bezeichner(k.kurs_fach);
    ergebnis += ',';
    ergebnis += bezeichner(k.kurs_semester);
    ergebnis += ',';
    // Points and position are plain decimal numbers: 12 points at position 3 end the entry with
    // "12,3|".
    ergebnis += std::to_string(k.kurs_punkte);
    ergebnis += ',';
    ergebnis += std::to_string(k.kurs_position);
    ergebnis += '|';
  }
  return ergebnis;
}

}  // namespace oberstufe
