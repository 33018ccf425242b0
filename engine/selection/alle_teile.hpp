#pragma once
// Forming the groups of the plain walk: every part of each pair's candidates, of at most the
// largest size a group may have, whose removal from the candidates keeps the minimum rules met.
// The minimum rules ask only for "at least" (counts, sums of positive points), so a part that
// holds a barred one is barred as well and is never looked at. A pair of m candidates has up to
// 2^m parts; the forming stops between parts when its time is up, and gives up at a budget of
// groups and of their courses, beyond which the plain walk's lists would not fit in memory either.
#include <cstdint>
#include <vector>

#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/gruppentafel.hpp"
#include "engine/selection/kandidaten.hpp"
#include "engine/selection/wechsel.hpp"

namespace oberstufe::auswahl_detail {

class AlleTeile {
 public:
  // Groups and their courses in all: together at most about 14 MB.
  static constexpr std::uint32_t hoechstens_gruppen = 1U << 17;
  static constexpr std::size_t hoechstens_kurse = std::size_t{1} << 20;

  // Forms the parts pair by pair, depth first, a part right before its extensions; `zaehl` counts
  // the candidates and is the same again once all parts are formed.
  template <AuswahlRegeln R>
  Ausgang weiter(Frist& frist, const Kandidaten& k, const R& regeln, KursZaehlung& zaehl, Gruppentafel& tafel) {
    const auto& paare = k.paare();
    while (paar_ < paare.size()) {
      if (frist.vorbei()) return Ausgang::unterbrochen;
      const Paar& paar = paare[paar_];
      const int m = static_cast<int>(paar.kurse.size());
      if (naechste_ < m && paar.groessen > 0) {
        // Takes the next candidate into the part.
        const int j = naechste_;
        stellen_.push_back(j);
        zaehl.weg(k.kurs(paar.kurse[z(j)]));
        const bool frei = !regeln.mindest_unzulaessig(zaehl);
        if (frei) {
          teil_.clear();
          for (int i : stellen_) teil_.push_back(paar.kurse[z(i)]);
          tafel.aufnehmen(teil_, static_cast<std::uint32_t>(paar_));
          if (tafel.groesse() > hoechstens_gruppen || tafel.kurse_gesamt() > hoechstens_kurse) {
            return Ausgang::aufgegeben;
          }
        }
        naechste_ = j + 1;
        if (frei && static_cast<int>(stellen_.size()) < paar.groessen) continue;  // its extensions next
        stellen_.pop_back();
        zaehl.hinzu(k.kurs(paar.kurse[z(j)]));
        continue;
      }
      if (stellen_.empty()) {
        ++paar_;
        naechste_ = 0;
        continue;
      }
      // Every extension of the part is done: the next part of its length.
      const int j = stellen_.back();
      stellen_.pop_back();
      zaehl.hinzu(k.kurs(paar.kurse[z(j)]));
      naechste_ = j + 1;
    }
    return Ausgang::fertig;
  }

 private:
  std::size_t paar_ = 0;
  std::vector<int> stellen_;  // the part being extended, as places in its pair
  int naechste_ = 0;          // the next place to try at its end
  std::vector<int> teil_;
};

}  // namespace oberstufe::auswahl_detail
