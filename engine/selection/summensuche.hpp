#pragma once
// Which point sums the parts of one pair's candidates can have, for any points: answered by a
// search over the candidates that keeps only its path, so it needs little memory however long it
// takes (it serves the walk over every group, which takes exponential time anyway).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

class Summensuche {
 public:
  Summensuche(const Kandidaten& k, const Paar& paar) : m_(static_cast<int>(paar.kurse.size())) {
    for (int c : paar.kurse) {
      punkte_.push_back(k.kurs(c).kurs_punkte);
      defizit_.push_back(ist_defizit(k.kurs(c)) ? 1 : 0);
    }
    // Per tail: its least and greatest points and its deficits, for the bounds of the search.
    klein_.assign(z(m_ + 1), std::numeric_limits<std::int64_t>::max());
    gross_.assign(z(m_ + 1), std::numeric_limits<std::int64_t>::min());
    defizite_.assign(z(m_ + 1), 0);
    for (int i = m_ - 1; i >= 0; --i) {
      klein_[z(i)] = std::min<std::int64_t>(klein_[z(i + 1)], punkte_[z(i)]);
      gross_[z(i)] = std::max<std::int64_t>(gross_[z(i + 1)], punkte_[z(i)]);
      defizite_[z(i)] = defizite_[z(i + 1)] + defizit_[z(i)];
    }
  }

  int punkte(int i) const { return punkte_[z(i)]; }
  int defizit(int i) const { return defizit_[z(i)]; }

  bool moeglich(int i, int anzahl, std::int64_t summe, int defizite) const {
    if (anzahl == 0) return summe == 0 && defizite <= 0;
    if (anzahl < 0 || m_ - i < anzahl || defizite > defizite_[z(i)]) return false;
    if (summe < anzahl * klein_[z(i)] || summe > anzahl * gross_[z(i)]) return false;
    return moeglich(i + 1, anzahl - 1, summe - punkte_[z(i)], defizite - defizit_[z(i)]) ||
           moeglich(i + 1, anzahl, summe, defizite);
  }

  // The least sum from `ab` on that `anzahl` of the candidates with at least `defizite` deficits can have, or -1.
  std::int64_t erste_summe_ab(int anzahl, std::int64_t ab, int defizite) const {
    std::int64_t beste = std::numeric_limits<std::int64_t>::max();
    kleinste(0, anzahl, 0, ab, defizite, beste);
    return beste == std::numeric_limits<std::int64_t>::max() ? -1 : beste;
  }

 private:
  void kleinste(int i, int anzahl, std::int64_t bisher, std::int64_t ab, int defizite, std::int64_t& beste) const {
    if (anzahl == 0) {
      if (defizite <= 0 && bisher >= ab) beste = std::min(beste, bisher);
      return;
    }
    if (m_ - i < anzahl || defizite > defizite_[z(i)]) return;
    if (bisher + anzahl * klein_[z(i)] >= beste || bisher + anzahl * gross_[z(i)] < ab) return;
    kleinste(i + 1, anzahl - 1, bisher + punkte_[z(i)], ab, defizite - defizit_[z(i)], beste);
    kleinste(i + 1, anzahl, bisher, ab, defizite, beste);
  }

  int m_;
  std::vector<int> punkte_;
  std::vector<int> defizit_;
  std::vector<std::int64_t> klein_;
  std::vector<std::int64_t> gross_;
  std::vector<int> defizite_;
};

}  // namespace oberstufe::auswahl_detail
