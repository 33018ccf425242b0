#pragma once
// The walk over every course group, in the group order, for candidates where the shortcuts of the
// other walk are not shown to hold (see `beste_auswahl`). It forms no group before the walk reaches it:
// a frame's list is the merge, in the group order, of its classes' groups after the group that
// opened it, each class found one group at a time (klassenfolge.hpp). So it needs memory by the
// candidates, not by the number of groups; its time grows with the number of groups.
//
// Its tree is that of the plain walk over every group; of the courses that the remaining groups
// cannot remove it counts only those of pairs without remaining groups that can be left out (every
// course of such a pair, left out alone, already breaks a minimum rule, or the pair's groups are used
// up). These are part of all the courses the remaining groups cannot remove, so where their
// upper-limit test ends a frame the test over all of them ends it too, at that node or before; below a
// node where only the test over all of them ends the frame, no leaf is admissible, so walking on there
// accepts nothing and ends with the same result.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/gruppe.hpp"
#include "engine/selection/kandidaten.hpp"
#include "engine/selection/klassenfolge.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R, class Summen>
class Vollsuche {
 public:
  Vollsuche(const Kandidaten& k, const R& regeln, const AuswahlMass& mass) : k_(k), regeln_(regeln), mass_(mass) {}

  std::vector<tKurs> ergebnis() {
    for (const auto& c : k_.kurse()) zaehl_.hinzu(c);
    if (regeln_.mindest_unzulaessig(zaehl_)) return {};
    drin_.assign(z(k_.anzahl()), 1);
    weg_.assign(k_.paare().size(), 0);
    for (const auto& paar : k_.paare()) folgen_.push_back(std::make_unique<Klassenfolge<Summen>>(k_, paar));
    std::int64_t summe = 0;
    for (const auto& c : k_.kurse()) summe += c.kurs_punkte;
    ebene(nullptr, nullptr, k_.anzahl(), summe);
    std::vector<tKurs> auswahl;
    for (int c = 0; c < k_.anzahl(); ++c) {
      if (beste_.size() > 0 && beste_[z(c)]) auswahl.push_back(k_.kurs(c));
    }
    return auswahl;
  }

 private:
  // The next group of one class in a frame's list.
  struct Kopf {
    Gruppe gruppe;
    std::vector<int> teil;   // places in the pair
    std::vector<int> kurse;  // candidate numbers
  };

  bool vor_kopf(const Kopf& a, const Kopf& b) const { return vor(a.gruppe, a.kurse.data(), b.gruppe, b.kurse.data()); }

  Kopf kopf(std::uint32_t paar, std::vector<int> teil) const {
    const auto& folge = *folgen_[paar];
    Kopf h;
    h.teil = std::move(teil);
    std::int64_t pkt = 0;
    int defizite = 0;
    for (int i : h.teil) {
      const int c = folge.kurs(i);
      h.kurse.push_back(c);
      pkt += k_.kurs(c).kurs_punkte;
      defizite += ist_defizit(k_.kurs(c)) ? 1 : 0;
    }
    h.gruppe = gruppe_mit(pkt, static_cast<int>(h.teil.size()));
    h.gruppe.defizite = defizite;
    h.gruppe.paar = paar;
    return h;
  }

  bool frei(const Kopf& h) {
    for (int c : h.kurse) zaehl_.weg(k_.kurs(c));
    const bool ok = !regeln_.mindest_unzulaessig(zaehl_);
    for (int c : h.kurse) zaehl_.hinzu(k_.kurs(c));
    return ok;
  }

  void blatt(std::int64_t summe) {
    if (summe > wert_ && !regeln_.maxima_unzulaessig(zaehl_)) {
      beste_ = drin_;
      wert_ = summe;
    }
  }

