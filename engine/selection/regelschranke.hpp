#pragma once
// The bound of the selection search that sees the subject rules in a table (regelkosten.hpp): the
// cheapest removal below a node that leaves exactly the selection's sGK and sLK courses and keeps
// the least counts per subject, made from the cheapest groups of each pair and size at the node.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/billigste_hier.hpp"
#include "engine/selection/kostentafel.hpp"
#include "engine/selection/regelbloecke.hpp"
#include "engine/selection/regelkosten.hpp"
#include "engine/selection/suchstand.hpp"

namespace oberstufe::auswahl_detail {

// Every group may be in X.
struct AlleZulassen {
  bool operator()(int, std::int64_t) const { return true; }
};

template <AuswahlRegeln R>
class Regelschranke {
 public:
  static constexpr std::int64_t keine_antwort = -1;  // regel_kosten found nothing to leave out

  Regelschranke(Suchstand<R>& s, const FachMindestzahlen& mindest, const Regelbloecke& bloecke,
                BilligsteHier<R>& billigste_hier)
      : s_(s), bloecke_(bloecke), billigste_hier_(billigste_hier), regelkosten_(mindest, s.mass.gk, s.mass.lk) {}

  // The cheapest removal X below the node at `stelle` (groups from there on, each no cheaper than
  // the first of its pair and size) that leaves exactly the selection's sGK and sLK courses and
  // keeps the least counts per subject: every admissible leaf below meets the minimum rules, so it
  // is P without such an X. Courses of other kinds stay, which only helps the rules. With
  // `fest_paar`, that pair leaves out exactly `fest_zahl` courses, at `fest_kosten` points if it is
  // of sGK or sLK (the drop branch of the node's group). Only the groups that `zulassen` admits may
  // be in X; with `nur_wenn_abgelehnt`, keine_antwort when it bars none. Leaves its choices in `wahlen`.
  template <class Zulassen>
  std::int64_t regel_kosten(Ebene& e, std::size_t stelle, int fest_paar, int fest_zahl, std::int64_t fest_kosten,
                            const Zulassen& zulassen, bool nur_wenn_abgelehnt = false) {
    const auto& paare = s_.k.paare();
    bool abgelehnt = false;
    wahlen_.resize(paare.size());
    // The choices of each sGK and sLK pair; none for some pair means no removal at all.
    for (std::size_t q = 0; q < paare.size(); ++q) {
      const int a = paare[q].art_nr;
      if (a == keines) continue;
      const int n = e.im_paar[q];
      auto& wahl = wahlen_[q];
      wahl.clear();
      if (static_cast<int>(q) == fest_paar) {
        wahl.push_back({n - fest_zahl, fest_kosten});
        continue;
      }
      if (n <= s_.quote(a)) wahl.push_back({n, 0});
      const int bis = std::min({s_.tafel.groesste(q), e.ueber[z(a)], n});
      for (int j = std::max(1, n - s_.quote(a)); j <= bis; ++j) {
        const std::int64_t k = billigste_hier_(e, static_cast<std::uint32_t>(q), j, stelle);
        if (k >= unendlich) continue;
        if (zulassen(j, k)) {
          wahl.push_back({n - j, k});
        } else {
          abgelehnt = true;
        }
      }
      if (wahl.empty()) return unendlich;
    }
    if (nur_wenn_abgelehnt && !abgelehnt) return keine_antwort;
    // Neighbouring nodes often ask the same: the choices, the counts per subject and the group of
    // another kind that goes decide the answer.
    schluessel_.clear();
    for (std::size_t q = 0; q < paare.size(); ++q) {
      if (paare[q].art_nr == keines) continue;
      schluessel_.push_back(static_cast<std::int64_t>(wahlen_[q].size()));
      for (const auto& w : wahlen_[q]) {
        schluessel_.push_back(w.bleiben);
        schluessel_.push_back(w.kosten);
      }
    }
    for (const int n : s_.zaehl.je_fach) schluessel_.push_back(n);
    const bool andere_fest = fest_paar != keines && paare[z(fest_paar)].art_nr == keines;
    schluessel_.push_back(andere_fest ? fest_paar : keines);
    schluessel_.push_back(andere_fest ? fest_zahl : 0);
    if (schluessel_ == letzter_schluessel_) return letzte_kosten_;
    letzter_schluessel_.swap(schluessel_);
    letzte_kosten_ = regel_tafel(e, fest_paar, fest_zahl);
    return letzte_kosten_;
  }

