#pragma once
// What a best-selection search is parameterised by: the size of a full selection, its limits, and
// its admissibility tests over course counts.
#include <concepts>

#include "engine/model/fach.hpp"
#include "engine/model/semester.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// The size of a full selection and the limits that the bounds of the search rely on.
struct AuswahlMass {
  int kurse;        // courses of a full selection: the groups may only take the surplus above it
  int gk;           // an admissible selection holds exactly this many sGK courses ...
  int lk;           // ... and this many sLK courses (at least by the minimum rules, at most by the limits)
  int defizite_gk;  // upper limits of the deficits (0 to 4 points) per kind
  int defizite_lk;
};

// The admissibility tests of a selection over its course counts: the minimum rules and the upper
// limits, and which half-years of a subject a rule counts apart (the only thing besides points,
// deficits and counts per subject and kind that tells two groups of one subject and kind apart).
template <class R>
concept AuswahlRegeln = requires(const R& r, const KursZaehlung& k, tFach f, tSemester h) {
  { r.mindest_unzulaessig(k) } -> std::convertible_to<bool>;
  { r.maxima_unzulaessig(k) } -> std::convertible_to<bool>;
  { r.halbjahr_zaehlt(f, h) } -> std::convertible_to<bool>;
};

// Schranken::nur_schaetzung walks the tree with the group estimate alone and judges every group of a
// list when the list is made (for measurements and as a second reference in the tests);
// Schranken::alle adds the bounds, which skip only provably barren subtrees; those that see the
// subject rules are dearer per node and pay only with many candidates, so they join only there;
// Schranken::mit_regeln has them join on every record (for the tests).
enum class Schranken { nur_schaetzung, alle, mit_regeln };

// Which walk serves the candidates. automatisch runs the shortcut walk and the plain walk in turn
// (beste_auswahl.hpp); the tests and the benchmark can force one walk: kurz is the shortcut walk that
// fits the candidates, schlicht the plain walk, whose lists hold every group (the shortcut walk
// answers where the plain walk gives up at its memory budget), je_ebene the walk that forms the
// groups of every list anew from its start (points of at most 15, no half-year counted apart),
// vollstaendig the walk over every group in the group order, each formed only when it is reached.
enum class Verfahren { automatisch, kurz, schlicht, je_ebene, vollstaendig };

}  // namespace oberstufe
