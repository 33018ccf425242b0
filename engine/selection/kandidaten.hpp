#pragma once
// The candidates of a selection search by subject and kind, and the classes of its course groups:
// a group belongs to the class of its subject, kind and size.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe::auswahl_detail {

inline constexpr int keines = -1;

inline std::size_t z(int x) { return static_cast<std::size_t>(x); }

// The candidates of one subject and kind.
struct Paar {
  tFach fach;
  tFachArt art;
  int art_nr;                   // 0 for sGK, 1 for sLK, keines for the kinds without a limit
  std::vector<int> kurse;       // candidate numbers, ascending
  int groessen = 0;             // a group of the pair holds 1 to this many courses
  std::uint32_t klassen_anfang = 0;
};

class Kandidaten {
 public:
  // The candidates (a course set) of a selection of `auswahl_kurse` courses.
  Kandidaten(const std::vector<tKurs>& kurse, int auswahl_kurse)
      : k_(kurse), n_(static_cast<int>(kurse.size())), spielraum_(std::max(0, n_ - auswahl_kurse)) {
    paar_von_.assign(z(n_), 0);
    std::vector<int> nach_paar(z(n_));
    for (int c = 0; c < n_; ++c) nach_paar[z(c)] = c;
    std::stable_sort(nach_paar.begin(), nach_paar.end(), [&](int a, int b) {
      if (kurs(a).kurs_fach != kurs(b).kurs_fach) return kurs(a).kurs_fach < kurs(b).kurs_fach;
      return kurs(a).kurs_fachart < kurs(b).kurs_fachart;
    });
    for (int c : nach_paar) {
      const tKurs& k = kurs(c);
      if (paare_.empty() || paare_.back().fach != k.kurs_fach || paare_.back().art != k.kurs_fachart) {
        const int art_nr = k.kurs_fachart == tFachArt::sGK ? 0 : k.kurs_fachart == tFachArt::sLK ? 1 : keines;
        paare_.push_back(Paar{k.kurs_fach, k.kurs_fachart, art_nr, {}});
      }
      paare_.back().kurse.push_back(c);  // ascending: the stable sort keeps set order within a pair
      paar_von_[z(c)] = static_cast<int>(paare_.size()) - 1;
    }
    std::uint32_t klassen = 0;
    for (auto& p : paare_) {
      p.groessen = std::min(static_cast<int>(p.kurse.size()), spielraum_);
      p.klassen_anfang = klassen;
      klassen += static_cast<std::uint32_t>(p.groessen);
      groesste_ = std::max(groesste_, p.groessen);
    }
    klassen_ = klassen;
  }

  int anzahl() const { return n_; }
  // How many courses the candidates hold beyond a full selection: no group holds more.
  int spielraum() const { return spielraum_; }
  const tKurs& kurs(int c) const { return k_[z(c)]; }
  const std::vector<tKurs>& kurse() const { return k_; }
  const std::vector<Paar>& paare() const { return paare_; }
  int paar_von(int c) const { return paar_von_[z(c)]; }
  std::size_t klassen() const { return klassen_; }
  std::size_t klasse(std::uint32_t paar, int groesse) const {
    return paare_[paar].klassen_anfang + z(groesse - 1);
  }
  // The largest size a group can have.
  int groesste_gruppe() const { return groesste_; }

 private:
  const std::vector<tKurs>& k_;
  int n_;
  int spielraum_;
  std::vector<Paar> paare_;
  std::vector<int> paar_von_;
  std::size_t klassen_ = 0;
  int groesste_ = 0;
};

inline bool ist_defizit(const tKurs& k) { return 0 <= k.kurs_punkte && k.kurs_punkte <= 4; }

}  // namespace oberstufe::auswahl_detail
