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
// kind each, so they are gathered per kind apart and joined at the end; the subjects of the rules
// come rule by rule, so that few rule states are open at a time.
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
    bool operator==(const Wahl&) const = default;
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

  // Starts a table. The steps of the subjects that a rule names (`fach`, `abschliessen`) keep the
  // tables of the table before: as long as each step gets what the same step got then, its table
  // is still there. Neighbouring nodes of the search mostly change a single subject.
  void beginnen() {
    frei_[0].assign(z(gk_ + 1), unendlich);
    frei_[1].assign(z(lk_ + 1), unendlich);
    frei_[0][0] = frei_[1][0] = 0;
    schritt_ = 0;
    wie_zuvor_ = true;
    if (tafeln_.empty()) {
      tafeln_.push_back({std::vector<std::int64_t>(stufen() * (voll_ + 1), unendlich), 1});
      tafeln_[0].werte[stelle(0, 0)] = 0;  // nothing kept, no rule met
    }
  }

  // A pair of a subject that `frei` tells apart, of kind 0 (sGK) or 1 (sLK). Free pairs only add
  // kept courses of their kind, so they are gathered per kind apart and joined in `ergebnis`.
  void freies_paar(int art, const std::vector<Wahl>& wahl) {
    auto& t = frei_[z(art)];
    frei_neu_.assign(t.size(), unendlich);
    for (std::size_t alt = 0; alt < t.size(); ++alt) {
      if (t[alt] >= unendlich) continue;
      for (const auto& w : wahl) {
        const std::size_t ziel = alt + z(w.bleiben);
        if (ziel < t.size()) frei_neu_[ziel] = std::min(frei_neu_[ziel], t[alt] + w.kosten);
      }
    }
    t.swap(frei_neu_);
  }

  // Any other subject: `andere` of its courses of other kinds stay in any case; `gk` and `lk` are
  // the choices for its sGK and its sLK courses (one choice of keeping all where nothing may go).
  void fach(tFach f, int andere, const std::vector<Wahl>& gk, const std::vector<Wahl>& lk) {
    if (!neuer_schritt(static_cast<int>(ordinal(f)), andere, 0, gk, lk)) return;
    const Tafel& alt = tafeln_[schritt_ - 1];
    Tafel& neu = tafeln_[schritt_];
    const unsigned regeln = regeln_des_fachs_[ordinal(f)];
    paarungen_.clear();
    neu.lebend = 0;
    for (const auto& a : gk) {
      for (const auto& b : lk) {
        const int zahl = andere + a.bleiben + b.bleiben;
        if (zahl < mindest_.fest[ordinal(f)] || a.bleiben > gk_ || b.bleiben > lk_) continue;
        unsigned maske = 0;
        for (std::size_t r = 0; r < mindest_.eine_von.size(); ++r) {
          if ((regeln >> r & 1U) != 0 && zahl >= mindest_.eine_von[r].mindestens) maske |= 1U << r;
        }
        paarungen_.push_back({a.bleiben, b.bleiben, maske, a.kosten + b.kosten});
        for (unsigned m = 0; m <= voll_; ++m) {
          if ((alt.lebend >> m & 1U) != 0) neu.lebend |= std::uint64_t{1} << (m | maske);
        }
      }
    }
    // Only the rule states that some choice reaches are made ready; the others stay out of `lebend`.
    neu.werte.resize(alt.werte.size());
    for (unsigned m = 0; m <= voll_; ++m) {
      if ((neu.lebend >> m & 1U) == 0) continue;
      std::fill(neu.werte.begin() + static_cast<std::ptrdiff_t>(m * stufen()),
                neu.werte.begin() + static_cast<std::ptrdiff_t>((m + 1) * stufen()), unendlich);
    }
    for (const auto& p : paarungen_) dazu(alt, neu, p);
  }

  // Once every subject of the rules in `regeln` (a bit per entry of eine_von) has been added, a
  // state that misses one of them can never meet it any more.
  void abschliessen(unsigned regeln) {
    if (!neuer_schritt(keines, 0, regeln, keine_, keine_)) return;
    const Tafel& alt = tafeln_[schritt_ - 1];
    Tafel& neu = tafeln_[schritt_];
    neu.lebend = 0;
    neu.werte.resize(alt.werte.size());
    for (unsigned m = 0; m <= voll_; ++m) {
      if ((m & regeln) != regeln || (alt.lebend >> m & 1U) == 0) continue;
      neu.lebend |= std::uint64_t{1} << m;
      std::copy(alt.werte.begin() + static_cast<std::ptrdiff_t>(m * stufen()),
                alt.werte.begin() + static_cast<std::ptrdiff_t>((m + 1) * stufen()),
                neu.werte.begin() + static_cast<std::ptrdiff_t>(m * stufen()));
    }
  }

  // The cheapest removal that keeps exactly the selection's sGK and sLK courses with every rule
  // met; unendlich when there is none. The free pairs' kept courses fill up what the rules' subjects leave.
  std::int64_t ergebnis() const {
    const Tafel& t = tafeln_[schritt_];
    if ((t.lebend >> voll_ & 1U) == 0) return unendlich;
    std::int64_t best = unendlich;
    for (int g = 0; g <= gk_; ++g) {
      const std::int64_t a = frei_[0][z(gk_ - g)];
      if (a >= unendlich) continue;
      for (int l = 0; l <= lk_; ++l) {
        const std::int64_t b = frei_[1][z(lk_ - l)];
        const std::int64_t v = t.werte[voll_ * stufen() + stelle(g, l)];
        if (b < unendlich && v < unendlich) best = std::min(best, v + a + b);
      }
    }
    return best;
  }

 private:
  // The table after a step: per rule state, kept sGK and kept sLK courses, the cheapest removal.
  struct Tafel {
    std::vector<std::int64_t> werte;
    std::uint64_t lebend = 0;  // the rule states that hold a finite entry
  };
  // What a step was given: a subject (`fach` >= 0) or the rules it closed.
  struct Schritt {
    int fach;
    int andere;
    unsigned regeln;
    std::vector<Wahl> gk;
    std::vector<Wahl> lk;
  };

  // Moves to the next step; false when its table still stands, all steps up to it being given what they were before.
  bool neuer_schritt(int fach, int andere, unsigned regeln, const std::vector<Wahl>& gk, const std::vector<Wahl>& lk) {
    ++schritt_;
    if (wie_zuvor_ && schritt_ <= gueltig_) {
      const Schritt& s = schritte_[schritt_ - 1];
      if (s.fach == fach && s.andere == andere && s.regeln == regeln && s.gk == gk && s.lk == lk) return false;
    }
    wie_zuvor_ = false;
    gueltig_ = schritt_;  // the later tables were made from another table before them
    if (tafeln_.size() <= schritt_) {
      tafeln_.emplace_back();
      schritte_.emplace_back();
    }
    Schritt& s = schritte_[schritt_ - 1];
    s.fach = fach;
    s.andere = andere;
    s.regeln = regeln;
    s.gk.assign(gk.begin(), gk.end());
    s.lk.assign(lk.begin(), lk.end());
    return true;
  }

  std::size_t stufen() const { return z(gk_ + 1) * z(lk_ + 1); }
  std::size_t stelle(int g, int l) const { return z(g) * z(lk_ + 1) + z(l); }

  struct Paarung;
  void dazu(const Tafel& alt, Tafel& neu, const Paarung& p) const {
    for (unsigned m = 0; m <= voll_; ++m) {
      if ((alt.lebend >> m & 1U) == 0) continue;
      const std::size_t basis = m * stufen();
      const std::size_t ziel = (m | p.maske) * stufen();
      // Entries are at most unendlich, so an unreached source leaves its target as it is.
      for (int g0 = 0; g0 + p.gk <= gk_; ++g0) {
        const std::int64_t* von = &alt.werte[basis + stelle(g0, 0)];
        std::int64_t* nach = &neu.werte[ziel + stelle(g0 + p.gk, p.lk)];
        for (int l0 = 0; l0 + p.lk <= lk_; ++l0) nach[l0] = std::min(nach[l0], von[l0] + p.kosten);
      }
    }
  }

  const FachMindestzahlen& mindest_;
  int gk_;
  int lk_;
  unsigned voll_ = 0;
  std::array<unsigned, KursZaehlung::faecher> regeln_des_fachs_{};
  std::array<std::vector<std::int64_t>, 2> frei_;
  std::vector<std::int64_t> frei_neu_;
  const std::vector<Wahl> keine_;
  std::vector<Tafel> tafeln_;      // tafeln_[s] after step s; tafeln_[0] the start
  std::vector<Schritt> schritte_;  // schritte_[s - 1] what step s was given
  std::size_t schritt_ = 0;        // the steps of the table being made
  std::size_t gueltig_ = 0;        // the steps whose tables follow from the steps before them
  bool wie_zuvor_ = true;          // every step so far was given what it was given before
  struct Paarung {
    int gk;
    int lk;
    unsigned maske;
    std::int64_t kosten;
  };
  std::vector<Paarung> paarungen_;  // fach: the subject's choices with the rules each meets
};

}  // namespace oberstufe::auswahl_detail
