#pragma once
// The cheapest removal from a course list that leaves exactly the selection's number of sGK and
// sLK courses and keeps the least counts per subject that the minimum rules imply: a bound of the
// selection search that sees the subject rules.
//
// Counted by what stays rather than by what goes: a selection keeps few courses of each kind, so
// the table over (sGK kept, sLK kept, which "one subject of a set" rules are met) stays small
// however many candidates the record holds. Each subject adds, per choice of how many of its
// sGK and sLK courses stay (each choice with the cheapest removal of the rest), its kept courses
// and the rules its count then meets. Subjects that no rule names add only kept courses of one
// kind each, so they are gathered per kind first; the subjects of the rules come rule by rule, so
// that few rule states are open at a time.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/kandidaten.hpp"
#include "engine/selection/kostentafel.hpp"

namespace oberstufe::auswahl_detail {

class Regelkosten {
 public:
  // One choice for one pair (subject and kind): keep `bleiben` of its courses, at `kosten` points removed.
  struct Wahl {
    int bleiben;
    std::int64_t kosten;
  };

  Regelkosten(const FachMindestzahlen& m, int gk, int lk) : mindest_(m), gk_(gk), lk_(lk) {
    voll_ = (1U << m.eine_von.size()) - 1;
    for (std::size_t r = 0; r < m.eine_von.size(); ++r) {
      for (const auto f : m.eine_von[r].faecher) regeln_des_fachs_[ordinal(f)] |= 1U << r;
    }
  }

  // The entries of the table.
  static std::size_t zustaende(const FachMindestzahlen& m, int gk, int lk) {
    return z(gk + 1) * z(lk + 1) << m.eine_von.size();
  }

  // Whether the subject's kept courses matter to no rule but through their number.
  bool frei(tFach f) const { return regeln_des_fachs_[ordinal(f)] == 0 && mindest_.fest[ordinal(f)] == 0; }

  void beginnen() {
    frei_[0].assign(z(gk_ + 1), unendlich);
    frei_[1].assign(z(lk_ + 1), unendlich);
    frei_[0][0] = frei_[1][0] = 0;
    tafel_.clear();
  }

  // A pair of a subject that `frei` tells apart, of kind 0 (sGK) or 1 (sLK). All of these come first.
  void freies_paar(int art, const std::vector<Wahl>& wahl) {
    auto& t = frei_[z(art)];
    neu_.assign(t.size(), unendlich);
    for (std::size_t alt = 0; alt < t.size(); ++alt) {
      if (t[alt] >= unendlich) continue;
      for (const auto& w : wahl) {
        const std::size_t ziel = alt + z(w.bleiben);
        if (ziel < t.size()) neu_[ziel] = std::min(neu_[ziel], t[alt] + w.kosten);
      }
    }
    t.swap(neu_);
  }

  // Any other subject: `andere` of its courses of other kinds stay in any case; `gk` and `lk` are
  // the choices for its sGK and its sLK courses (one choice of keeping all where nothing may go).
  void fach(tFach f, int andere, const std::vector<Wahl>& gk, const std::vector<Wahl>& lk) {
    if (tafel_.empty()) frei_zusammenlegen();
    const unsigned regeln = regeln_des_fachs_[ordinal(f)];
    paarungen_.clear();
    neu_lebend_ = 0;
    for (const auto& a : gk) {
      for (const auto& b : lk) {
        const int zahl = andere + a.bleiben + b.bleiben;
        if (zahl < mindest_.fest[ordinal(f)] || a.bleiben > gk_ || b.bleiben > lk_) continue;
        unsigned maske = 0;
        for (std::size_t r = 0; r < mindest_.eine_von.size(); ++r) {
          if ((regeln >> r & 1U) != 0 && zahl >= mindest_.eine_von[r].mindestens) maske |= 1U << r;
        }
        paarungen_.push_back({a.bleiben, b.bleiben, maske, a.kosten + b.kosten});
        for (unsigned alt = 0; alt <= voll_; ++alt) {
          if ((lebend_ >> alt & 1U) != 0) neu_lebend_ |= std::uint64_t{1} << (alt | maske);
        }
      }
    }
    // Only the rule states that some choice reaches are made ready; the others stay out of `lebend_`.
    neu_.resize(tafel_.size());
    for (unsigned m = 0; m <= voll_; ++m) {
      if ((neu_lebend_ >> m & 1U) == 0) continue;
      std::fill(neu_.begin() + static_cast<std::ptrdiff_t>(m * stufen()),
                neu_.begin() + static_cast<std::ptrdiff_t>((m + 1) * stufen()), unendlich);
    }
    for (const auto& p : paarungen_) dazu(p.gk, p.lk, p.maske, p.kosten);
    tafel_.swap(neu_);
    lebend_ = neu_lebend_;
  }

