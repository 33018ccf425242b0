#pragma once
// For the walk whose lists are formed anew: up to which node of a frame each course of a pair that
// lists below may still take out can be left out below it, and how large a group of that pair can be.
//
// A group H of such a pair q (no group of q left out on the path, so all of q's candidates are in P)
// that a leaf below node i leaves out either stands in the frame's list from i on, or was formed anew
// for a frame opened by leaving out a group g at some position j >= i, or below that: such a group
// comes after g in the group order, and keys do not fall along a list, so H's key is no smaller than
// the key at position j. The leaf meets the minimum rules; they see of a group of q only its size
// and, through the points minimums, its points (no half-year of q is counted apart where lists are
// formed anew), and ask only for "at least". So the cheapest group of |H| courses of q holding a
// course c of H can be left out of P, and H's key is at most the key of c with the |H| - 1 dearest
// other courses of q. With J(c), the largest size whose cheapest group holding c can be left out
// of P, and K(c), the largest such key for the sizes up to J(c), the course c goes below node i only
// if some position j >= i has a key of at most K(c). Courses of equal points give the same answers.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/gruppe.hpp"
#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

class SpaetesteStellen {
 public:
  // For the courses of pair q, whose groups lists below may hold up to `groesste` courses: per course,
  // the last position of the frame's list (its keys ascending, read through `schluessel_an`, `laenge`
  // positions) whose key is at most K(c), keines where it goes nowhere below; and the largest J(c)
  // of the courses that go somewhere. `zaehl` counts P and is the same again on return.
  template <AuswahlRegeln R, class SchluesselAn>
  int ermitteln(const Kandidaten& k, const R& regeln, KursZaehlung& zaehl, const Paar& paar, int groesste,
                std::size_t laenge, const SchluesselAn& schluessel_an, std::vector<std::pair<int, int>>& stellen) {
    stellen.clear();
    billig_.assign(paar.kurse.begin(), paar.kurse.end());
    std::stable_sort(billig_.begin(), billig_.end(),
                     [&](int a, int b) { return k.kurs(a).kurs_punkte < k.kurs(b).kurs_punkte; });
    punkte_.clear();
    for (int c : billig_) punkte_.push_back(k.kurs(c).kurs_punkte);
    teuer_.assign(1, 0);
    for (auto it = punkte_.rbegin(); it != punkte_.rend(); ++it) teuer_.push_back(teuer_.back() + *it);
    int gross = 0;
    std::size_t t = 0;
    while (t < billig_.size()) {
      const int c = billig_[t];
      const int punkte = punkte_[t];
      std::size_t ende = t;
      while (ende < billig_.size() && punkte_[ende] == punkte) ++ende;
      // J(c) by halving: a group that holds a barred one is barred as well.
      int lo = 0;
      int hi = groesste;
      while (lo < hi) {
        const int mitte = (lo + hi + 1) / 2;
        if (billigste_frei(k, regeln, zaehl, c, mitte)) {
          lo = mitte;
        } else {
          hi = mitte - 1;
        }
      }
      const int stelle = lo == 0 ? keines : letzte_stelle(hoechster_schluessel(punkte, lo), laenge, schluessel_an);
      if (stelle != keines) gross = std::max(gross, lo);
      for (std::size_t u = t; u < ende; ++u) stellen.push_back({billig_[u], stelle});
      t = ende;
    }
    return gross;
  }

 private:
  // Whether the cheapest group of `j` courses of the pair holding c can be left out of P.
  template <AuswahlRegeln R>
  bool billigste_frei(const Kandidaten& k, const R& regeln, KursZaehlung& zaehl, int c, int j) {
    zaehl.weg(k.kurs(c));
    int genommen = 1;
    std::size_t t = 0;
    for (; t < billig_.size() && genommen < j; ++t) {
      if (billig_[t] == c) continue;
      zaehl.weg(k.kurs(billig_[t]));
      ++genommen;
    }
    const bool frei = genommen == j && !regeln.mindest_unzulaessig(zaehl);
    zaehl.hinzu(k.kurs(c));
    for (std::size_t u = 0; u < t; ++u) {
      if (billig_[u] != c) zaehl.hinzu(k.kurs(billig_[u]));
    }
    return frei;
  }

  // K(c) for a course of these points: c with the j - 1 dearest other courses, the largest key for j up to `bis`.
  Gruppe hoechster_schluessel(int punkte, int bis) const {
    Gruppe best{};
    for (int j = 1; j <= bis; ++j) {
      // The dearest j hold c where c's points reach the j-th dearest; else c and the j - 1 dearest.
      const int jte = static_cast<int>(billig_.size()) - j;
      const bool unter_den_teuersten = jte >= 0 && punkte >= punkte_[z(jte)];
      const std::int64_t summe = unter_den_teuersten ? teuer_[z(j)] : punkte + teuer_[z(j - 1)];
      const Gruppe g = gruppe_mit(summe, j);
      if (j == 1 || schluessel_vergleich(g, best) > 0) best = g;
    }
    return best;
  }

  // The last position whose key is at most that of g, keines when even the first one's is larger.
  template <class SchluesselAn>
  static int letzte_stelle(const Gruppe& g, std::size_t laenge, const SchluesselAn& schluessel_an) {
    std::size_t lo = 0;
    std::size_t hi = laenge;
    while (lo < hi) {
      const std::size_t mitte = lo + (hi - lo) / 2;
      if (schluessel_vergleich(schluessel_an(mitte), g) <= 0) {
        lo = mitte + 1;
      } else {
        hi = mitte;
      }
    }
    return static_cast<int>(lo) - 1;
  }

  std::vector<int> billig_;          // the pair's candidates, cheapest first
  std::vector<std::int64_t> teuer_;  // the points of its dearest 0, 1, 2, ... candidates
  std::vector<int> punkte_;          // their points
};

}  // namespace oberstufe::auswahl_detail
