/*
 * Condenses the examination points of the Abitur subjects into one total. pruefungen_auswerten
 * sums the points and counts the examinations that reach the minimum, pruefungen_ausreichend
 * judges those counts, and pruefungsergebnis releases the sum only if they suffice.
 * abifaecher_mit_neuer_note supplies a changed copy of the list, leaving the record untouched.
 */
#include "engine/checks/pruefungsergebnis.hpp"

#include <string>

#include "engine/model/menge.hpp"
#include "engine/queries/punkte.hpp"

namespace oberstufe {

namespace {

constexpr int pruefungsfaktor = 4;
constexpr int mindestpunkte_pruefung = 20;

std::int64_t pruefungspunkte_von(const tAbiFach& abifach) { return pruefungspunkte(pruefungsfaktor, abifach.abifach_note); }

}  // namespace

// The sum is updated before the threshold test, so an examination below 20 points still adds to
// the total although it raises neither counter.
Pruefungsauswertung pruefungen_auswerten(const std::vector<tAbiFach>& abifaecher) {
  Pruefungsauswertung a;
  for (const auto& abifach : abifaecher) {
    const std::int64_t punkte = pruefungspunkte_von(abifach);
    a.summe += punkte;
    if (punkte < mindestpunkte_pruefung) continue;
    if (abifach.abifach_nr <= 2) {
      ++a.n_lk;
    } else {
      ++a.n_gk;
    }
  }
  return a;
}

bool pruefungen_ausreichend(const Pruefungsauswertung& a) { return a.n_gk + a.n_lk >= 2 && a.n_lk >= 1; }

// A result of 0 can mean fewer than five entries or insufficient examinations; the value alone
// does not tell which.
std::int64_t pruefungsergebnis(const std::vector<tAbiFach>& abifaecher) {
  if (abifaecher.size() <= 4) return 0;
  const auto a = pruefungen_auswerten(abifaecher);
  return pruefungen_ausreichend(a) ? a.summe : 0;
}

// New points can make two entries equal or change how they compare, so the list goes through menge
// again.
std::vector<tAbiFach> abifaecher_mit_neuer_note(const tSchueler& s, int nr, const tAbiPunkte& punkte) {
  std::vector<tAbiFach> ergebnis = s.schueler_abifaecher;
  for (auto& abifach : ergebnis) {
    if (abifach.abifach_nr == nr) abifach.abifach_note = punkte;
  }
  return menge(std::move(ergebnis));
}

tErg abifach_zeile(const tAbiFach& abifach) {
  const std::int64_t punkte = pruefungspunkte_von(abifach);
  // The BesLL mode replaces subject 5, so its points there are 0.
  const std::int64_t punkte_besll_modus = abifach.abifach_nr == 5 ? 0 : punkte;
  return tErg{11, "Abifach: " + std::string(bezeichner(abifach.abifach_fach)) + "|" + std::to_string(punkte) + "|" +
                      std::to_string(punkte_besll_modus) + "|0"};
}

}  // namespace oberstufe
