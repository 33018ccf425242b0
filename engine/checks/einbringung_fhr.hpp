#pragma once
// Minimum rules and upper limits of the courses counted for the school part of the FHR.
//
// Every rule reads only the counts of the selection (KursZaehlung), so a search can keep one
// count up to date course by course and ask the rules without building lists:
//
//   const FhrRegeln regeln(schueler);          // once per student
//   KursZaehlung k = zaehlung(kandidaten);
//   for (const auto& c : gruppe) k.weg(c);      // leave a group out ...
//   bool frei = !regeln.unzulaessig(k);         // ... and ask whether the rest still qualifies
//   for (const auto& c : gruppe) k.hinzu(c);    // put it back
//   bool zu_viel = fhr_maxima_unzulaessig(k);
//
// Each rule is written once, in a table of {message, test}; the message forms and the
// any-violation forms walk the same table (the latter stop at the first violated entry).
// The vector-based free functions below are thin wrappers for one-off calls.
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/checks/meldungen.hpp"
#include "engine/model/schueler.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// The minimum rules, prepared once per student: the only student-dependent rule (a foreign
// language) is reduced to the languages taken from 11/1 to 12/2 and admissible as Abitur
// subject; the selection then only has to hold two courses of one of them.
class FhrRegeln {
 public:
  explicit FhrRegeln(const tSchueler& s);

  // The messages of the violated minimum rules, in rule order, each once.
  Meldungen fehler(const KursZaehlung& k) const;

  // True when some minimum rule is violated; stops at the first.
  bool unzulaessig(const KursZaehlung& k) const;

  // The messages of the minimum rules and, for a non-empty selection, of the broken upper limits.
  Meldungen alle_fehler(const KursZaehlung& k) const;

  // The selection holds two courses of one of the student's qualifying languages.
  bool hat_fremdsprache(const KursZaehlung& k) const;

  // The course counts per subject that the minimum rules imply (for the bounds of the selection search).
  FachMindestzahlen mindestzahlen() const;

 private:
  std::vector<tFach> sprachen_;  // languages meeting continuity and the Abitur-subject condition
};

// True when a non-empty selection breaks one of the four upper limits; stops at the first.
bool fhr_maxima_unzulaessig(const KursZaehlung& k);

// The messages of the broken upper limits (none for an empty selection).
Meldungen fhr_maxima_fehler(const KursZaehlung& k);

bool hat_gw_fach_min_2_kurse(const KursZaehlung& k);
bool hat_nw_fach_min_2_kurse(const KursZaehlung& k);

// The messages of the nine minimum rules that the list violates (every list entry counts).
Meldungen einbringung_fhr_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when some minimum rule is violated; stops at the first.
bool einbringung_fhr_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when a non-empty list breaks one of the four upper limits.
bool fhr_maxima_unzulaessig(const std::vector<tKurs>& kurse);

// The minimum-rule messages and, for a non-empty list, those of the broken upper limits.
Meldungen einbringung_fhr_alle_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

bool hat_fhr_fremdsprache(const tSchueler& s, const std::vector<tKurs>& kurse);
bool fhr_fremdsprache(const tSchueler& s, const std::vector<tKurs>& kurse, tFach sprache);
bool hat_gw_fach_min_2_kurse(const std::vector<tKurs>& kurse);
bool hat_nw_fach_min_2_kurse(const std::vector<tKurs>& kurse);
int anzahl_defizite_fachart(tFachArt art, const std::vector<tKurs>& kurse);

}  // namespace oberstufe
