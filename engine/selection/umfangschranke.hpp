#pragma once
// The count test of the rules: whether the courses that a leaf below a fresh frame can leave out
// cover what it must, when no subject may lose more courses than its least counts leave.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/regelbloecke.hpp"
#include "engine/selection/suchstand.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R>
class Umfangschranke {
 public:
  // `paare_der_art`: the sGK and sLK pairs that have groups, once the groups are in order.
  Umfangschranke(Suchstand<R>& s, const std::array<std::vector<int>, 2>& paare_der_art,
                 const FachMindestzahlen& mindest)
      : s_(s), paare_der_art_(paare_der_art), mindest_(mindest) {}

  // Per pair: the most courses one group of it that a leaf below the node may leave out holds.
  const std::vector<int>& kapazitaeten(Ebene& e) {
    const int spielraum = e.n - s_.mass.kurse;
    kap_.assign(s_.k.paare().size(), 0);
    for (int a = 0; a < 2; ++a) {
      for (int p : paare_der_art_[z(a)]) {
        for (int j = std::min(s_.tafel.groesste(z(p)), spielraum); j >= 1 && kap_[z(p)] == 0; --j) {
          if (s_.kopf_frei(e, static_cast<std::uint32_t>(p), j) != kein) kap_[z(p)] = j;
        }
        if (s_.lebend(e, p)) kap_[z(p)] = std::max(kap_[z(p)], std::min(e.lebend_groesste[z(p)], spielraum));
      }
    }
    return kap_;
  }

  // Whether the removable courses can cover what every leaf below must leave out, asked of the
  // least counts per subject that the minimum rules imply. A leaf below is P without X, X at most
  // one group per pair from the frame's list: at most `kapazitaeten` courses of the pair, all of them
  // removable ones, and since the leaf meets the minimum rules, no more courses of subject f than
  // P holds above f's least count, where each "one subject of a set" rule counts for the subject
  // that meets it at that leaf. So the most courses (and deficits) of a kind that X can hold,
  // maximised over every choice of those subjects, bounds X; an admissible leaf needs exactly
  // `ueber` courses and at least `defizit_ueber` deficits of each kind in X (the frame's own leaf,
  // X empty, included). If even the bound falls short, no leaf below is admissible. It reads the
  // capacities that `kapazitaeten` last made, for the same frame.
  bool reicht(const Ebene& e, const Regelbloecke& bloecke) {
    const auto& paare = s_.k.paare();
    std::array<std::int64_t, 4> summe{};  // sGK and sLK courses, then sGK and sLK deficits
    auto& frei = frei_;
    frei.assign(paare.size() * 2, 0);
    for (int a = 0; a < 2; ++a) {
      for (int p : paare_der_art_[z(a)]) {
        if (kap_[z(p)] == 0) continue;
        int kurse = 0;
        int defizite = 0;
        for (int c : paare[z(p)].kurse) {
          if (!s_.entfernbar_unten(e, c)) continue;
          ++kurse;
          if (ist_defizit(s_.k.kurs(c))) ++defizite;
        }
        frei[z(p) * 2] = std::min(kap_[z(p)], kurse);
        frei[z(p) * 2 + 1] = std::min(kap_[z(p)], defizite);
      }
    }
    const auto fach_beitrag = [&](tFach f, int mindestens, std::array<std::int64_t, 4>& ziel) {
      const int uebrig = std::max(0, s_.zaehl.fach(f) - mindestens);
      for (int p : bloecke.fach_paare[ordinal(f)]) {
        const int a = paare[z(p)].art_nr;
        if (a == keines) continue;
        ziel[z(a)] += std::min(frei[z(p) * 2], uebrig);
        ziel[z(a) + 2] += std::min(frei[z(p) * 2 + 1], uebrig);
      }
    };
    for (std::size_t f = 0; f < bloecke.fach_block.size(); ++f) {
      if (bloecke.fach_block[f] == keines && !bloecke.fach_paare[f].empty()) {
        fach_beitrag(static_cast<tFach>(f), mindest_.fest[f], summe);
      }
    }
    wahl_.assign(mindest_.eine_von.size(), keines);
    for (std::size_t b = 0; b < bloecke.bloecke.size(); ++b) {
      block_best_.fill(-1);
      waehlen(bloecke, b, 0, fach_beitrag);
      if (block_best_[0] < 0) return false;  // no subject meets a rule that P meets: cannot happen
      for (std::size_t q = 0; q < 4; ++q) summe[q] += block_best_[q];
    }
    for (int a = 0; a < 2; ++a) {
      if (summe[z(a)] < e.ueber[z(a)] || summe[z(a) + 2] < e.defizit_ueber[z(a)]) return false;
    }
    return true;
  }

 private:
  // Every choice of subjects for the rules of a block; per quantity the most any choice allows.
  template <class Beitrag>
  void waehlen(const Regelbloecke& bloecke, std::size_t b, std::size_t t, const Beitrag& fach_beitrag) {
    const auto& block = bloecke.bloecke[b];
    if (t == block.size()) {
      std::array<std::int64_t, 4> werte{};
      for (const int f : bloecke.block_faecher[b]) {
        int mindestens = mindest_.fest[z(f)];
        for (int r : block) {
          if (wahl_[z(r)] == f) mindestens = std::max(mindestens, mindest_.eine_von[z(r)].mindestens);
        }
        fach_beitrag(static_cast<tFach>(f), mindestens, werte);
      }
      for (std::size_t q = 0; q < 4; ++q) block_best_[q] = std::max(block_best_[q], werte[q]);
      return;
    }
    const auto& regel = mindest_.eine_von[z(block[t])];
    for (const auto f : regel.faecher) {
      if (s_.zaehl.fach(f) < regel.mindestens) continue;
      wahl_[z(block[t])] = static_cast<int>(ordinal(f));
      waehlen(bloecke, b, t + 1, fach_beitrag);
    }
    wahl_[z(block[t])] = keines;
  }

  Suchstand<R>& s_;
  const std::array<std::vector<int>, 2>& paare_der_art_;
  const FachMindestzahlen& mindest_;
  std::vector<int> frei_;  // per pair: its removable courses, then its removable deficits, as X may hold them
  std::vector<int> kap_;   // per pair: most courses one removable group of it holds
  std::vector<int> wahl_;  // per entry of eine_von: the subject chosen to meet it
  std::array<std::int64_t, 4> block_best_{};
};

}  // namespace oberstufe::auswahl_detail
