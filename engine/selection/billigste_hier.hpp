#pragma once
// The cheapest group of a pair and size that a leaf below the node can leave out (`billigste` of
// the walk's state), which the bounds ask many times at one node: while the walk stays at a node,
// nothing that answer rests on changes, so it is kept per class until the walk moves on.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/selection/kostentafel.hpp"
#include "engine/selection/suchstand.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R>
class BilligsteHier {
 public:
  explicit BilligsteHier(Suchstand<R>& s) : s_(s), hier_(s.k.klassen()) {}

  // The cheapest group of the pair and size from `stelle` on; kept only when `stelle` is the node itself.
  std::int64_t operator()(Ebene& e, std::uint32_t paar, int groesse, std::size_t stelle) {
    if (stelle != e.anfang + e.i) return s_.billigste(e, paar, groesse, stelle, unendlich);
    if (nummer_ != e.nummer || i_ != e.i) {
      ++stand_;
      nummer_ = e.nummer;
      i_ = e.i;
    }
    auto& eintrag = hier_[s_.k.klasse(paar, groesse)];
    if (eintrag.stand != stand_) eintrag = {stand_, s_.billigste(e, paar, groesse, stelle, unendlich)};
    return eintrag.pkt;
  }

 private:
  struct Hier {
    std::uint64_t stand = 0;
    std::int64_t pkt = 0;
  };

  Suchstand<R>& s_;
  std::vector<Hier> hier_;  // per class: the answer, valid at stand stand_
  std::uint64_t stand_ = 0;
  std::uint64_t nummer_ = 0;  // the node the stand belongs to
  std::size_t i_ = 0;
};

}  // namespace oberstufe::auswahl_detail
