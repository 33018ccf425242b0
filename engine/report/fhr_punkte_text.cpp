/*
 * Writes four labelled numbers in a fixed order: total, LK, GK, note.
 */
#include "engine/report/fhr_punkte_text.hpp"

#include "engine/queries/punkte.hpp"

namespace oberstufe {

std::string fhr_punkte_text(const FhrPunkteTitel& titel, const std::vector<tKurs>& kurse) {
  const auto summen = punktsummen(kurse);
  std::string text(titel.punkte);
  text += std::to_string(summen.summe);
  text += titel.punkte_lk;
  text += std::to_string(summen.lk);
  text += titel.punkte_gk;
  text += std::to_string(summen.gk);
  text += titel.note;
  // The note is derived from the overall total alone, not from the LK and GK parts.
  text += std::to_string(fhr_note(summen.summe));
  return text;
}

}  // namespace oberstufe
