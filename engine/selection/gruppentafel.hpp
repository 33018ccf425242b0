#pragma once
// The course groups a search has formed: their fields, their courses in one pool, their order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/selection/gruppe.hpp"
#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

inline constexpr std::uint32_t kein = std::numeric_limits<std::uint32_t>::max();

class Gruppentafel {
 public:
  explicit Gruppentafel(const Kandidaten& k) : k_(k), groesste_(k.paare().size(), 0), erste_(k.klassen(), kein) {
    // Room for a group of each class and its courses, as the groups without half-years counted apart need.
    std::size_t kurse = 0;
    for (const auto& p : k.paare()) kurse += z(p.groessen) * z(p.groessen + 1) / 2;
    gruppen_.reserve(k.klassen());
    pool_.reserve(kurse);
  }

  // A group of the pair from its candidate numbers (ascending); its number in the table.
  std::uint32_t aufnehmen(const std::vector<int>& kurse, std::uint32_t paar) {
    std::int64_t pkt = 0;
    int defizite = 0;
    for (int c : kurse) {
      pkt += k_.kurs(c).kurs_punkte;
      defizite += ist_defizit(k_.kurs(c)) ? 1 : 0;
    }
    Gruppe g = gruppe_mit(pkt, static_cast<int>(kurse.size()));
    g.defizite = defizite;
    g.kurse = static_cast<std::uint32_t>(pool_.size());
    g.paar = paar;
    pool_.insert(pool_.end(), kurse.begin(), kurse.end());
    gruppen_.push_back(g);
    return static_cast<std::uint32_t>(gruppen_.size() - 1);
  }

  // Puts the groups formed so far into the group order and notes, per pair, its largest group and,
  // per class, its first group. Done once, before any list refers to a group.
  void ordnen() {
    std::sort(gruppen_.begin(), gruppen_.end(), [&](const Gruppe& a, const Gruppe& b) {
      return auswahl_detail::vor(a, kurse(a), b, kurse(b));
    });
    for (std::uint32_t i = 0; i < gruppen_.size(); ++i) {
      const Gruppe& g = gruppen_[i];
      groesste_[g.paar] = std::max(groesste_[g.paar], g.kzahl);
      groesste_ueberhaupt_ = std::max(groesste_ueberhaupt_, g.kzahl);
      auto& erste = erste_[k_.klasse(g.paar, g.kzahl)];
      if (erste == kein) erste = i;
    }
  }

  // Leaves out the groups the predicate names, keeping the order (before `ordnen`).
  template <class Weg>
  void weglassen(Weg weg) {
    std::erase_if(gruppen_, weg);
  }

  std::uint32_t groesse() const { return static_cast<std::uint32_t>(gruppen_.size()); }
  // The courses of all its groups together.
  std::size_t kurse_gesamt() const { return pool_.size(); }
  const Gruppe& operator[](std::uint32_t i) const { return gruppen_[i]; }
  const int* kurse(std::uint32_t i) const { return pool_.data() + gruppen_[i].kurse; }
  const int* kurse(const Gruppe& g) const { return pool_.data() + g.kurse; }
  bool vor(std::uint32_t a, std::uint32_t b) const {
    return auswahl_detail::vor(gruppen_[a], kurse(a), gruppen_[b], kurse(b));
  }
  const std::vector<Gruppe>& alle() const { return gruppen_; }

  // Per pair: its largest group, 0 without one (from `ordnen`).
  int groesste(std::size_t paar) const { return groesste_[paar]; }
  int groesste_ueberhaupt() const { return groesste_ueberhaupt_; }
  // Per class: the number of its first group in the order, or kein (from `ordnen`).
  std::uint32_t erste(std::size_t klasse) const { return erste_[klasse]; }

  // Groups formed later than a point can be dropped again, in the reverse order of forming.
  struct Stand {
    std::size_t gruppen;
    std::size_t pool;
  };
  Stand stand() const { return {gruppen_.size(), pool_.size()}; }
  void zuruecksetzen(Stand s) {
    gruppen_.resize(s.gruppen);
    pool_.resize(s.pool);
  }

  // Lets go of every group and its memory.
  void freigeben() {
    gruppen_ = {};
    pool_ = {};
  }

 private:
  const Kandidaten& k_;
  std::vector<Gruppe> gruppen_;
  std::vector<int> pool_;
  std::vector<int> groesste_;
  int groesste_ueberhaupt_ = 0;
  std::vector<std::uint32_t> erste_;
};

}  // namespace oberstufe::auswahl_detail
