/*
 * Builds the examination results: the total with its mode, a line per Abitur subject and a line
 * for the special learning achievement. The total starts from the recorded subjects and gives way
 * only to an admissible alternative that scores no less.
 */
#include <string>

#include "engine/checks/pruefungsergebnis.hpp"
#include "engine/queries/punkte.hpp"
#include "engine/report/bloecke.hpp"

namespace oberstufe {

namespace {

constexpr int bestehensgrenze = 100;
constexpr std::string_view modus_normal = "\nAbiturmodus: Normal";
constexpr std::string_view modus_besll = "\nAbiturmodus: BesLL";

}  // namespace

Ergebnisse abiturpruefung_block(const tSchueler& s) {
  std::int64_t punkte = pruefungsergebnis(s.schueler_abifaecher);
  std::string_view modus = modus_normal;
  if (pruefungspunkte(1, s.schueler_besll) > 0) {
    // The special learning achievement takes the place of subject 5; on equal totals it is chosen.
    const auto alternative = abifaecher_mit_neuer_note(s, 5, s.schueler_besll);
    const auto a = pruefungen_auswerten(alternative);
    // A list of fewer than five subjects cannot win, whatever its total. With 210 points both
    // ways, the mode becomes BesLL.
    if (alternative.size() >= 5 && pruefungen_ausreichend(a) && a.summe >= punkte) {
      punkte = a.summe;
      modus = modus_besll;
    }
  }
  // Exactly 100 points pass; 99 give the failing text, which carries neither points nor mode.
  if (punkte < bestehensgrenze) return {tErg{10, "Abiturprüfung: nicht bestanden"}};
  return {tErg{10, "Abiturprüfung: " + std::to_string(punkte) + " Punkte" + std::string(modus)}};
}

Ergebnisse abifach_zeilen_block(const tSchueler& s) {
  Ergebnisse zeilen;
  for (const auto& abifach : s.schueler_abifaecher) zeilen.push_back(abifach_zeile(abifach));
  return zeilen;
}

Ergebnisse besll_zeile_block(const tSchueler& s) {
  return {tErg{11, "Abifach: f_besLern|0|" + std::to_string(pruefungspunkte(4, s.schueler_besll)) + "|0"}};
}

}  // namespace oberstufe
