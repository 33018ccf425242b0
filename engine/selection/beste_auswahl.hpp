#pragma once
// The best selection of counted courses, shared by the overall qualification and the FHR.
//
// The search leaves out whole course groups (courses of one subject and kind) depth first, the
// lowest average first, drop before keep, and replaces the best selection only by a strictly
// greater plain point sum; which of several equal selections wins therefore depends on the exact
// tree and its order, and this code walks that tree node for node. What it saves is work that
// cannot change the result:
//  - course sets are bits over the sorted candidates, and one course count (KursZaehlung) follows
//    the current selection course by course, so the rules are asked without building lists;
//  - the group list of a node is a list of positions into the one sorted group table;
//  - the drop branch of a node is a nested frame, the keep branch is the next position of the
//    same frame, so the depth is bounded by the number of courses that can go;
//  - with Schranken::alle, subtrees that provably hold no admissible selection worth more than
//    the best so far are skipped (see `lohnt`).
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/model/kurs.hpp"
#include "engine/queries/ganzzahl.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// The size of a full selection and the limits that the bounds of the search rely on.
struct AuswahlMass {
  int kurse;        // courses of a full selection: the groups may only take the surplus above it
  int gk;           // an admissible selection holds exactly this many sGK courses ...
  int lk;           // ... and this many sLK courses (at least by the minimum rules, at most by the limits)
  int defizite_gk;  // upper limits of the deficits (0 to 4 points) per kind
  int defizite_lk;
};

// The admissibility tests of a selection over its course counts: the minimum rules and the upper limits.
template <class R>
concept AuswahlRegeln = requires(const R& r, const KursZaehlung& k) {
  { r.mindest_unzulaessig(k) } -> std::convertible_to<bool>;
  { r.maxima_unzulaessig(k) } -> std::convertible_to<bool>;
};

// Schranken::nur_schaetzung walks the tree with the group estimate alone (for measurements and as a
// second reference in the tests); Schranken::alle adds the bounds, which skip only provably barren subtrees.
enum class Schranken { nur_schaetzung, alle };

namespace auswahl_detail {

// A course group: fields in the order of the group list, its courses as positions in a shared pool.
struct Gruppe {
  double sort;
  double schnitt;
  int pkt;
  int kzahl;
  std::uint32_t kurse;  // first position of its courses in the pool
  std::uint32_t paar;   // subject and kind; pairs are numbered in (subject, kind) order
};

template <AuswahlRegeln R>
class Suche {
 public:
  Suche(const std::vector<tKurs>& kandidaten, const R& regeln, const AuswahlMass& mass, Schranken schranken)
      : k_(kandidaten), regeln_(regeln), mass_(mass), n_(static_cast<int>(kandidaten.size())) {
    std::int64_t gesamt = 0;
    for (const auto& c : k_) gesamt += c.kurs_punkte;
    // The bounds add points like whole numbers; they stay off where a sum could wrap.
    bool positiv = true;
    for (const auto& c : k_) positiv = positiv && c.kurs_punkte > 0;
    schranken_ = schranken == Schranken::alle && positiv && gesamt <= std::numeric_limits<int>::max();
  }

  std::vector<tKurs> ergebnis() {
    for (const auto& c : k_) zaehl_.hinzu(c);
    if (regeln_.mindest_unzulaessig(zaehl_)) return {};
    paare_bilden();
    gruppen_bilden();
    if (!wurzel_anlegen()) return {};
    suchen();
    std::vector<tKurs> auswahl;
    if (!gefunden_) return auswahl;
    for (int c = 0; c < n_; ++c) {
      if (enthalten(beste_, c)) auswahl.push_back(k_[static_cast<std::size_t>(c)]);
    }
    return auswahl;
  }

 private:
  // Per subject and kind: its candidates in set order, and the same by points for the bounds.
  struct Paar {
    tFach fach;
    tFachArt art;
    std::vector<int> kurse;
    std::vector<int> nach_punkten;
  };

  // One frame: a course list P with its group list; position i is the node (P, list from i on).
  struct Ebene {
    std::size_t anfang = 0;  // the group list is liste_[anfang, ende)
    std::size_t ende = 0;
    std::size_t i = 0;
    bool weggelassen = false;  // the drop branch of node i is done
    int n = 0;                 // courses of P
    int summe = 0;             // points of P (the bound of the estimate)
    std::vector<int> letzte;   // per course: last list index of a group holding it, -1 for none
    std::vector<int> kap;      // per pair: the largest group of the pair in the list from i on
    KursZaehlung fest;         // P without the courses that the groups from i on can remove
  };

