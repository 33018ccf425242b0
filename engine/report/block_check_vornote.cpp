/*
 * Judges the courses the user picked for the Vornote. The picked list first goes through
 * qualikurse, and the check and both sums then work on what that returns. The outcome is one of
 * three texts: no entries, the violations, or Ok with the sums and the admission.
 */
#include <string>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/queries/punkte.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

namespace {

constexpr int erg_num = 15;
constexpr std::string_view keine_angaben = "Einbringung Vornote: Keine Angaben";
constexpr std::string_view praefix = "Einbringung Vornote: unzulässig, ";

}  // namespace

Ergebnisse check_vornote_block(const tSchueler& s) {
  const auto auswahl = qualikurse(s, s.schueler_eb_vornote);
  if (auswahl.empty()) return {tErg{erg_num, std::string(keine_angaben)}};
  auto meldungen = einbringung_vornote_alle_fehler(s, auswahl);
  if (!meldungen.empty()) return {tErg{erg_num, meldungs_text(praefix, std::move(meldungen))}};
  // Reached only without violations, so an inadmissible selection shows no points.
  const std::int64_t gk = gk_punkte(auswahl);
  const std::int64_t lk = lk_punkte(auswahl);
  std::string text = "Einbringung Vornote: Ok\nEinbringung GK-Bereich: " + std::to_string(gk) +
                     "\nEinbringung LK-Bereich: " + std::to_string(lk) + "\nEinbringung Abiturzulassung: ";
  text += zulassung_text(gk, lk);
  return {tErg{erg_num, std::move(text)}};
}

}  // namespace oberstufe
