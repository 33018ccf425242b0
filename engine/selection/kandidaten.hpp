#pragma once
// The candidates of a selection search by subject and kind, and the classes of its course groups:
// a group belongs to the class of its subject, kind and size.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe::auswahl_detail {

inline constexpr int keines = -1;

// The top of the points scale: the sum tables and the walk with lists formed anew are made for
// candidates of at most this many points.
inline constexpr int hoechste_punkte = 15;

inline std::size_t z(int x) { return static_cast<std::size_t>(x); }

// The candidates of one subject and kind.
struct Paar {
  tFach fach;
  tFachArt art;
  int art_nr;                   // 0 for sGK, 1 for sLK, keines for the kinds without a limit
  std::span<const int> kurse;   // candidate numbers, ascending
  int groessen = 0;             // a group of the pair holds 1 to this many courses
  std::uint32_t klassen_anfang = 0;
};

class Kandidaten {
 public:
  // The candidates (a course set) of a selection of `auswahl_kurse` courses.
  Kandidaten(const Kandidaten&) = delete;  // the pairs point into its own list
  Kandidaten& operator=(const Kandidaten&) = delete;

  Kandidaten(const std::vector<tKurs>& kurse, int auswahl_kurse)
      : k_(kurse), n_(static_cast<int>(kurse.size())), spielraum_(std::max(0, n_ - auswahl_kurse)) {
    paar_von_.assign(z(n_), 0);
    nach_paar_.resize(z(n_));
    for (int c = 0; c < n_; ++c) nach_paar_[z(c)] = c;
    std::stable_sort(nach_paar_.begin(), nach_paar_.end(), [&](int a, int b) {
      if (kurs(a).kurs_fach != kurs(b).kurs_fach) return kurs(a).kurs_fach < kurs(b).kurs_fach;
      return kurs(a).kurs_fachart < kurs(b).kurs_fachart;
    });
    // Each pair is a run of nach_paar_; the stable sort keeps set order within it.
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < nach_paar_.size(); ++i) {
      const tKurs& k = kurs(nach_paar_[i]);
      if (i + 1 < nach_paar_.size() && kurs(nach_paar_[i + 1]).kurs_fach == k.kurs_fach &&
          kurs(nach_paar_[i + 1]).kurs_fachart == k.kurs_fachart) {
        continue;
      }
      const int art_nr = k.kurs_fachart == tFachArt::sGK ? 0 : k.kurs_fachart == tFachArt::sLK ? 1 : keines;
      paare_.push_back(Paar{k.kurs_fach, k.kurs_fachart, art_nr,
                            std::span<const int>(nach_paar_.data() + anfang, i + 1 - anfang)});
      for (std::size_t j = anfang; j <= i; ++j) paar_von_[z(nach_paar_[j])] = static_cast<int>(paare_.size()) - 1;
      anfang = i + 1;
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
  std::vector<int> nach_paar_;  // the candidate numbers pair by pair
  std::vector<Paar> paare_;
  std::vector<int> paar_von_;
  std::size_t klassen_ = 0;
  int groesste_ = 0;
};

inline bool ist_defizit(const tKurs& k) { return 0 <= k.kurs_punkte && k.kurs_punkte <= 4; }

}  // namespace oberstufe::auswahl_detail
