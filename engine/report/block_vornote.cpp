/*
 * Reports the best selection for the overall qualification: the chosen courses, their GK and LK
 * sums, and the admission that follows from these two sums. An empty selection means that no
 * admissible choice was found and gives a fixed text.
 */
#include <string>
#include <string_view>

#include "engine/queries/punkte.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/texte.hpp"
#include "engine/selection/vornote_auswahl.hpp"

namespace oberstufe {

namespace {

// Repeats the labels of the full text below, so a changed label must be changed in both places.
constexpr std::string_view keine_zulaessige_wahl =
    "Vornote: keine zulässige Wahl\nKurse für die Gesamtqualifikation: \nPunktezahl im GK-Bereich: 0\n"
    "Punktezahl im LK-Bereich: 0\nAbiturzulassung: keine Zulassung";

}  // namespace

Ergebnisse vornote_block(const tSchueler& s) {
  const auto auswahl = vornote_auswahl(s);
  if (auswahl.empty()) return {tErg{9, std::string(keine_zulaessige_wahl)}};

  const std::int64_t gk = gk_punkte(auswahl);
  const std::int64_t lk = lk_punkte(auswahl);
  std::string text = "Kurse für die Gesamtqualifikation: ";
  text += kurse_text(auswahl);
  text += "\nPunktezahl im GK-Bereich: ";
  text += std::to_string(gk);
  text += "\nPunktezahl im LK-Bereich: ";
  text += std::to_string(lk);
  text += "\nAbiturzulassung: ";
  text += zulassung_text(gk, lk);
  return {tErg{9, std::move(text)}};
}

}  // namespace oberstufe
