#pragma once
// The "one subject of a set" rules of the least counts, in blocks: rules that share a subject form
// one block, whose choices of subjects are made together, while blocks are chosen apart. Both the
// count test of the rules (umfangschranke.hpp) and the table of the rules (regelschranke.hpp) go
// block by block.
#include <algorithm>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/kandidaten.hpp"

namespace oberstufe::auswahl_detail {

class Regelbloecke {
 public:
  Regelbloecke(const FachMindestzahlen& mindest, const std::vector<Paar>& paare) {
    fach_paare.assign(KursZaehlung::faecher, {});
    for (std::size_t p = 0; p < paare.size(); ++p) fach_paare[ordinal(paare[p].fach)].push_back(static_cast<int>(p));
    nummerieren(mindest.eine_von, verbinden(mindest.eine_von));
  }

  std::vector<std::vector<int>> bloecke;        // the entries of eine_von, in blocks that share subjects
  std::vector<int> fach_block;                  // per subject: its block, or keines
  std::vector<std::vector<int>> fach_paare;     // per subject: its pairs
  std::vector<std::vector<int>> block_faecher;  // per block: its subjects that have candidates

 private:
  using Regeln = std::vector<FachMindestzahlen::EineVon>;

  // Per rule, its block, and per subject, the block of its rules, both by numbers yet to be made consecutive.
  std::vector<int> verbinden(const Regeln& regeln) {
    fach_block.assign(KursZaehlung::faecher, keines);
    std::vector<int> block_von(regeln.size(), keines);
    for (std::size_t r = 0; r < regeln.size(); ++r) {
      int b = keines;
      for (const auto f : regeln[r].faecher) {
        const int fb = fach_block[ordinal(f)];
        if (fb == keines || fb == b) continue;
        if (b == keines) {
          b = fb;
          continue;
        }
        // Two blocks meet: the later one joins the earlier.
        for (auto& x : fach_block) x = x == std::max(b, fb) ? std::min(b, fb) : x;
        for (auto& x : block_von) x = x == std::max(b, fb) ? std::min(b, fb) : x;
        b = std::min(b, fb);
      }
      if (b == keines) b = static_cast<int>(r) + 1000;  // a fresh block, renumbered below
      block_von[r] = b;
      for (const auto f : regeln[r].faecher) fach_block[ordinal(f)] = b;
    }
    return block_von;
  }

  // The blocks numbered in the order of their first rule.
  void nummerieren(const Regeln& regeln, const std::vector<int>& block_von) {
    std::vector<int> nummern;
    for (int b : block_von) {
      if (std::find(nummern.begin(), nummern.end(), b) == nummern.end()) nummern.push_back(b);
    }
    bloecke.assign(nummern.size(), {});
    for (std::size_t r = 0; r < regeln.size(); ++r) {
      const auto it = std::find(nummern.begin(), nummern.end(), block_von[r]);
      bloecke[z(static_cast<int>(it - nummern.begin()))].push_back(static_cast<int>(r));
    }
    block_faecher.assign(bloecke.size(), {});
    for (std::size_t f = 0; f < fach_block.size(); ++f) {
      int& x = fach_block[f];
      if (x == keines) continue;
      x = static_cast<int>(std::find(nummern.begin(), nummern.end(), x) - nummern.begin());
      // Subjects without candidates add nothing to any choice.
      if (!fach_paare[f].empty()) block_faecher[z(x)].push_back(static_cast<int>(f));
    }
  }
};

}  // namespace oberstufe::auswahl_detail
