/*
 * Lists under one result the chosen courses that qualikurse returns and, on a second line, the
 * final courses of the Abitur subjects.
 */
#include "engine/checks/einbringung_vornote.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/texte.hpp"

namespace oberstufe {

Ergebnisse qualikurse_block(const tSchueler& s) {
  std::string text = "Qualikurse: ";
  text += kurse_text(qualikurse(s, s.schueler_wahlen));
  text += "\nAbikurse: ";
  text += kurse_text(abschlusskurse_der_abifaecher(s));
  return {tErg{9, std::move(text)}};
}

}  // namespace oberstufe
