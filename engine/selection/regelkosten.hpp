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
#include "engine/selection/kette.hpp"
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

  Regelkosten(const FachMindestzahlen& m, int gk, int lk)
      : mindest_(m), gk_(gk), lk_(lk), voll_((1U << m.eine_von.size()) - 1),
        frei_{Kette<Zeile, std::vector<Wahl>>(start_zeile(gk)), Kette<Zeile, std::vector<Wahl>>(start_zeile(lk))},
        regelkette_(start_tafel()) {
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

  // Starts a table. Each kind of the free pairs and the subjects that a rule names make their
  // tables step by step (`Kette`): neighbouring nodes of the search mostly change a single subject.
  void beginnen() {
    frei_[0].beginnen();
    frei_[1].beginnen();
    regelkette_.beginnen();
  }

  // A pair of a subject that `frei` tells apart, of kind 0 (sGK) or 1 (sLK). Free pairs only add
  // kept courses of their kind, so they are gathered per kind apart and joined in `ergebnis`.
  void freies_paar(int art, const std::vector<Wahl>& wahl) {
    auto& kette = frei_[z(art)];
    if (!kette.weiter(wahl)) return;
    const Zeile& t = kette.alt();
    Zeile& neu = kette.neu();
    neu.assign(t.size(), unendlich);
    for (const auto& w : wahl) {
      // Entries are at most unendlich, so an unreached source leaves its target as it is.
      for (std::size_t alt = 0; alt + z(w.bleiben) < t.size(); ++alt) {
        neu[alt + z(w.bleiben)] = std::min(neu[alt + z(w.bleiben)], t[alt] + w.kosten);
      }
    }
  }

  // Any other subject: `andere` of its courses of other kinds stay in any case; `gk` and `lk` are
  // the choices for its sGK and its sLK courses (one choice of keeping all where nothing may go).
  void fach(tFach f, int andere, const std::vector<Wahl>& gk, const std::vector<Wahl>& lk) {
    eine_andere_.assign(1, {andere, 0});
    fach(f, eine_andere_, gk, lk);
  }

  // The same where the subject's courses of other kinds may go as well: `andere` are the choices
  // of how many of them stay.
  void fach(tFach f, const std::vector<Wahl>& andere, const std::vector<Wahl>& gk, const std::vector<Wahl>& lk) {
    schritt_.fach = static_cast<int>(ordinal(f));
    schritt_.andere = andere;
    schritt_.regeln = 0;
    schritt_.gk = gk;
    schritt_.lk = lk;
    if (!regelkette_.weiter(schritt_)) return;
    const Tafel& alt = regelkette_.alt();
    Tafel& neu = regelkette_.neu();
    const unsigned regeln = regeln_des_fachs_[ordinal(f)];
    paarungen_.clear();
    neu.lebend = 0;
    for (const auto& o : andere) {
      for (const auto& a : gk) {
        for (const auto& b : lk) {
          const int zahl = o.bleiben + a.bleiben + b.bleiben;
          if (zahl < mindest_.fest[ordinal(f)] || a.bleiben > gk_ || b.bleiben > lk_) continue;
          unsigned maske = 0;
          for (std::size_t r = 0; r < mindest_.eine_von.size(); ++r) {
            if ((regeln >> r & 1U) != 0 && zahl >= mindest_.eine_von[r].mindestens) maske |= 1U << r;
          }
          paarungen_.push_back({a.bleiben, b.bleiben, maske, o.kosten + a.kosten + b.kosten});
          for (unsigned m = 0; m <= voll_; ++m) {
            if ((alt.lebend >> m & 1U) != 0) neu.lebend |= std::uint64_t{1} << (m | maske);
          }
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
    schritt_.fach = keines;
    schritt_.andere.clear();
    schritt_.regeln = regeln;
    schritt_.gk.clear();
    schritt_.lk.clear();
    if (!regelkette_.weiter(schritt_)) return;
    const Tafel& alt = regelkette_.alt();
    Tafel& neu = regelkette_.neu();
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
    const Tafel& t = regelkette_.letzte();
    if ((t.lebend >> voll_ & 1U) == 0) return unendlich;
    const Zeile& frei_gk = frei_[0].letzte();
    const Zeile& frei_lk = frei_[1].letzte();
    std::int64_t best = unendlich;
    for (int g = 0; g <= gk_; ++g) {
      const std::int64_t a = frei_gk[z(gk_ - g)];
      if (a >= unendlich) continue;
      for (int l = 0; l <= lk_; ++l) {
        const std::int64_t b = frei_lk[z(lk_ - l)];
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
    std::vector<Wahl> andere;
    unsigned regeln;
    std::vector<Wahl> gk;
    std::vector<Wahl> lk;
    bool operator==(const Schritt&) const = default;
  };
  using Zeile = std::vector<std::int64_t>;  // per number of kept courses of one kind
  // A choice of a subject: its kept sGK and sLK courses, the rules its count then meets, the cost.
  struct Paarung {
    int gk;
    int lk;
    unsigned maske;
    std::int64_t kosten;
  };

  static Zeile start_zeile(int hoechstens) {
    Zeile z0(z(hoechstens + 1), unendlich);
    z0[0] = 0;  // nothing kept
    return z0;
  }

  Tafel start_tafel() const {
    Tafel t{std::vector<std::int64_t>(stufen() * (voll_ + 1), unendlich), 1};
    t.werte[stelle(0, 0)] = 0;  // nothing kept, no rule met
    return t;
  }

  std::size_t stufen() const { return z(gk_ + 1) * z(lk_ + 1); }
  std::size_t stelle(int g, int l) const { return z(g) * z(lk_ + 1) + z(l); }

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
  unsigned voll_;
  std::array<unsigned, KursZaehlung::faecher> regeln_des_fachs_{};
  std::array<Kette<Zeile, std::vector<Wahl>>, 2> frei_;  // the free pairs of each kind
  Kette<Tafel, Schritt> regelkette_;                     // the subjects that a rule names
  Schritt schritt_;                                      // what the current step is given
  std::vector<Paarung> paarungen_;  // fach: the subject's choices with the rules each meets
  std::vector<Wahl> eine_andere_;
};

}  // namespace oberstufe::auswahl_detail