  // The table of the rules in `rk` over the choices `wahlen` of the sGK and sLK pairs, and with
  // `andere_je_fach` over these choices for the courses of other kinds of each subject that a rule names.
  std::int64_t regel_tafel(Regelkosten& rk, const Ebene& e, int fest_paar, int fest_zahl,
                           const std::vector<std::vector<Regelkosten::Wahl>>& wahlen,
                           const std::vector<std::vector<Regelkosten::Wahl>>* andere_je_fach) {
    const auto& paare = s_.k.paare();
    rk.beginnen();
    for (std::size_t f = 0; f < bloecke_.fach_paare.size(); ++f) {
      if (!rk.frei(static_cast<tFach>(f))) continue;
      for (int q : bloecke_.fach_paare[f]) {
        const int a = paare[z(q)].art_nr;
        if (a != keines) rk.freies_paar(a, wahlen[z(q)]);
      }
    }
    // The subjects with a least count of their own, then those of each block of rules.
    for (std::size_t b = 0; b <= bloecke_.bloecke.size(); ++b) {
      for (std::size_t f = 0; f < bloecke_.fach_paare.size(); ++f) {
        if (bloecke_.fach_block[f] != (b == 0 ? keines : static_cast<int>(b) - 1)) continue;
        fach_dazu(rk, e, static_cast<tFach>(f), fest_paar, fest_zahl, wahlen, andere_je_fach);
      }
      if (b > 0) {
        unsigned regeln = 0;
        for (int r : bloecke_.bloecke[b - 1]) regeln |= 1U << r;
        rk.abschliessen(regeln);
      }
    }
    return rk.ergebnis();
  }

  // The subject's courses of other kinds in P.
  int andere_kurse(const Ebene& e, tFach fach) const {
    int andere = s_.zaehl.fach(fach);
    for (int q : bloecke_.fach_paare[ordinal(fach)]) {
      if (s_.k.paare()[z(q)].art_nr != keines) andere -= e.im_paar[z(q)];
    }
    return andere;
  }

  // Whether the subject's kept courses matter to no rule but through their number.
  bool frei(tFach f) const { return regelkosten_.frei(f); }

  // Per sGK and sLK pair, its choices in the last `regel_kosten`.
  const std::vector<std::vector<Regelkosten::Wahl>>& wahlen() const { return wahlen_; }

 private:
  // The table of `regel_kosten` over the choices in `wahlen_`.
  std::int64_t regel_tafel(const Ebene& e, int fest_paar, int fest_zahl) {
    return regel_tafel(regelkosten_, e, fest_paar, fest_zahl, wahlen_, nullptr);
  }

  // Adds a subject that a rule names to the table, with the choices of its pairs.
  void fach_dazu(Regelkosten& rk, const Ebene& e, tFach fach, int fest_paar, int fest_zahl,
                 const std::vector<std::vector<Regelkosten::Wahl>>& wahlen,
                 const std::vector<std::vector<Regelkosten::Wahl>>* andere_je_fach) {
    const auto& paare = s_.k.paare();
    if (rk.frei(fach) || s_.zaehl.fach(fach) == 0) return;
    const std::vector<Regelkosten::Wahl>* gk = &keine_wahl_;
    const std::vector<Regelkosten::Wahl>* lk = &keine_wahl_;
    int fest_andere = 0;
    for (int q : bloecke_.fach_paare[ordinal(fach)]) {
      const int a = paare[z(q)].art_nr;
      if (a != keines) {
        (a == 0 ? gk : lk) = &wahlen[z(q)];
      } else if (q == fest_paar) {
        fest_andere = fest_zahl;  // they go, whatever else does
      }
    }
    if (andere_je_fach != nullptr) {
      rk.fach(fach, (*andere_je_fach)[ordinal(fach)], *gk, *lk);
    } else {
      rk.fach(fach, andere_kurse(e, fach) - fest_andere, *gk, *lk);
    }
  }

  Suchstand<R>& s_;
  const Regelbloecke& bloecke_;
  BilligsteHier<R>& billigste_hier_;
  Regelkosten regelkosten_;
  std::vector<std::vector<Regelkosten::Wahl>> wahlen_;  // per sGK and sLK pair, in the last regel_kosten
  std::vector<std::int64_t> schluessel_;                // what the last answers rest on, and that answer
  std::vector<std::int64_t> letzter_schluessel_;
  std::int64_t letzte_kosten_ = 0;
  const std::vector<Regelkosten::Wahl> keine_wahl_{{0, 0}};
};

}  // namespace oberstufe::auswahl_detail