  static constexpr int keines = -1;

  const std::vector<tKurs>& k_;
  const R& regeln_;
  AuswahlMass mass_;
  int n_;
  bool schranken_ = false;

  std::vector<Paar> paare_;
  std::vector<int> paar_von_;  // per course
  std::vector<std::vector<int>> paare_der_art_{2};  // sGK and sLK pairs that have groups
  std::vector<Gruppe> gruppen_;
  std::vector<int> pool_;

  KursZaehlung zaehl_;  // the counts of the current P
  std::vector<std::uint64_t> p_;
  std::vector<std::uint64_t> beste_;
  int wert_ = 0;
  bool gefunden_ = false;

  std::vector<std::uint32_t> liste_;  // the group lists of all open frames, one after the other
  std::vector<int> kap_danach_;       // parallel: the largest later group of the same pair in that list
  std::vector<Ebene> ebenen_;
  int tiefe_ = 0;
  std::vector<int> puffer_;
  std::vector<int> lauf_max_;

  static bool enthalten(const std::vector<std::uint64_t>& m, int c) {
    return (m[static_cast<std::size_t>(c) / 64] >> (static_cast<std::size_t>(c) % 64)) & 1U;
  }
  static void setzen(std::vector<std::uint64_t>& m, int c) {
    m[static_cast<std::size_t>(c) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(c) % 64);
  }
  static void loeschen(std::vector<std::uint64_t>& m, int c) {
    m[static_cast<std::size_t>(c) / 64] &= ~(std::uint64_t{1} << (static_cast<std::size_t>(c) % 64));
  }

  const tKurs& kurs(int c) const { return k_[static_cast<std::size_t>(c)]; }
  const int* kurse_von(const Gruppe& g) const { return pool_.data() + g.kurse; }
  const Gruppe& gruppe_an(std::size_t stelle) const { return gruppen_[liste_[stelle]]; }

  static int art_klasse(tFachArt a) {
    if (a == tFachArt::sGK) return 0;
    if (a == tFachArt::sLK) return 1;
    return -1;
  }

  void paare_bilden() {
    paar_von_.assign(static_cast<std::size_t>(n_), 0);
    std::vector<int> nach_paar(static_cast<std::size_t>(n_));
    for (int c = 0; c < n_; ++c) nach_paar[static_cast<std::size_t>(c)] = c;
    std::stable_sort(nach_paar.begin(), nach_paar.end(), [&](int a, int b) {
      if (kurs(a).kurs_fach != kurs(b).kurs_fach) return kurs(a).kurs_fach < kurs(b).kurs_fach;
      return kurs(a).kurs_fachart < kurs(b).kurs_fachart;
    });
    for (int c : nach_paar) {
      if (paare_.empty() || paare_.back().fach != kurs(c).kurs_fach || paare_.back().art != kurs(c).kurs_fachart) {
        paare_.push_back(Paar{kurs(c).kurs_fach, kurs(c).kurs_fachart, {}, {}});
      }
      paare_.back().kurse.push_back(c);  // ascending: the stable sort keeps set order within a pair
      paar_von_[static_cast<std::size_t>(c)] = static_cast<int>(paare_.size()) - 1;
    }
    for (auto& paar : paare_) {
      paar.nach_punkten = paar.kurse;
      std::stable_sort(paar.nach_punkten.begin(), paar.nach_punkten.end(),
                       [&](int a, int b) { return kurs(a).kurs_punkte < kurs(b).kurs_punkte; });
    }
  }

  // Every non-empty part of a pair's candidates with at most N - kurse courses whose removal keeps
  // the minimum rules met; parts are generated by size, so longer ones are never looked at.
  void gruppen_bilden() {
    const int spielraum = n_ - mass_.kurse;
    if (spielraum < 1) return;
    std::vector<int> teil;
    for (std::size_t p = 0; p < paare_.size(); ++p) {
      const auto& kurse = paare_[p].kurse;
      auto erweitern = [&](auto&& selbst, std::size_t ab, int pkt) -> void {
        for (std::size_t j = ab; j < kurse.size(); ++j) {
          const int c = kurse[j];
          zaehl_.weg(kurs(c));
          teil.push_back(c);
          const int pkt2 = plus32(pkt, kurs(c).kurs_punkte);
          if (!regeln_.mindest_unzulaessig(zaehl_)) {
            aufnehmen(teil, pkt2, static_cast<std::uint32_t>(p));
            if (static_cast<int>(teil.size()) < spielraum) selbst(selbst, j + 1, pkt2);
          } else if (!schranken_) {
            // Without the shortcut every part is judged on its own, however it came about.
            if (static_cast<int>(teil.size()) < spielraum) selbst(selbst, j + 1, pkt2);
          }
          // With the shortcut: the minimum rules ask only for "at least" (counts, sums of positive
          // points), so a larger part holding this one breaks them as well.
          teil.pop_back();
          zaehl_.hinzu(kurs(c));
        }
      };
      erweitern(erweitern, 0, 0);
    }
    std::sort(gruppen_.begin(), gruppen_.end(), [&](const Gruppe& a, const Gruppe& b) { return vor(a, b); });
  }

