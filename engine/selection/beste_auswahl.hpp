#pragma once
// The best selection of counted courses, shared by the overall qualification and the FHR: which
// walk serves which candidates, and why. Every walk finds the selection of the walk over every
// group in the group order; vertreter.hpp, vollsuche.hpp and suchschranken.hpp show why.
//
// The shortcut walk is the first of these that fits the candidates:
//  - lists formed once from the groups that no earlier group of their class dominates
//    (`Gruppen::vertreter`): candidates of sGK and sLK only, so that every admissible selection has
//    the selection's number of courses and the estimate never cuts a leaf worth more than the best
//    so far (`schaetzung_gueltig`). The overall qualification always, the FHR without candidates of
//    other kinds. Its table holds a few groups per subject, kind and size.
//  - lists formed anew from each list's start (`Gruppen::je_ebene`): the FHR with candidates of other
//    kinds, where the estimate may cut better leaves and domination is shown only within one list.
//    It needs averages that do not fall along a list and no half-year counted apart
//    (`mittel_steigen`, `ohne_halbjahre`).
//  - the walk over every group, each formed when the walk reaches it (`Vollsuche`): beyond those,
//    where a group may hold more than 158 candidates, or where the overall qualification has so many
//    candidates that its estimate may cut and points above 15 or a half-year counted apart bar the
//    lists formed anew.
// The plain walk (`Gruppen::alle`) forms every group once and makes each list whole; it needs only
// positive points, but its table grows as 2^m with a pair's m candidates, so it gives up at a
// memory budget. No walk is the fastest on every record, so where the shortcut walk outlasts its
// first 50 ms, the two walk in turn (wechsel.hpp) and the first to finish answers: the whole then
// takes less than 1.5 times the plain walk's own time plus 50 ms, and less than three times the
// shortcut walk's, up to what the clock does not see: the longest stretch between two of its
// readings, by which each while may run on, and the work before the first while.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/model/kurs.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/kandidaten.hpp"
#include "engine/selection/suche.hpp"
#include "engine/selection/summensuche.hpp"
#include "engine/selection/summentafel.hpp"
#include "engine/selection/vollsuche.hpp"
#include "engine/selection/wechsel.hpp"