  // Once every subject of the rules in `regeln` (a bit per entry of eine_von) has been added, a
  // state that misses one of them can never meet it any more.
  void abschliessen(unsigned regeln) {
    if (tafel_.empty()) frei_zusammenlegen();
    for (unsigned m = 0; m <= voll_; ++m) {
      if ((m & regeln) == regeln || (lebend_ >> m & 1U) == 0) continue;
      std::fill(tafel_.begin() + static_cast<std::ptrdiff_t>(m * stufen()),
                tafel_.begin() + static_cast<std::ptrdiff_t>((m + 1) * stufen()), unendlich);
      lebend_ &= ~(std::uint64_t{1} << m);
    }
  }

  // The cheapest removal that keeps exactly the selection's sGK and sLK courses with every rule
  // met; unendlich when there is none.
  std::int64_t ergebnis() {
    if (tafel_.empty()) frei_zusammenlegen();
    if ((lebend_ >> voll_ & 1U) == 0) return unendlich;
    return tafel_[voll_ * stufen() + stelle(gk_, lk_)];
  }

 private:
  std::size_t stufen() const { return z(gk_ + 1) * z(lk_ + 1); }
  std::size_t stelle(int g, int l) const { return z(g) * z(lk_ + 1) + z(l); }

  void frei_zusammenlegen() {
    tafel_.assign(stufen() * (voll_ + 1), unendlich);
    lebend_ = 1;  // only the state without a met rule
    for (int g = 0; g <= gk_; ++g) {
      for (int l = 0; l <= lk_; ++l) {
        if (frei_[0][z(g)] < unendlich && frei_[1][z(l)] < unendlich) tafel_[stelle(g, l)] = frei_[0][z(g)] + frei_[1][z(l)];
      }
    }
  }

  void dazu(int g, int l, unsigned maske, std::int64_t kosten) {
    for (unsigned alt = 0; alt <= voll_; ++alt) {
      if ((lebend_ >> alt & 1U) == 0) continue;
      const std::size_t basis = alt * stufen();
      const std::size_t ziel = (alt | maske) * stufen();
      for (int g0 = 0; g0 + g <= gk_; ++g0) {
        for (int l0 = 0; l0 + l <= lk_; ++l0) {
          const std::int64_t v = tafel_[basis + stelle(g0, l0)];
          if (v >= unendlich) continue;
          std::int64_t& w = neu_[ziel + stelle(g0 + g, l0 + l)];
          w = std::min(w, v + kosten);
        }
      }
    }
  }

  const FachMindestzahlen& mindest_;
  int gk_;
  int lk_;
  unsigned voll_ = 0;
  std::array<unsigned, KursZaehlung::faecher> regeln_des_fachs_{};
  std::array<std::vector<std::int64_t>, 2> frei_;
  std::vector<std::int64_t> tafel_;
  std::vector<std::int64_t> neu_;
  struct Paarung {
    int gk;
    int lk;
    unsigned maske;
    std::int64_t kosten;
  };
  std::vector<Paarung> paarungen_;  // fach: the subject's choices with the rules each meets
  std::uint64_t lebend_ = 0;  // the rule states that hold a finite entry
  std::uint64_t neu_lebend_ = 0;
};

}  // namespace oberstufe::auswahl_detail
