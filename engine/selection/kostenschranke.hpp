#pragma once
// The cost bounds of the selection search. Every admissible leaf below a node leaves out exactly
// `ueber` courses of each of sGK and sLK with at most one group per pair, each taken from the
// node's list from its position on or formed anew below it (suchschranken.hpp), and so no cheaper
// than the cheapest such group of its pair and size. So the cheapest removal of `ueber` courses
// of a kind with one such group per pair is no dearer than what the leaf leaves out of that kind,
// and the most deficits one group per pair can hold is no fewer than the deficits it leaves out.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/billigste_hier.hpp"
#include "engine/selection/kostentafel.hpp"
#include "engine/selection/suchstand.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R>
class Kostenschranke {
 public:
  // `paare_der_art`: the sGK and sLK pairs that have groups, once the groups are in order.
  Kostenschranke(Suchstand<R>& s, const std::array<std::vector<int>, 2>& paare_der_art,
                 const FachMindestzahlen& mindest, BilligsteHier<R>& billigste_hier)
      : s_(s), paare_der_art_(paare_der_art), mindest_(mindest), billigste_hier_(billigste_hier) {}

  // The cheapest removal of all `ueber` courses of a kind; `anker` is the pair of the node's own
  // group when it is of this kind (its costs are then kept apart, for the drop branch's bound).
  std::int64_t kosten_voll(Ebene& e, int a, int anker) {
    const int m = e.ueber[z(a)];
    Kosten& k = e.kosten[z(a)];
    if (anker == keines) {
      if (!k.voll_gueltig) {
        kosten_ohne(e, a, keines);
        k.voll = dp_[z(m)];
        k.voll_gueltig = true;
      }
      return k.voll;
    }
    const auto& ohne = kosten_ohne_anker(e, a, anker);
    std::int64_t best = ohne[z(m)];
    const int jmax = std::min(m, s_.tafel.groesste(z(anker)));
    for (int j = 1; j <= jmax; ++j) {
      const std::int64_t pkt = billigste_hier_(e, static_cast<std::uint32_t>(anker), j, e.anfang + e.i);
      if (pkt < unendlich && ohne[z(m - j)] < unendlich) best = std::min(best, pkt + ohne[z(m - j)]);
    }
    return best;
  }

  // The cheapest removal of m courses of the kind without the pair `anker`, for the m that the
  // bounds ask; kept in the frame while its node's group stays of that pair.
  const std::vector<std::int64_t>& kosten_ohne_anker(Ebene& e, int a, int anker) {
    Kosten& k = e.kosten[z(a)];
    if (!k.anker_gueltig || k.anker != anker) {
      kosten_ohne(e, a, anker);
      k.ohne_anker = dp_;
      k.anker = anker;
      k.anker_gueltig = true;
    }
    return k.ohne_anker;
  }

  // The most deficits of the kind that one group per pair but `ohne`, as a leaf below may leave
  // them out, can hold.
  int defizite_moeglich(const Ebene& e, int a, int ohne) const {
    int summe = 0;
    for (int p : paare_der_art_[z(a)]) {
      if (p == ohne) continue;
      int d = e.maxdef[z(p)];
      if (s_.lebend(e, p)) d = std::max(d, std::min(e.lebend_groesste[z(p)], e.lebend_defizite[z(p)]));
      summe += d;
    }
    return summe;
  }

  // Whether a leaf that leaves out courses of the kind worth `weg` points keeps fewer points of
  // the kind than every selection that meets the minimum rules holds. `weg` is at most the points
  // of the kind that any admissible leaf below leaves out (the cheapest removal of the courses of
  // the kind that it must leave out), so no leaf below is then admissible.
  bool punkte_verfehlt(int a, std::int64_t weg) const {
    return s_.zaehl.punkte_fachart(Suchstand<R>::art(a)) - weg < mindest_.punkte[z(a)];
  }

