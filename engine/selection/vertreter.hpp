#pragma once
// Forming the groups a search walks: per subject, kind and size only the groups that no earlier
// group of the same class dominates.
//
// Within one class (subject, kind and size) the group order is ascending point sum, equal sums by
// course list. The rules see of a group only its subject, kind, size, points, deficits and, for the
// subjects whose half-years a rule counts apart, how many of its courses lie in each such half-year
// (its profile). A group r dominates a later group h of its class when r has at most h's points, at
// least its deficits and, half-year by half-year, at most its profile: the selection without r then
// meets every rule that the selection without h meets (the minimum rules ask for "at least", the
// upper limits count deficits) and is worth at least as much.
//
// Why a dominated group h can be left out of every list (the search then finds the same selection):
//  - When every admissible selection has exactly the selection's number of courses (all candidates
//    are sGK or sLK), the estimate never cuts a subtree holding a leaf worth more than the best so
//    far (`schaetzung_gueltig`), so the search returns, of the admissible leaves with the highest sum,
//    the one its order reaches first: leaves are the sets of groups left out, at most one per pair,
//    compared as ascending group lists, the earlier group first, an extension before its prefix. If
//    that leaf left out h, the same set with r in place of h would be admissible, worth at least as
//    much, hence as much, and reached earlier (r comes before h); so it leaves out no dominated group,
//    and it is a leaf of the reduced tree too, which the reduced search finds in the same way.
//  - With candidates of other kinds the estimate may cut better leaves, so the argument is about the
//    walk itself, and only within one list: where r and h both stand in one list, r first, every
//    frame below h matches one below r with the same number of courses, no smaller point sum and a
//    list holding the other's; averages do not fall along a list (`mittel_steigen`), so each
//    estimate, drop and upper-limit test that the walk below h passes is passed below r as well,
//    earlier; a leaf accepted below h would have its match evaluated below r first, worth at least
//    as much, and could not beat it. So h's drop branch changes nothing, and passing over its node
//    changes nothing either (the estimate would fire at the next node as well). The list of a frame
//    therefore holds, of a class whose first group comes before the group that opened the frame, the
//    class's groups after that group that no earlier one of them dominates (`Verfahren::je_ebene`,
//    suche.hpp). Across frames the replacement is not shown to hold: the frame below an earlier r
//    has fewer courses, and the estimate's rounded products for the two numbers of courses can
//    differ by one point less than r's sum.
//
// A class's groups that no earlier group dominates are found directly: the cheapest group with a
// given profile takes the cheapest courses of each of its half-years (deficits are the cheapest
// courses, so it also has the most deficits of its profile), ties at a boundary broken towards the
// earlier candidates, which makes it the first of its profile in the order; of these, those that no
// earlier one dominates remain. Without such half-years that is the class's cheapest group alone.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/model/semester.hpp"
#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/gruppentafel.hpp"
#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

// One candidate group of a class before it is judged: its courses, points, deficits and profile.
struct Vertreter {
  std::vector<int> kurse;  // ascending
  std::int64_t pkt = 0;
  int defizite = 0;
  std::vector<int> profil;  // courses per counted half-year
};

// Whether a dominates b (a earlier in the class order).
inline bool dominiert(const Vertreter& a, const Vertreter& b) {
  if (a.defizite < b.defizite) return false;
  for (std::size_t i = 0; i < a.profil.size(); ++i) {
    if (a.profil[i] > b.profil[i]) return false;
  }
  return true;
}

// Whether no rule counts the pair's courses of one half-year apart from the others.
template <AuswahlRegeln R>
bool ohne_halbjahre(const Kandidaten& k, const R& regeln, const Paar& paar) {
  return std::none_of(paar.kurse.begin(), paar.kurse.end(),
                      [&](int c) { return regeln.halbjahr_zaehlt(paar.fach, k.kurs(c).kurs_semester); });
}

// The candidates of a pair split by the half-years the rules count for its subject, the rest last;
// each part cheapest first, equal points by candidate number.
template <AuswahlRegeln R>
std::vector<std::vector<int>> halbjahresteile(const Kandidaten& k, const R& regeln, const Paar& paar) {
  std::vector<std::vector<int>> teile;
  std::vector<tSemester> gezaehlt;
  std::vector<int> rest;
  rest.reserve(paar.kurse.size());
  for (int c : paar.kurse) {
    const tSemester h = k.kurs(c).kurs_semester;
    if (!regeln.halbjahr_zaehlt(paar.fach, h)) {
      rest.push_back(c);
      continue;
    }
    auto it = std::find(gezaehlt.begin(), gezaehlt.end(), h);
    if (it == gezaehlt.end()) {
      gezaehlt.push_back(h);
      teile.emplace_back();
      it = gezaehlt.end() - 1;
    }
    teile[z(static_cast<int>(it - gezaehlt.begin()))].push_back(c);
  }
  teile.push_back(std::move(rest));
  for (auto& t : teile) {
    std::stable_sort(t.begin(), t.end(), [&](int a, int b) { return k.kurs(a).kurs_punkte < k.kurs(b).kurs_punkte; });
  }
  return teile;
}