  // Whether no group of the pair can be left out of P: each of its courses alone breaks a minimum rule.
  bool ganz_fest(const Paar& paar) {
    for (int c : paar.kurse) {
      zaehl_.weg(k_.kurs(c));
      const bool gesperrt = regeln_.mindest_unzulaessig(zaehl_);
      zaehl_.hinzu(k_.kurs(c));
      if (!gesperrt) return false;
    }
    return true;
  }

  void festhalten(KursZaehlung& fest, std::size_t paar) const {
    for (int c : k_.paare()[paar].kurse) {
      if (drin_[z(c)]) fest.hinzu(k_.kurs(c));
    }
  }

  // The frame of the current P (n courses, their points `summe`), its list the groups after `start`.
  void ebene(const Gruppe* start, const int* start_kurse, int n, std::int64_t summe) {
    const int spielraum = n - mass_.kurse;
    std::vector<Kopf> koepfe;  // a heap, the first group in the order on top
    std::vector<int> offen(k_.paare().size(), 0);  // per pair: its classes with groups still to come
    KursZaehlung fest;
    const auto spaeter = [&](const Kopf& a, const Kopf& b) { return vor_kopf(b, a); };
    for (std::size_t q = 0; q < k_.paare().size(); ++q) {
      if (!weg_[q] && !ganz_fest(k_.paare()[q])) {
        for (int j = 1; j <= std::min(k_.paare()[q].groessen, spielraum); ++j) {
          std::vector<int> teil;
          if (!folgen_[q]->erste_nach(j, start, start_kurse, teil)) continue;
          koepfe.push_back(kopf(static_cast<std::uint32_t>(q), teil));
          ++offen[q];
        }
      }
      if (offen[q] == 0) festhalten(fest, q);
    }
    if (regeln_.maxima_unzulaessig(fest)) return;  // no leaf of this frame is admissible
    std::make_heap(koepfe.begin(), koepfe.end(), spaeter);
    while (!koepfe.empty()) {
      std::pop_heap(koepfe.begin(), koepfe.end(), spaeter);
      Kopf g = std::move(koepfe.back());
      koepfe.pop_back();
      std::vector<int> folgend;
      if (folgen_[g.gruppe.paar]->naechste(g.teil, 0, folgend)) {
        koepfe.push_back(kopf(g.gruppe.paar, std::move(folgend)));
        std::push_heap(koepfe.begin(), koepfe.end(), spaeter);
      } else if (--offen[g.gruppe.paar] == 0) {
        festhalten(fest, g.gruppe.paar);
      }
      if (!frei(g)) continue;  // not in this frame's list
      const double r = std::floor(static_cast<double>(n - mass_.kurse) * g.gruppe.schnitt + 0.5);
      if (!(static_cast<double>(summe) - r > static_cast<double>(wert_))) {
        blatt(summe);
        return;
      }
      for (int c : g.kurse) {
        zaehl_.weg(k_.kurs(c));
        drin_[z(c)] = 0;
      }
      weg_[g.gruppe.paar] = 1;
      ebene(&g.gruppe, g.kurse.data(), n - g.gruppe.kzahl, summe - g.gruppe.pkt);
      weg_[g.gruppe.paar] = 0;
      for (int c : g.kurse) {
        zaehl_.hinzu(k_.kurs(c));
        drin_[z(c)] = 1;
      }
      // Keep g: every leaf below keeps the courses counted in `fest`.
      if (regeln_.maxima_unzulaessig(fest)) return;
    }
    blatt(summe);
  }

  const Kandidaten& k_;
  const R& regeln_;
  AuswahlMass mass_;
  KursZaehlung zaehl_;
  std::vector<char> drin_;   // per candidate: in the current P
  std::vector<char> beste_;  // the best selection so far
  std::int64_t wert_ = 0;
  std::vector<std::uint8_t> weg_;  // per pair: a group of it is left out on the current path
  std::vector<std::unique_ptr<Klassenfolge<Summen>>> folgen_;
};

}  // namespace oberstufe::auswahl_detail
