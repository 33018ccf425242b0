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
#include "engine/selection/wechsel.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R, class Summen>
class Vollsuche final : public Weg {
 public:
  Vollsuche(const Kandidaten& k, const R& regeln, const AuswahlMass& mass) : k_(k), regeln_(regeln), mass_(mass) {}

  Ausgang weiter(Frist& frist) override {
    if (!begonnen_) {
      begonnen_ = true;
      for (const auto& c : k_.kurse()) zaehl_.hinzu(c);
      if (regeln_.mindest_unzulaessig(zaehl_)) return Ausgang::fertig;
      drin_.assign(z(k_.anzahl()), 1);
      weg_.assign(k_.paare().size(), 0);
      for (const auto& paar : k_.paare()) folgen_.push_back(std::make_unique<Klassenfolge<Summen>>(k_, paar));
      std::int64_t summe = 0;
      for (const auto& c : k_.kurse()) summe += c.kurs_punkte;
      // At most one group per pair goes along a path: no frame moves while a pointer into it is held.
      rahmen_.reserve(k_.paare().size() + 1);
      oeffnen(nullptr, nullptr, k_.anzahl(), summe);
    }
    while (!rahmen_.empty()) {
      if (frist.vorbei()) return Ausgang::unterbrochen;
      schritt();
    }
    return Ausgang::fertig;
  }

  std::vector<tKurs> auswahl() const override {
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

  // A frame: the current P (n courses, their points `summe`) and what is left of its list.
  struct Rahmen {
    std::vector<Kopf> koepfe;  // a heap, the first group in the order on top
    std::vector<int> offen;    // per pair: its classes with groups still to come
    KursZaehlung fest;         // the courses of P that no group left in the list can remove
    int n = 0;
    std::int64_t summe = 0;
    Kopf weg;                  // the group whose drop branch is open below
    bool kind_offen = false;
  };

  bool vor_kopf(const Kopf& a, const Kopf& b) const { return vor(a.gruppe, a.kurse.data(), b.gruppe, b.kurse.data()); }
  auto spaeter() const {
    return [this](const Kopf& a, const Kopf& b) { return vor_kopf(b, a); };
  }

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

  // Opens the frame of the current P (n courses, their points `summe`), its list the groups after
  // `start`; none when no leaf of it is admissible.
  void oeffnen(const Gruppe* start, const int* start_kurse, int n, std::int64_t summe) {
    const int spielraum = n - mass_.kurse;
    Rahmen r;
    r.n = n;
    r.summe = summe;
    r.offen.assign(k_.paare().size(), 0);
    for (std::size_t q = 0; q < k_.paare().size(); ++q) {
      if (!weg_[q] && !ganz_fest(k_.paare()[q])) {
        for (int j = 1; j <= std::min(k_.paare()[q].groessen, spielraum); ++j) {
          std::vector<int> teil;
          if (!folgen_[q]->erste_nach(j, start, start_kurse, teil)) continue;
          r.koepfe.push_back(kopf(static_cast<std::uint32_t>(q), teil));
          ++r.offen[q];
        }
      }
      if (r.offen[q] == 0) festhalten(r.fest, q);
    }
    if (regeln_.maxima_unzulaessig(r.fest)) return;
    std::make_heap(r.koepfe.begin(), r.koepfe.end(), spaeter());
    rahmen_.push_back(std::move(r));
  }

  // Puts back the group whose drop branch was open below the frame.
  void zuruecklegen(Rahmen& r) {
    weg_[r.weg.gruppe.paar] = 0;
    for (int c : r.weg.kurse) {
      zaehl_.hinzu(k_.kurs(c));
      drin_[z(c)] = 1;
    }
    r.kind_offen = false;
  }

  // One node of the top frame: its next group is left out (a frame below opens) or passed over.
  void schritt() {
    Rahmen& r = rahmen_.back();
    if (r.kind_offen) {
      zuruecklegen(r);
      // Keep the group: every leaf below keeps the courses counted in `fest`.
      if (regeln_.maxima_unzulaessig(r.fest)) {
        rahmen_.pop_back();
        return;
      }
    }
    if (r.koepfe.empty()) {
      blatt(r.summe);
      rahmen_.pop_back();
      return;
    }
    std::pop_heap(r.koepfe.begin(), r.koepfe.end(), spaeter());
    Kopf g = std::move(r.koepfe.back());
    r.koepfe.pop_back();
    std::vector<int> folgend;
    if (folgen_[g.gruppe.paar]->naechste(g.teil, 0, folgend)) {
      r.koepfe.push_back(kopf(g.gruppe.paar, std::move(folgend)));
      std::push_heap(r.koepfe.begin(), r.koepfe.end(), spaeter());
    } else if (--r.offen[g.gruppe.paar] == 0) {
      festhalten(r.fest, g.gruppe.paar);
    }
    if (!frei(g)) return;  // not in this frame's list
    const double est = std::floor(static_cast<double>(r.n - mass_.kurse) * g.gruppe.schnitt + 0.5);
    if (!(static_cast<double>(r.summe) - est > static_cast<double>(wert_))) {
      blatt(r.summe);
      rahmen_.pop_back();
      return;
    }
    for (int c : g.kurse) {
      zaehl_.weg(k_.kurs(c));
      drin_[z(c)] = 0;
    }
    weg_[g.gruppe.paar] = 1;
    r.weg = std::move(g);
    r.kind_offen = true;
    oeffnen(&r.weg.gruppe, r.weg.kurse.data(), r.n - r.weg.gruppe.kzahl, r.summe - r.weg.gruppe.pkt);
  }

  const Kandidaten& k_;
  const R& regeln_;
  AuswahlMass mass_;
  bool begonnen_ = false;
  KursZaehlung zaehl_;
  std::vector<char> drin_;   // per candidate: in the current P
  std::vector<char> beste_;  // the best selection so far
  std::int64_t wert_ = 0;
  std::vector<std::uint8_t> weg_;  // per pair: a group of it is left out on the current path
  std::vector<std::unique_ptr<Klassenfolge<Summen>>> folgen_;
  std::vector<Rahmen> rahmen_;
};

}  // namespace oberstufe::auswahl_detail