  void aufnehmen(const std::vector<int>& teil, int pkt, std::uint32_t paar) {
    const int n = static_cast<int>(teil.size());
    Gruppe g{};
    g.schnitt = static_cast<double>(pkt) / static_cast<double>(n);
    g.sort = g.schnitt + static_cast<double>(99 - n) / 1000000.0;
    g.pkt = pkt;
    g.kzahl = n;
    g.kurse = static_cast<std::uint32_t>(pool_.size());
    g.paar = paar;
    pool_.insert(pool_.end(), teil.begin(), teil.end());
    gruppen_.push_back(g);
  }

  // The standard order of course groups; the courses compare by position, since the candidates are a sorted set.
  bool vor(const Gruppe& a, const Gruppe& b) const {
    if (a.sort != b.sort) return a.sort < b.sort;
    if (a.schnitt != b.schnitt) return a.schnitt < b.schnitt;
    if (a.pkt != b.pkt) return a.pkt < b.pkt;
    if (a.kzahl != b.kzahl) return a.kzahl < b.kzahl;
    const int* x = kurse_von(a);
    const int* y = kurse_von(b);
    for (int j = 0; j < a.kzahl; ++j) {
      if (x[j] != y[j]) return x[j] < y[j];
    }
    return a.paar < b.paar;
  }

  // The root frame: all candidates, all groups. False when the courses outside every group
  // already break an upper limit (then no selection is admissible).
  bool wurzel_anlegen() {
    const std::size_t tiefen = static_cast<std::size_t>(std::max(1, n_ - mass_.kurse + 1));
    ebenen_.resize(tiefen);
    for (auto& e : ebenen_) {
      e.letzte.assign(static_cast<std::size_t>(n_), keines);
      e.kap.assign(paare_.size(), 0);
    }
    lauf_max_.assign(paare_.size(), 0);
    puffer_.reserve(static_cast<std::size_t>(n_));
    p_.assign((static_cast<std::size_t>(n_) + 63) / 64, 0);
    for (int c = 0; c < n_; ++c) setzen(p_, c);
    beste_.assign(p_.size(), 0);

    liste_.reserve(gruppen_.size() * 2);
    for (std::uint32_t g = 0; g < gruppen_.size(); ++g) liste_.push_back(g);
    Ebene& w = ebenen_[0];
    w.anfang = 0;
    w.ende = liste_.size();
    w.n = n_;
    w.summe = 0;
    for (const auto& c : k_) w.summe = plus32(w.summe, c.kurs_punkte);
    liste_auswerten(w);

    for (std::size_t p = 0; p < paare_.size(); ++p) {
      const int klasse = art_klasse(paare_[p].art);
      if (klasse >= 0 && w.kap[p] > 0) paare_der_art_[static_cast<std::size_t>(klasse)].push_back(static_cast<int>(p));
    }
    return !regeln_.maxima_unzulaessig(w.fest);
  }

  // Fills the per-course last positions, the pair maxima and the fixed courses of a fresh frame.
  void liste_auswerten(Ebene& e) {
    std::fill(e.letzte.begin(), e.letzte.end(), keines);
    std::fill(e.kap.begin(), e.kap.end(), 0);
    kap_danach_.resize(liste_.size());
    for (std::size_t j = e.anfang; j < e.ende; ++j) {
      const Gruppe& g = gruppe_an(j);
      const int* kurse = kurse_von(g);
      for (int m = 0; m < g.kzahl; ++m) e.letzte[static_cast<std::size_t>(kurse[m])] = static_cast<int>(j - e.anfang);
    }
    std::fill(lauf_max_.begin(), lauf_max_.end(), 0);
    for (std::size_t j = e.ende; j-- > e.anfang;) {
      const Gruppe& g = gruppe_an(j);
      kap_danach_[j] = lauf_max_[g.paar];
      lauf_max_[g.paar] = std::max(lauf_max_[g.paar], g.kzahl);
    }
    for (std::size_t p = 0; p < paare_.size(); ++p) e.kap[p] = lauf_max_[p];
    e.fest = KursZaehlung{};
    for (int c = 0; c < n_; ++c) {
      if (enthalten(p_, c) && e.letzte[static_cast<std::size_t>(c)] == keines) e.fest.hinzu(kurs(c));
    }
    e.i = 0;
    e.weggelassen = false;
  }

