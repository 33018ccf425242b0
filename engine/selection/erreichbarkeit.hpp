#pragma once
// The witness questions of the selection search: whether some leaf below a fresh frame may beat the
// best so far, asked of the witness search (zeugensuche.hpp) within a budget of steps, and the
// points of some admissible selection for the walk to start from.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/checks/fach_hoechstzahlen.hpp"
#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/suchstand.hpp"
#include "engine/selection/zeugensuche.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R>
class Erreichbarkeit {
 public:
  // `paare_der_art`: the sGK and sLK pairs that have groups, once the groups are in order;
  // `viele_kandidaten`: a record with many candidates, walked with the bounds that see the rules.
  Erreichbarkeit(Suchstand<R>& s, const std::array<std::vector<int>, 2>& paare_der_art,
                 const FachMindestzahlen& mindest, const FachHoechstzahlen& hoechst, bool viele_kandidaten)
      : s_(s),
        paare_der_art_(paare_der_art),
        zeugen_faktor_(viele_kandidaten ? zeugen_faktor_viele : 1),
        zeugen_guthaben_(zeugen_start * zeugen_faktor_) {
    zeugen_.punkte_mindestens(mindest.punkte);
    // The look-ahead of the upper limits is dearer per step; it pays where a frame's subtree is vast.
    if (viele_kandidaten) zeugen_.hoechstens(hoechst);
  }

  // Whether some leaf below a fresh frame may beat the best so far, asked of the rules themselves:
  // whether some X of the frame's removable sGK and sLK courses, no more per pair than the pair's
  // largest group that can be left out, leaves exactly the selection's number of each kind, the
  // minimum rules and the upper limits met, and more points than the best so far. Every admissible
  // leaf below is P without such an X. Below the root the witness search is not asked any more once
  // its proofs have not paid for the steps spent on them. `kap`: the frame's capacities per pair
  // (umfangschranke.hpp).
  bool erreichbar(Ebene& e, const std::vector<int>& kap) {
    if (s_.tiefe > 0 && zeugen_guthaben_ <= 0) return true;
    if (s_.tiefe == 0 && wurzel_bewiesen_) return true;
    zeugen_vorbereiten(e, kap);
    const long budget = s_.tiefe == 0 ? zeugen_wurzel : (s_.tiefe <= 4 ? zeugen_flach : zeugen_tief) * zeugen_faktor_;
    const std::int64_t grenze = e.summe - s_.wert;  // X must cost less than this
    const bool moeglich = zeugen_.moeglich(s_.regeln, s_.zaehl, e.ueber, grenze, budget);
    if (s_.tiefe > 0) zeugen_guthaben_ += moeglich ? -zeugen_.schritte() : budget - zeugen_.schritte();
    return moeglich;
  }

  // The points of some admissible leaf of the root frame, found by the witness search cheapest
  // course first within a budget (each one found lowers the limit for the next); -1 when none is found.
  std::int64_t wert_einer_wahl(Ebene& wurzel, const std::vector<int>& kap) {
    const long budget = 5000 + 50L * s_.k.anzahl();  // the first one takes a step per candidate
    zeugen_vorbereiten(wurzel, kap);
    const std::int64_t kosten = zeugen_.billigster(s_.regeln, s_.zaehl, wurzel.ueber, budget, 100000);
    // An admissible leaf cheaper than the root's limit exists: the root's own witness question is answered.
    wurzel_bewiesen_ = kosten >= 0;
    return kosten < 0 ? -1 : wurzel.summe - kosten;
  }

 private:
  // Steps of the witness search per frame: more near the root, where a proof saves more.
  static constexpr long zeugen_wurzel = 100000;
  static constexpr long zeugen_flach = 10000;  // frames down to depth 4
  static constexpr long zeugen_tief = 1000;
  static constexpr long zeugen_start = 50 * zeugen_tief;
  // With many candidates a frame's subtree is vast and a proof saves far more than it costs; small
  // records keep the small budgets, which a proof there rarely repays.
  static constexpr long zeugen_faktor_viele = 20;

  // The witness search's courses: the sGK and sLK courses a leaf below may leave out, within the capacities.
  void zeugen_vorbereiten(Ebene& e, const std::vector<int>& kap_je_paar) {
    const auto& paare = s_.k.paare();
    zeugen_.neu(paare.size(), z(s_.k.anzahl()));
    for (int a = 0; a < 2; ++a) {
      if (e.ueber[z(a)] == 0) continue;
      for (int p : paare_der_art_[z(a)]) {
        const int kap = kap_je_paar[z(p)];
        if (kap == 0) continue;
        zeugen_.kapazitaet(p, kap);
        for (int c : paare[z(p)].kurse) {
          if (s_.entfernbar_unten(e, c)) zeugen_.dazu(s_.k.kurs(c), p, a);
        }
      }
    }
  }

  Suchstand<R>& s_;
  const std::array<std::vector<int>, 2>& paare_der_art_;
  Zeugensuche<R> zeugen_;
  long zeugen_faktor_;
  // Steps the witness search may still spend below the root: at the start room for 50 deep
  // questions whatever the number of candidates (each as dear as its budget), then what its proofs
  // saved. A record whose proofs never pay thus loses a bounded number of questions, not a second.
  long zeugen_guthaben_;
  bool wurzel_bewiesen_ = false;  // an admissible leaf worth more than the start value is known
};

}  // namespace oberstufe::auswahl_detail