  // The least points from which a group of each pair and size has its drop branch closed by the
  // cost part of `kind_lohnt` (suchschranken.hpp), with the costs of this node.
  void schwellen_setzen(Ebene& e) {
    const auto& paare = s_.k.paare();
    const std::int64_t grenze = e.summe - s_.wert;
    std::array<std::int64_t, 2> voll{};
    for (int a = 0; a < 2; ++a) voll[z(a)] = e.ueber[z(a)] == 0 ? 0 : kosten_voll(e, a, keines);
    e.schwelle.assign(s_.k.klassen(), unendlich);
    std::array<bool, 2> ohne_jedes_da{};
    for (std::size_t p = 0; p < paare.size(); ++p) {
      const auto paar = static_cast<std::uint32_t>(p);
      const int ga = paare[p].art_nr;
      const int groessen = std::min(s_.tafel.groesste(p), paare[p].groessen);
      if (ga == keines) {
        for (int j = 1; j <= groessen; ++j) e.schwelle[s_.k.klasse(paar, j)] = grenze - voll[0] - voll[1];
        continue;
      }
      const int b = 1 - ga;
      const std::int64_t andere = voll[z(b)];
      if (!ohne_jedes_da[z(ga)]) {
        ohne_jedes(e, ga);
        ohne_jedes_da[z(ga)] = true;
      }
      for (int j = 1; j <= groessen; ++j) {
        const int m = std::max(0, e.ueber[z(ga)] - j);
        const std::int64_t eigene = m > 0 ? ohne_[z(ga)][paar_stelle_[p]][z(m - ohne_ab_[z(ga)])] : 0;
        // Dead at any points when the rest of its kind cannot be removed at all.
        e.schwelle[s_.k.klasse(paar, j)] = eigene >= unendlich || andere >= unendlich
                                               ? std::numeric_limits<std::int64_t>::min()
                                               : grenze - eigene - andere;
      }
    }
    e.schwellen_da = true;
  }

 private:
  // The cheapest removal of m courses of a kind with one group per pair (each group at most as cheap
  // as the cheapest remaining group of its pair and size), leaving out one pair, for every m from
  // ueber less the largest group up to ueber (what the bounds ask; other entries stay unendlich).
  void kosten_ohne(Ebene& e, int a, int ohne) {
    const int m = kosten_lesen(e, a);
    const auto& paare = paare_der_art_[z(a)];
    const int ohne_stelle = static_cast<int>(std::find(paare.begin(), paare.end(), ohne) - paare.begin());
    tafel_ohne(m, std::max(0, m - s_.tafel.groesste_ueberhaupt()), jmax_, kosten_je(), ohne_stelle, dp_, dp2_);
  }

  // For each pair of the kind, `kosten_ohne` without that pair, from `ohne_ab_` on.
  void ohne_jedes(Ebene& e, int a) {
    const int m = kosten_lesen(e, a);
    ohne_ab_[z(a)] = std::max(0, m - s_.tafel.groesste_ueberhaupt());
    tafeln_ohne_jedes(m, ohne_ab_[z(a)], jmax_, kosten_je(), ohne_zeilen_, ohne_[z(a)]);
    const auto& paare = paare_der_art_[z(a)];
    paar_stelle_.resize(s_.k.paare().size());
    for (std::size_t i = 0; i < paare.size(); ++i) paar_stelle_[z(paare[i])] = i;
  }

  // The cheapest group of each pair of the kind and size at the node, in `kosten_` (and the sizes
  // in `jmax_`); the number of courses to remove.
  int kosten_lesen(Ebene& e, int a) {
    const int m = e.ueber[z(a)];
    const auto& paare = paare_der_art_[z(a)];
    jmax_.assign(paare.size(), 0);
    kosten_.clear();
    for (std::size_t i = 0; i < paare.size(); ++i) {
      jmax_[i] = std::min(m, s_.tafel.groesste(z(paare[i])));
      for (int j = 1; j <= jmax_[i]; ++j) {
        kosten_.push_back(billigste_hier_(e, static_cast<std::uint32_t>(paare[i]), j, e.anfang + e.i));
      }
    }
    kosten_anfang_.assign(paare.size() + 1, 0);
    for (std::size_t i = 0; i < paare.size(); ++i) kosten_anfang_[i + 1] = kosten_anfang_[i] + z(jmax_[i]);
    return m;
  }

  auto kosten_je() const {
    return [this](int i, int j) { return kosten_[kosten_anfang_[z(i)] + z(j - 1)]; };
  }

  Suchstand<R>& s_;
  const std::array<std::vector<int>, 2>& paare_der_art_;
  const FachMindestzahlen& mindest_;
  BilligsteHier<R>& billigste_hier_;
  std::vector<std::int64_t> dp_;
  std::vector<std::int64_t> dp2_;
  OhneJedesZeilen ohne_zeilen_;
  std::vector<int> jmax_;                  // per pair of the kind: the largest group a removal may take
  std::vector<std::int64_t> kosten_;       // per pair and size: its cheapest group at the node
  std::vector<std::size_t> kosten_anfang_;
  std::array<std::vector<std::vector<std::int64_t>>, 2> ohne_;  // per kind and pair: kosten_ohne from ohne_ab_ on
  std::array<int, 2> ohne_ab_{};
  std::vector<std::size_t> paar_stelle_;  // per pair: its place among the pairs of its kind
};

}  // namespace oberstufe::auswahl_detail