  void blatt(const Ebene& e) {
    if (e.summe > wert_ && !regeln_.maxima_unzulaessig(zaehl_)) {
      beste_ = p_;
      wert_ = e.summe;
      gefunden_ = true;
    }
  }

  void suchen() {
    tiefe_ = 0;
    while (tiefe_ >= 0) {
      Ebene& e = ebenen_[static_cast<std::size_t>(tiefe_)];
      const std::size_t stelle = e.anfang + e.i;
      if (!e.weggelassen) {
        // Arrived at node i: the group list from i on.
        if (schranken_ && !lohnt(e.letzte, e.kap, static_cast<int>(e.i), keines,
                                 std::numeric_limits<int>::max(), e.summe)) {
          zurueck();
          continue;
        }
        if (stelle == e.ende) {
          blatt(e);
          zurueck();
          continue;
        }
        const Gruppe& g = gruppe_an(stelle);
        const double r = std::floor(static_cast<double>(e.n - mass_.kurse) * g.schnitt + 0.5);
        if (!(static_cast<double>(e.summe) - r > static_cast<double>(wert_))) {
          blatt(e);
          zurueck();
          continue;
        }
        e.weggelassen = true;
        weglassen(e, g);
        continue;
      }
      // The drop branch of node i is done: keep its group.
      e.weggelassen = false;
      const Gruppe& g = gruppe_an(stelle);
      const int* kurse = kurse_von(g);
      for (int m = 0; m < g.kzahl; ++m) {
        if (e.letzte[static_cast<std::size_t>(kurse[m])] == static_cast<int>(e.i)) e.fest.hinzu(kurs(kurse[m]));
      }
      e.kap[g.paar] = kap_danach_[stelle];
      if (regeln_.maxima_unzulaessig(e.fest)) {
        zurueck();
        continue;
      }
      ++e.i;
    }
  }

  // Leaves the group out and opens the frame of P without it, with the groups of the rest of the
  // list that stay available; nothing is opened when the bounds show that nothing below can win.
  void weglassen(Ebene& e, const Gruppe& g) {
    const int* kurse = kurse_von(g);
    for (int m = 0; m < g.kzahl; ++m) {
      loeschen(p_, kurse[m]);
      zaehl_.weg(kurs(kurse[m]));
    }
    const int n2 = e.n - g.kzahl;
    const int summe2 = plus32(e.summe, -g.pkt);
    const int spielraum = n2 - mass_.kurse;
    if (schranken_ && !lohnt(e.letzte, e.kap, static_cast<int>(e.i) + 1, static_cast<int>(g.paar), spielraum,
                             summe2)) {
      einsetzen(g);
      return;
    }
    Ebene& kind = ebenen_[static_cast<std::size_t>(tiefe_) + 1];
    kind.anfang = liste_.size();
    kind.n = n2;
    kind.summe = summe2;
    if (spielraum >= 1) {
      const std::size_t bis = e.ende;
      for (std::size_t j = e.anfang + e.i + 1; j < bis; ++j) {
        const std::uint32_t h = liste_[j];
        if (bleibt(gruppen_[h], g, spielraum)) liste_.push_back(h);
      }
    }
    kind.ende = liste_.size();
    liste_auswerten(kind);
    ++tiefe_;
  }

  // Whether a group of the rest stays available once `weg` is out: small enough for the new
  // surplus, of another subject or kind, removable, and leaving the minimum rules met.
  bool bleibt(const Gruppe& h, const Gruppe& weg, int spielraum) {
    if (h.kzahl > spielraum) return false;
    if (h.paar == weg.paar) return false;
    const int* kurse = kurse_von(h);
    if (!entfernbar(kurse, h.kzahl)) return false;
    for (int m = 0; m < h.kzahl; ++m) {
      if (enthalten(p_, kurse[m])) zaehl_.weg(kurs(kurse[m]));
    }
    const bool frei = !regeln_.mindest_unzulaessig(zaehl_);
    for (int m = 0; m < h.kzahl; ++m) {
      if (enthalten(p_, kurse[m])) zaehl_.hinzu(kurs(kurse[m]));
    }
    return frei;
  }