// The cheapest group of each profile of the size, in the class order, without those an earlier one dominates.
inline std::vector<Vertreter> klassenvertreter(const Kandidaten& k, const std::vector<std::vector<int>>& teile,
                                               int groesse) {
  std::vector<Vertreter> alle;
  const std::size_t gezaehlt = teile.size() - 1;
  std::vector<int> profil(gezaehlt, 0);
  // Every profile: so many courses from each counted half-year, the rest from the other courses.
  const auto bilden = [&](auto&& selbst, std::size_t t, int genommen) -> void {
    if (t == gezaehlt) {
      const int rest = groesse - genommen;
      if (rest < 0 || rest > static_cast<int>(teile.back().size())) return;
      Vertreter v;
      v.profil = profil;
      for (std::size_t i = 0; i < teile.size(); ++i) {
        const int anzahl = i < gezaehlt ? profil[i] : rest;
        v.kurse.insert(v.kurse.end(), teile[i].begin(), teile[i].begin() + anzahl);
      }
      std::sort(v.kurse.begin(), v.kurse.end());
      for (int c : v.kurse) {
        v.pkt += k.kurs(c).kurs_punkte;
        v.defizite += ist_defizit(k.kurs(c)) ? 1 : 0;
      }
      alle.push_back(std::move(v));
      return;
    }
    for (int a = 0; a <= static_cast<int>(teile[t].size()) && genommen + a <= groesse; ++a) {
      profil[t] = a;
      selbst(selbst, t + 1, genommen + a);
    }
    profil[t] = 0;
  };
  bilden(bilden, 0, 0);
  std::sort(alle.begin(), alle.end(), [](const Vertreter& a, const Vertreter& b) {
    if (a.pkt != b.pkt) return a.pkt < b.pkt;
    return a.kurse < b.kurse;
  });
  std::vector<Vertreter> bleiben;
  for (auto& v : alle) {
    const bool beherrscht =
        std::any_of(bleiben.begin(), bleiben.end(), [&](const Vertreter& frueher) { return dominiert(frueher, v); });
    if (!beherrscht) bleiben.push_back(std::move(v));
  }
  return bleiben;
}

// Forms the groups of every pair and size that no earlier group of their class dominates and whose
// removal from the candidates keeps the minimum rules met. `zaehl` counts the candidates and is the
// same again on return.
template <AuswahlRegeln R>
void vertreter_bilden(const Kandidaten& k, const R& regeln, KursZaehlung& zaehl, Gruppentafel& tafel) {
  std::vector<int> kurse;
  std::vector<int> billig;
  for (std::size_t p = 0; p < k.paare().size(); ++p) {
    const Paar& paar = k.paare()[p];
    if (paar.groessen < 1) continue;
    if (ohne_halbjahre(k, regeln, paar)) {
      // No half-year counted apart: the cheapest group of each size is the one before it and the
      // next cheapest course, and stays barred once it is.
      billig.assign(paar.kurse.begin(), paar.kurse.end());
      std::stable_sort(billig.begin(), billig.end(),
                       [&](int a, int b) { return k.kurs(a).kurs_punkte < k.kurs(b).kurs_punkte; });
      kurse.clear();
      int groesse = 0;
      for (; groesse < paar.groessen; ++groesse) {
        const int c = billig[z(groesse)];
        kurse.insert(std::upper_bound(kurse.begin(), kurse.end(), c), c);
        zaehl.weg(k.kurs(c));
        if (regeln.mindest_unzulaessig(zaehl)) {
          ++groesse;
          break;
        }
        tafel.aufnehmen(kurse, static_cast<std::uint32_t>(p));
      }
      for (int j = 0; j < groesse; ++j) zaehl.hinzu(k.kurs(billig[z(j)]));
      continue;
    }
    const auto teile = halbjahresteile(k, regeln, paar);
    for (int groesse = 1; groesse <= paar.groessen; ++groesse) {
      bool eine_frei = false;
      for (const auto& v : klassenvertreter(k, teile, groesse)) {
        for (int c : v.kurse) zaehl.weg(k.kurs(c));
        const bool frei = !regeln.mindest_unzulaessig(zaehl);
        for (int c : v.kurse) zaehl.hinzu(k.kurs(c));
        if (!frei) continue;
        tafel.aufnehmen(v.kurse, static_cast<std::uint32_t>(p));
        eine_frei = true;
      }
      // Every larger group of the pair holds a group of this size, which is barred as the group that
      // dominates it is; so once no group of a size can be left out, no larger one can (the minimum
      // rules ask for "at least").
      if (!eine_frei) break;
    }
  }
}

}  // namespace oberstufe::auswahl_detail
