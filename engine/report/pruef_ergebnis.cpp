/*
 * Chooses between a check's Ok text and its violation text; the latter passes the messages through
 * a set before joining them.
 */
#include "engine/report/pruef_ergebnis.hpp"

#include "engine/model/menge.hpp"
#include "engine/report/texte.hpp"

namespace oberstufe {

std::string meldungs_text(std::string_view praefix, Meldungen meldungen) {
  return std::string(praefix) + texte_verketten(menge(std::move(meldungen)));
}

tErg pruef_ergebnis(const PruefTitel& titel, Meldungen meldungen) {
  // Must be tested before the messages are moved away below.
  if (meldungen.empty()) return tErg{titel.erg_num, std::string(titel.ok_text)};
  return tErg{titel.erg_num, meldungs_text(titel.praefix, std::move(meldungen))};
}

}  // namespace oberstufe