  // Removing a sorted list from P fails when one of its courses is missing while P still holds a
  // later one. (Groups of the list lie in P, so this always succeeds here.)
  bool entfernbar(const int* kurse, int anzahl) const {
    for (int m = 0; m < anzahl; ++m) {
      if (!enthalten(p_, kurse[m])) {
        for (int c = kurse[m] + 1; c < n_; ++c) {
          if (enthalten(p_, c)) return false;
        }
        return true;
      }
    }
    return true;
  }

  void einsetzen(const Gruppe& g) {
    const int* kurse = kurse_von(g);
    for (int m = 0; m < g.kzahl; ++m) {
      setzen(p_, kurse[m]);
      zaehl_.hinzu(kurs(kurse[m]));
    }
  }

  // Closes the top frame; the group its parent left out goes back into P.
  void zurueck() {
    if (tiefe_ > 0) {
      const Ebene& e = ebenen_[static_cast<std::size_t>(tiefe_)];
      liste_.resize(e.anfang);
      const Ebene& eltern = ebenen_[static_cast<std::size_t>(tiefe_) - 1];
      einsetzen(gruppe_an(eltern.anfang + eltern.i));
    }
    --tiefe_;
  }

  // Whether the subtree of a node can hold an admissible selection worth more than the best so far.
  // The node: the current P (counts in zaehl_, points `summe`), the courses that its groups can still
  // remove (those with letzte >= schwelle, outside pair `ohne`), at most min(kap, grenze) per pair.
  //
  // Every leaf below is P without a set X of such courses, and X holds at most one group per pair
  // (a dropped group takes every other group of its pair out of the lists below), so at most the
  // pair's largest remaining group. At a leaf the minimum rules hold by construction and an
  // admissible leaf meets the upper limits, so X holds exactly e = count - quota courses of each of
  // sGK and sLK, and at least (deficits - limit) deficits of that kind. All points are positive, so
  // X costs at least the e cheapest removable courses of the kind, taking from each pair no more than
  // its largest group; other kinds are never forced out and only lower a leaf. Hence no admissible
  // leaf below is worth more than summe - those costs, and none exists when the removable courses
  // cannot supply e, or the deficits, of a kind. The estimate's own leaf (X empty) is covered: it is
  // admissible only when e = 0 for both kinds. A subtree is skipped only when that figure is at
  // most the best so far, which no leaf below could then strictly exceed.
  bool lohnt(const std::vector<int>& letzte, const std::vector<int>& kap, int schwelle, int ohne, int grenze,
             int summe) {
    std::int64_t kosten = 0;
    for (int klasse = 0; klasse < 2; ++klasse) {
      const tFachArt art = klasse == 0 ? tFachArt::sGK : tFachArt::sLK;
      const int e = std::max(0, zaehl_.fachart(art) - (klasse == 0 ? mass_.gk : mass_.lk));
      const int d = zaehl_.defizite(art) - (klasse == 0 ? mass_.defizite_gk : mass_.defizite_lk);
      if (d > e) return false;
      if (e == 0) continue;
      puffer_.clear();
      int defizite = 0;
      for (int p : paare_der_art_[static_cast<std::size_t>(klasse)]) {
        if (p == ohne) continue;
        const int k = std::min(kap[static_cast<std::size_t>(p)], grenze);
        if (k <= 0) continue;
        int genommen = 0;
        int pdef = 0;
        for (int c : paare_[static_cast<std::size_t>(p)].nach_punkten) {
          if (letzte[static_cast<std::size_t>(c)] < schwelle) continue;
          const int pkt = kurs(c).kurs_punkte;
          if (genommen < k) {
            puffer_.push_back(pkt);
            ++genommen;
          }
          if (pkt <= 4) ++pdef;
        }
        defizite += std::min(k, pdef);
      }
      if (static_cast<int>(puffer_.size()) < e || defizite < d) return false;
      std::nth_element(puffer_.begin(), puffer_.begin() + (e - 1), puffer_.end());
      for (int j = 0; j < e; ++j) kosten += puffer_[static_cast<std::size_t>(j)];
    }
    return static_cast<std::int64_t>(summe) - kosten > wert_;
  }
};

}  // namespace auswahl_detail

// The best admissible selection from the candidates (a course set), or the empty list when there is none:
// candidates that break a minimum rule, courses outside every group that break an upper limit, or a
// search that finds no admissible selection worth more than 0.
template <AuswahlRegeln R>
std::vector<tKurs> beste_auswahl(const std::vector<tKurs>& kandidaten, const R& regeln, const AuswahlMass& mass,
                                 Schranken schranken = Schranken::alle) {
  return auswahl_detail::Suche<R>(kandidaten, regeln, mass, schranken).ergebnis();
}

}  // namespace oberstufe
