#pragma once
// Candidate courses and minimum rules of the courses counted for the overall qualification.
#include <array>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/checks/meldungen.hpp"
#include "engine/checks/vornote_maxima.hpp"
#include "engine/model/schueler.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// The minimum rules and upper limits of counted courses, prepared once per student.
//
// The constructor reads everything the rules need from the student (Abitur subjects, languages,
// the continuity of the social sciences in schueler_wahlen); afterwards every question depends
// only on a KursZaehlung of the list under test. A search builds one count of its current list
// (`zaehlung(kurse)`), moves courses in and out with `weg`/`hinzu`, and asks `unzulaessig` /
// `maxima_unzulaessig` without touching the student again. The count must hold the list as the
// rules see it: every entry counts, duplicates included.
class VornoteRegeln {
 public:
  explicit VornoteRegeln(const tSchueler& s);

  // The messages of the violated minimum rules, in rule order (each at most once).
  Meldungen fehler(const KursZaehlung& k) const;

  // True when some minimum rule is violated; stops at the first and builds no message.
  bool unzulaessig(const KursZaehlung& k) const;

  // The messages of the exceeded upper limits.
  Meldungen maxima_fehler(const KursZaehlung& k) const { return maxima_.fehler(k); }

  // True when some upper limit is exceeded; stops at the first.
  bool maxima_unzulaessig(const KursZaehlung& k) const { return maxima_.unzulaessig(k); }

  // The course counts of sets of subjects that the upper limits allow at most.
  FachHoechstzahlen hoechstzahlen() const { return maxima_.hoechstzahlen(); }

  // The minimum-rule messages followed by the upper-limit messages.
  Meldungen alle_fehler(const KursZaehlung& k) const;

  // The course counts per subject that the minimum rules imply (for the bounds of the selection search).
  FachMindestzahlen mindestzahlen() const;

  // True when a minimum rule counts the subject's courses of the half-year apart from the others.
  bool zaehlt_halbjahr(tFach f, tSemester h) const;

 private:
  friend struct VornoteRegelTafel;
  std::vector<tFach> abifaecher_mit_vier_kursen_;    // Abitur subjects 1 to 4 other than f_Sport
  std::vector<tFach> abifaecher_mit_abschlusskurs_;  // Abitur subject 5 other than f_Sport
  bool sport_ist_abifach_5_ = false;
  bool sport_ist_abifach_bis_4_ = false;
  std::vector<tFach> fremdsprachen_;                 // every language of the student
  bool kunst_musik_gefordert_ = false;               // more than one language begun in years 0 to 10
  bool politik_13_gefordert_ = false;                // no social science but history taken 12/1 to 13/2
  VornoteMaxima maxima_;
};

// The candidate courses of a list (points above 0, 12/1 to 13/2, kind mapped to sLK or sGK), as a course set.
std::vector<tKurs> qualikurse(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when the course counts as sLK: Abitur subject 1 or 2 taken as sLK or sLKe.
bool kurs_zaehlt_als_lk(const tSchueler& s, const tKurs& kurs);

// The 13/2 courses of the Abitur subjects, unchanged, as a course set.
std::vector<tKurs> abschlusskurse_der_abifaecher(const tSchueler& s);

// The messages of the fifteen minimum rules that the list violates.
Meldungen einbringung_vornote_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when some minimum rule is violated; stops at the first.
bool einbringung_vornote_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse);

// The minimum-rule messages followed by the upper-limit messages.
Meldungen einbringung_vornote_alle_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

}  // namespace oberstufe