namespace oberstufe {

namespace auswahl_detail {

// Whether the estimate of the search never cuts a subtree with a leaf worth more than the best so
// far, when every admissible leaf has exactly the selection's number of courses (all candidates
// sGK or sLK). Below a node, such a leaf leaves out m = n(P) - kurse courses in groups that follow
// the node's group f in the order; a later group x has a sort key no smaller, so its average is at
// most (size of f - size of x) / 1000000 below f's, plus rounding (points of 32 bits keep that
// under 3/1000000). So the points left out are more than m times f's average less
// m (J + 3) / 1000000, J the largest group; while that is below 1/2, the points left out, a whole
// number, are at least the estimate's rounded product, and no leaf below is worth more than the
// estimate.
inline bool schaetzung_gueltig(const Kandidaten& k) {
  constexpr std::int64_t grenze = 400000;  // m (J + 4) must stay below 1/2 * 1000000, with room
  return static_cast<std::int64_t>(k.spielraum()) * (k.groesste_gruppe() + 4) <= grenze;
}

// Whether averages do not fall along a group list: a later group's sort key is no smaller, so a
// smaller average would be smaller by less than (size difference) / 1000000; two different averages
// of groups with a and b courses differ by at least 1 / (a b), more than that while
// a b (a - b) < 1000000, which holds up to 158 courses. Points of at most 15 keep the rounding of
// the averages far below that margin.
inline bool mittel_steigen(const Kandidaten& k) {
  constexpr int groesste_sichere_gruppe = 158;
  if (k.groesste_gruppe() > groesste_sichere_gruppe) return false;
  return std::all_of(k.kurse().begin(), k.kurse().end(), [](const tKurs& c) { return c.kurs_punkte <= hoechste_punkte; });
}

inline bool nur_gk_und_lk(const Kandidaten& k) {
  return std::all_of(k.kurse().begin(), k.kurse().end(),
                     [](const tKurs& c) { return c.kurs_fachart == tFachArt::sGK || c.kurs_fachart == tFachArt::sLK; });
}

// Whether no rule counts the courses of a candidate's subject by half-year: then the groups of a
// class differ for the rules only in points and deficits, which is all the groups formed for each
// list anew tell apart.
template <AuswahlRegeln R>
bool ohne_halbjahre(const Kandidaten& k, const R& regeln) {
  return std::all_of(k.paare().begin(), k.paare().end(), [&](const Paar& p) { return ohne_halbjahre(k, regeln, p); });
}

template <AuswahlRegeln R>
std::unique_ptr<Weg> vollstaendig(const Kandidaten& k, const R& regeln, const AuswahlMass& mass) {
  const bool klein = std::all_of(k.paare().begin(), k.paare().end(), [&](const Paar& p) { return Summentafel::passt(k, p); });
  if (klein) return std::make_unique<Vollsuche<R, Summentafel>>(k, regeln, mass);
  return std::make_unique<Vollsuche<R, Summensuche>>(k, regeln, mass);
}

// The shortcut walk that fits the candidates (with Verfahren::je_ebene, the walk with lists formed
// anew wherever it applies).
template <AuswahlRegeln R>
std::unique_ptr<Weg> kurzer_weg(const Kandidaten& k, bool positiv, const R& regeln, const AuswahlMass& mass,
                                Schranken schranken, Verfahren verfahren) {
  if (positiv && verfahren != Verfahren::vollstaendig) {
    const bool je_ebene_moeglich = mittel_steigen(k) && ohne_halbjahre(k, regeln);
    // Every list formed once, from the candidates' groups that no earlier one dominates.
    const bool vertreter_moeglich = nur_gk_und_lk(k) && schaetzung_gueltig(k);
    if (vertreter_moeglich && !(verfahren == Verfahren::je_ebene && je_ebene_moeglich)) {
      return std::make_unique<Suche<R>>(k, regeln, mass, schranken, Gruppen::vertreter);
    }
    // Every list formed anew from its start.
    if (je_ebene_moeglich) return std::make_unique<Suche<R>>(k, regeln, mass, schranken, Gruppen::je_ebene);
  }
  // Beyond what the shortcuts are shown for (hundreds of candidates of one subject and kind):
  // every group, each formed only when the walk reaches it.
  return vollstaendig(k, regeln, mass);
}

}  // namespace auswahl_detail

// The best admissible selection from the candidates (a course set), or the empty list when there is
// none: candidates that break a minimum rule, courses outside every group that break an upper
// limit, or a search that finds no admissible selection worth more than 0. The candidates have
// points above 0. The walks take their whiles from `uhr` where one is given (the tests' own clock).
// With Verfahren::schlicht, `schlicht_aufgegeben` learns whether the plain walk gave up at its memory
// budget, so that the shortcut walk answered (for the benchmark, which has no plain time then).
template <AuswahlRegeln R>
std::vector<tKurs> beste_auswahl(const std::vector<tKurs>& kandidaten, const R& regeln, const AuswahlMass& mass,
                                 Schranken schranken = Schranken::alle, Verfahren verfahren = Verfahren::automatisch,
                                 auswahl_detail::Uhr* uhr = nullptr, bool* schlicht_aufgegeben = nullptr) {
  using namespace auswahl_detail;
  const Kandidaten k(kandidaten, mass.kurse);
  // The bounds add points like whole numbers and rely on positive points.
  const bool positiv =
      std::all_of(kandidaten.begin(), kandidaten.end(), [](const tKurs& c) { return c.kurs_punkte > 0; });
  const auto schlicht = [&] { return std::make_unique<Suche<R>>(k, regeln, mass, schranken, Gruppen::alle); };
  if (verfahren == Verfahren::schlicht && positiv) {
    const auto weg = schlicht();
    if (zu_ende_gehen(*weg, uhr) == Ausgang::fertig) return weg->auswahl();
    if (schlicht_aufgegeben != nullptr) *schlicht_aufgegeben = true;
  }
  const auto kurz = kurzer_weg(k, positiv, regeln, mass, schranken, verfahren);
  if (verfahren != Verfahren::automatisch || !positiv) return zu_ende(*kurz, uhr);
  Systemuhr systemuhr;
  return abwechselnd(uhr != nullptr ? *uhr : systemuhr, *kurz, schlicht);
}

}  // namespace oberstufe
