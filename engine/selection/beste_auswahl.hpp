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
//    the best so far are skipped (`knoten_lohnt`, `kind_lohnt`, `erreichbar`), and whether a group
//    of a list may still be left out is asked only when the search or a bound needs to know.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/model/kurs.hpp"
#include "engine/queries/ganzzahl.hpp"
#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"
#include "engine/selection/zeugensuche.hpp"

namespace oberstufe {

namespace auswahl_detail {

inline constexpr std::uint32_t kein = std::numeric_limits<std::uint32_t>::max();
inline constexpr std::int64_t unendlich = std::numeric_limits<std::int64_t>::max() / 4;

// A course group: the fields that order the group list, its courses as positions in a shared pool.
struct Gruppe {
  double sort;
  double schnitt;
  int pkt;
  int kzahl;
  int defizite;
  std::uint32_t kurse;  // first position of its courses in the pool
  std::uint32_t paar;   // subject and kind; pairs are numbered in (subject, kind) order
};

// What is known about a group of a list: whether it can be left out of that list's course set.
enum Status : std::uint8_t { offen, frei, gesperrt };

template <AuswahlRegeln R>
class Suche {
 public:
  Suche(const std::vector<tKurs>& kandidaten, const R& regeln, const AuswahlMass& mass, Schranken schranken)
      : k_(kandidaten), regeln_(regeln), mass_(mass), n_(static_cast<int>(kandidaten.size())) {
    std::int64_t gesamt = 0;
    bool positiv = true;
    for (const auto& c : k_) {
      gesamt += c.kurs_punkte;
      positiv = positiv && c.kurs_punkte > 0;
    }
    // The bounds add points like whole numbers and rely on positive points; they stay off otherwise.
    schranken_ = schranken == Schranken::alle && positiv && gesamt <= std::numeric_limits<int>::max();
    spielraum_ = std::max(0, n_ - mass_.kurse);
    if constexpr (requires(const R& r) { r.mindestzahlen(); }) {
      mindest_ = regeln_.mindestzahlen();
      mit_mindestzahlen_ = true;
    }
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
      if (enthalten(beste_, c)) auswahl.push_back(kurs(c));
    }
    return auswahl;
  }

 private:
  static constexpr int keines = -1;
  // Steps of the witness search per frame: more near the root, where a proof saves more.
  static constexpr long zeugen_wurzel = 100000;
  static constexpr long zeugen_flach = 10000;  // frames down to depth 4
  static constexpr long zeugen_tief = 1000;

  // Per subject and kind: its candidates in set order.
  struct Paar {
    tFach fach;
    tFachArt art;
    int art_nr;  // 0 for sGK, 1 for sLK, -1 for the kinds without a limit
    std::vector<int> kurse;
  };

  // The cheapest removal of m courses of one kind, cached while the groups it rests on stay.
  struct Kosten {
    int anker = keines;  // the pair left out of `ohne_anker`
    bool anker_gueltig = false;
    std::vector<std::int64_t> ohne_anker;
    bool voll_gueltig = false;
    std::int64_t voll = 0;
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
    std::vector<std::uint32_t> kopf;  // per pair and size: first position from i on not known to be barred
    std::vector<int> maxdef;          // per pair: most deficits in one group of the list from i on
    KursZaehlung fest;                // P without the courses that the groups from i on can remove
    std::array<int, 2> ueber{};       // sGK and sLK courses of P above the selection's number
    std::array<int, 2> defizit_ueber{};  // deficits of P above the limit, per kind
    std::array<Kosten, 2> kosten;
    bool frisch = false;  // no node of the frame has been looked at yet
    bool schwellen_da = false;
    std::vector<std::int64_t> schwelle;  // per pair and size: a group this dear opens no drop branch
  };

  const std::vector<tKurs>& k_;
  const R& regeln_;
  AuswahlMass mass_;
  int n_;
  bool schranken_ = false;
  int spielraum_ = 0;  // the largest group

  std::vector<Paar> paare_;
  std::vector<int> paar_von_;               // per course
  std::vector<int> groesste_;               // per pair: its largest group
  std::array<std::vector<int>, 2> paare_der_art_;  // sGK and sLK pairs that have groups
  std::vector<Gruppe> gruppen_;
  std::vector<int> pool_;

  KursZaehlung zaehl_;  // the counts of the current P
  std::vector<std::uint64_t> p_;
  std::vector<std::uint64_t> beste_;
  int wert_ = 0;
  bool gefunden_ = false;

  // The group lists of all open frames, one after the other, with what each position knows.
  std::vector<std::uint32_t> liste_;
  std::vector<std::uint8_t> status_;
  std::vector<std::uint32_t> naechste_;  // the next position of the same pair and size in that list
  std::vector<int> maxdef_danach_;       // the most deficits of a later group of the same pair in that list
  std::vector<Ebene> ebenen_;
  int tiefe_ = 0;
  std::vector<std::uint32_t> lauf_kopf_;
  std::vector<int> lauf_def_;
  std::vector<int> offen_;  // per pair: its courses in P not yet met in the backward pass
  std::vector<std::int64_t> dp_;
  std::vector<std::int64_t> dp2_;

  // The minimum rules as least counts per subject, where the rules tell them (for `umfang_reicht`).
  bool mit_mindestzahlen_ = false;
  FachMindestzahlen mindest_;
  std::vector<std::vector<int>> bloecke_;  // the entries of mindest_.eine_von, in blocks that share subjects
  std::vector<int> fach_block_;            // per subject: its block, or keines
  std::vector<std::vector<int>> fach_paare_;  // per subject: its pairs
  std::vector<std::vector<int>> block_faecher_;  // per block: its subjects that have candidates
  std::vector<int> frei_;  // per pair: its removable courses, then its removable deficits, as X may hold them
  std::vector<int> kap_;                   // per pair: most courses one removable group of it holds
  std::vector<int> wahl_;                  // per entry of eine_von: the subject chosen to meet it
  std::array<std::int64_t, 4> block_best_{};

  Zeugensuche<R> zeugen_;
  long zeugen_guthaben_ = 50000;  // steps the witness search may still spend below the root

  static bool enthalten(const std::vector<std::uint64_t>& m, int c) {
    return (m[static_cast<std::size_t>(c) / 64] >> (static_cast<std::size_t>(c) % 64)) & 1U;
  }
  static void setzen(std::vector<std::uint64_t>& m, int c) {
    m[static_cast<std::size_t>(c) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(c) % 64);
  }
  static void loeschen(std::vector<std::uint64_t>& m, int c) {
    m[static_cast<std::size_t>(c) / 64] &= ~(std::uint64_t{1} << (static_cast<std::size_t>(c) % 64));
  }
  static std::size_t z(int x) { return static_cast<std::size_t>(x); }

  const tKurs& kurs(int c) const { return k_[z(c)]; }
  const int* kurse_von(const Gruppe& g) const { return pool_.data() + g.kurse; }
  const Gruppe& gruppe_an(std::size_t stelle) const { return gruppen_[liste_[stelle]]; }
  std::size_t klasse(std::uint32_t paar, int groesse) const {
    return static_cast<std::size_t>(paar) * z(spielraum_ + 1) + z(groesse);
  }
  int quote(int art_nr) const { return art_nr == 0 ? mass_.gk : mass_.lk; }
  int defizit_grenze(int art_nr) const { return art_nr == 0 ? mass_.defizite_gk : mass_.defizite_lk; }
  static bool defizit(const tKurs& c) { return 0 <= c.kurs_punkte && c.kurs_punkte <= 4; }

  void paare_bilden() {
    paar_von_.assign(z(n_), 0);
    std::vector<int> nach_paar(z(n_));
    for (int c = 0; c < n_; ++c) nach_paar[z(c)] = c;
    std::stable_sort(nach_paar.begin(), nach_paar.end(), [&](int a, int b) {
      if (kurs(a).kurs_fach != kurs(b).kurs_fach) return kurs(a).kurs_fach < kurs(b).kurs_fach;
      return kurs(a).kurs_fachart < kurs(b).kurs_fachart;
    });
    for (int c : nach_paar) {
      const tKurs& k = kurs(c);
      if (paare_.empty() || paare_.back().fach != k.kurs_fach || paare_.back().art != k.kurs_fachart) {
        const int art_nr = k.kurs_fachart == tFachArt::sGK ? 0 : k.kurs_fachart == tFachArt::sLK ? 1 : keines;
        paare_.push_back(Paar{k.kurs_fach, k.kurs_fachart, art_nr, {}});
      }
      paare_.back().kurse.push_back(c);  // ascending: the stable sort keeps set order within a pair
      paar_von_[z(c)] = static_cast<int>(paare_.size()) - 1;
    }
    groesste_.assign(paare_.size(), 0);
  }

  // Every non-empty part of a pair's candidates with at most N - kurse courses whose removal keeps
  // the minimum rules met; parts are generated by size, so longer ones are never looked at.
  void gruppen_bilden() {
    if (spielraum_ < 1) return;
    reservieren();
    std::vector<int> teil;
    for (std::size_t p = 0; p < paare_.size(); ++p) {
      const auto& kurse = paare_[p].kurse;
      auto erweitern = [&](auto&& selbst, std::size_t ab, int pkt, int defizite) -> void {
        for (std::size_t j = ab; j < kurse.size(); ++j) {
          const int c = kurse[j];
          zaehl_.weg(kurs(c));
          teil.push_back(c);
          const int pkt2 = plus32(pkt, kurs(c).kurs_punkte);
          const int defizite2 = defizite + (defizit(kurs(c)) ? 1 : 0);
          const bool kleiner = static_cast<int>(teil.size()) < spielraum_;
          if (!regeln_.mindest_unzulaessig(zaehl_)) {
            aufnehmen(teil, pkt2, defizite2, static_cast<std::uint32_t>(p));
            if (kleiner) selbst(selbst, j + 1, pkt2, defizite2);
          } else if (!schranken_ && kleiner) {
            // Without the shortcut below every part is judged on its own.
            selbst(selbst, j + 1, pkt2, defizite2);
          }
          // The minimum rules ask only for "at least" (counts, sums of positive points), so a larger
          // part holding one that breaks them breaks them as well.
          teil.pop_back();
          zaehl_.hinzu(kurs(c));
        }
      };
      erweitern(erweitern, 0, 0, 0);
    }
    if (schranken_) nutzlose_weglassen();
    std::sort(gruppen_.begin(), gruppen_.end(), [&](const Gruppe& a, const Gruppe& b) { return vor(a, b); });
  }

  // Drops the groups that no admissible leaf leaves out: a leaf leaves out at most one group per
  // pair and exactly the surplus of sGK and sLK courses over the selection's number, so a group
  // of such a kind that holds more, or that even with the largest group of every other pair of
  // its kind falls short of it, lies in no admissible leaf's removal. Without them the tree differs
  // only by nodes that change nothing: their drop branches hold no admissible leaf; the estimate
  // that could end the frame at such a node also ends it at the next remaining node (averages do
  // not fall along the list) or at the end of the list, both evaluating the same P; and the courses
  // that only they could remove stay in every admissible leaf below, so the upper-limit test of the
  // kept courses, which now counts them, still cuts only where no leaf below is admissible.
  void nutzlose_weglassen() {
    std::array<int, 2> ueber{};
    std::array<int, 2> groesste_summe{};
    for (int a = 0; a < 2; ++a) {
      const tFachArt art = a == 0 ? tFachArt::sGK : tFachArt::sLK;
      ueber[z(a)] = std::max(0, zaehl_.fachart(art) - quote(a));
    }
    for (std::size_t p = 0; p < paare_.size(); ++p) {
      const int a = paare_[p].art_nr;
      if (a != keines) groesste_summe[z(a)] += groesste_[p];
    }
    std::erase_if(gruppen_, [&](const Gruppe& g) {
      const int a = paare_[g.paar].art_nr;
      if (a == keines) return false;
      const int andere = groesste_summe[z(a)] - groesste_[g.paar];
      return g.kzahl > ueber[z(a)] || g.kzahl + andere < ueber[z(a)];
    });
  }

  // Room for every part the sizes allow (an upper bound: parts that break a rule are not kept).
  void reservieren() {
    constexpr std::size_t obergrenze = std::size_t{1} << 24;
    std::size_t anzahl = 0;
    std::size_t laenge = 0;
    for (const auto& paar : paare_) {
      const std::size_t m = paar.kurse.size();
      std::size_t teile = 1;  // parts of size i: m over i
      for (std::size_t i = 1; i <= std::min(m, z(spielraum_)) && anzahl < obergrenze; ++i) {
        teile = std::min(obergrenze, teile * (m - i + 1) / i);
        anzahl += teile;
        laenge += teile * i;
      }
    }
    if (anzahl < obergrenze) {
      gruppen_.reserve(anzahl);
      pool_.reserve(laenge);
    }
  }

  void aufnehmen(const std::vector<int>& teil, int pkt, int defizite, std::uint32_t paar) {
    const int n = static_cast<int>(teil.size());
    Gruppe g{};
    g.schnitt = static_cast<double>(pkt) / static_cast<double>(n);
    g.sort = g.schnitt + static_cast<double>(99 - n) / 1000000.0;
    g.pkt = pkt;
    g.kzahl = n;
    g.defizite = defizite;
    g.kurse = static_cast<std::uint32_t>(pool_.size());
    g.paar = paar;
    pool_.insert(pool_.end(), teil.begin(), teil.end());
    gruppen_.push_back(g);
    groesste_[paar] = std::max(groesste_[paar], n);
  }

  // The standard order of course groups. Their course lists compare by position, since the
  // candidates are a sorted set: groups of different pairs differ in their first course, and the
  // parts of one pair are made in the order of their course lists (a part right before its
  // extensions, smaller positions first), so among groups with the same first course the one made
  // first comes first. Subject and kind never decide between two groups.
  bool vor(const Gruppe& a, const Gruppe& b) const {
    if (a.sort != b.sort) return a.sort < b.sort;
    if (a.schnitt != b.schnitt) return a.schnitt < b.schnitt;
    if (a.pkt != b.pkt) return a.pkt < b.pkt;
    if (a.kzahl != b.kzahl) return a.kzahl < b.kzahl;
    if (pool_[a.kurse] != pool_[b.kurse]) return pool_[a.kurse] < pool_[b.kurse];
    return a.kurse < b.kurse;
  }

  // The root frame: all candidates, all groups. False when the courses outside every group
  // already break an upper limit (then no selection is admissible).
  bool wurzel_anlegen() {
    // One frame per depth; their tables are made when a depth is first reached.
    ebenen_.resize(z(std::max(1, spielraum_ + 1)));
    lauf_kopf_.assign(paare_.size() * z(spielraum_ + 1), kein);
    lauf_def_.assign(paare_.size(), 0);
    offen_.assign(paare_.size(), 0);
    p_.assign((z(n_) + 63) / 64, 0);
    for (int c = 0; c < n_; ++c) setzen(p_, c);
    beste_.assign(p_.size(), 0);
    for (std::size_t p = 0; p < paare_.size(); ++p) {
      if (paare_[p].art_nr != keines && groesste_[p] > 0) {
        paare_der_art_[z(paare_[p].art_nr)].push_back(static_cast<int>(p));
      }
    }

    liste_.reserve(gruppen_.size() * 2);
    status_.reserve(gruppen_.size() * 2);
    for (std::uint32_t g = 0; g < gruppen_.size(); ++g) {
      liste_.push_back(g);
      status_.push_back(frei);  // judged when the groups were formed
    }
    Ebene& w = ebenen_[0];
    w.anfang = 0;
    w.ende = liste_.size();
    w.n = n_;
    w.summe = 0;
    for (const auto& c : k_) w.summe = plus32(w.summe, c.kurs_punkte);
    liste_auswerten(w);
    return !regeln_.maxima_unzulaessig(w.fest);
  }

  // Prepares a fresh frame whose list stands in liste_[anfang, ende) and whose P is the current one.
  void liste_auswerten(Ebene& e) {
    e.letzte.assign(z(n_), keines);
    std::fill(offen_.begin(), offen_.end(), 0);
    for (int c = 0; c < n_; ++c) {
      if (enthalten(p_, c)) ++offen_[z(paar_von_[z(c)])];
    }
    naechste_.resize(liste_.size());
    maxdef_danach_.resize(liste_.size());
    std::fill(lauf_kopf_.begin(), lauf_kopf_.end(), kein);
    std::fill(lauf_def_.begin(), lauf_def_.end(), 0);
    for (std::size_t j = e.ende; j-- > e.anfang;) {
      const Gruppe& g = gruppe_an(j);
      auto& kopf = lauf_kopf_[klasse(g.paar, g.kzahl)];
      naechste_[j] = kopf;
      kopf = static_cast<std::uint32_t>(j);
      maxdef_danach_[j] = lauf_def_[g.paar];
      lauf_def_[g.paar] = std::max(lauf_def_[g.paar], g.defizite);
      // From the back, the first group holding a course is its last; a pair is done once all its courses are seen.
      if (offen_[g.paar] > 0) {
        const int* kurse = kurse_von(g);
        for (int m = 0; m < g.kzahl; ++m) {
          int& l = e.letzte[z(kurse[m])];
          if (l == keines) {
            l = static_cast<int>(j - e.anfang);
            --offen_[g.paar];
          }
        }
      }
    }
    e.kopf = lauf_kopf_;
    e.maxdef = lauf_def_;
    e.fest = KursZaehlung{};
    for (int c = 0; c < n_; ++c) {
      if (enthalten(p_, c) && e.letzte[z(c)] == keines) e.fest.hinzu(kurs(c));
    }
    for (int a = 0; a < 2; ++a) {
      const tFachArt art = a == 0 ? tFachArt::sGK : tFachArt::sLK;
      e.ueber[z(a)] = std::max(0, zaehl_.fachart(art) - quote(a));
      e.defizit_ueber[z(a)] = zaehl_.defizite(art) - defizit_grenze(a);
      e.kosten[z(a)].anker_gueltig = false;
      e.kosten[z(a)].voll_gueltig = false;
    }
    e.i = 0;
    e.weggelassen = false;
    e.frisch = true;
    e.schwellen_da = false;
  }

  // Whether the group at the position can be left out of the current P: removable, and the
  // minimum rules still met without it.
  bool frei_an(std::size_t stelle) {
    if (status_[stelle] == offen) {
      const Gruppe& h = gruppe_an(stelle);
      const int* kurse = kurse_von(h);
      bool ok = entfernbar(kurse, h.kzahl);
      if (ok) {
        for (int m = 0; m < h.kzahl; ++m) {
          if (enthalten(p_, kurse[m])) zaehl_.weg(kurs(kurse[m]));
        }
        ok = !regeln_.mindest_unzulaessig(zaehl_);
        for (int m = 0; m < h.kzahl; ++m) {
          if (enthalten(p_, kurse[m])) zaehl_.hinzu(kurs(kurse[m]));
        }
      }
      status_[stelle] = ok ? frei : gesperrt;
    }
    return status_[stelle] == frei;
  }

  // Removing a sorted list from P fails when one of its courses is missing while P still holds a
  // later one. (Groups of a list lie in P, so this always succeeds here.)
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

  // The first group of the pair and size from the node on that can be left out, or kein.
  std::uint32_t kopf_frei(Ebene& e, std::uint32_t paar, int groesse) {
    auto& kopf = e.kopf[klasse(paar, groesse)];
    while (kopf != kein && !frei_an(kopf)) kopf = naechste_[kopf];
    return kopf;
  }

  // The group at the position leaves the remaining list of its frame (kept, or not in the list at all).
  void verbrauchen(Ebene& e, std::size_t stelle) {
    const Gruppe& g = gruppe_an(stelle);
    const int* kurse = kurse_von(g);
    const int index = static_cast<int>(stelle - e.anfang);
    for (int m = 0; m < g.kzahl; ++m) {
      if (e.letzte[z(kurse[m])] == index) e.fest.hinzu(kurs(kurse[m]));
    }
    auto& kopf = e.kopf[klasse(g.paar, g.kzahl)];
    if (kopf == stelle) kopf = naechste_[stelle];
    e.maxdef[g.paar] = maxdef_danach_[stelle];
    const int a = paare_[g.paar].art_nr;
    if (a != keines) {
      Kosten& k = e.kosten[z(a)];
      if (k.anker != static_cast<int>(g.paar)) k.anker_gueltig = false;
      k.voll_gueltig = false;
    }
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
      Ebene& e = ebenen_[z(tiefe_)];
      std::size_t stelle = e.anfang + e.i;
      if (!e.weggelassen) {
        if (schranken_ && !e.frisch) {
          ueberspringen(e);
          stelle = e.anfang + e.i;
        }
        // Arrived at node i; groups that cannot be left out of this P are no part of its list.
        while (stelle < e.ende && !frei_an(stelle)) {
          verbrauchen(e, stelle);
          ++e.i;
          ++stelle;
        }
        if (schranken_ && !knoten_lohnt(e, stelle)) {
          zurueck();
          continue;
        }
        if (schranken_ && e.frisch && !erreichbar(e)) {
          zurueck();
          continue;
        }
        e.frisch = false;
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
        weglassen(e, stelle);
        continue;
      }
      // The drop branch of node i is done: keep its group.
      e.weggelassen = false;
      verbrauchen(e, stelle);
      if (regeln_.maxima_unzulaessig(e.fest)) {
        zurueck();
        continue;
      }
      ++e.i;
    }
  }

  // Leaves the group out and opens the frame of P without it, with the groups of the rest of the
  // list that may stay available; nothing is opened when the bounds show that nothing below can win.
  void weglassen(Ebene& e, std::size_t stelle) {
    const Gruppe& g = gruppe_an(stelle);
    if (schranken_ && !kind_lohnt(e, g)) return;
    const int* kurse = kurse_von(g);
    for (int m = 0; m < g.kzahl; ++m) {
      loeschen(p_, kurse[m]);
      zaehl_.weg(kurs(kurse[m]));
    }
    const int n2 = e.n - g.kzahl;
    const int spielraum = n2 - mass_.kurse;
    Ebene& kind = ebenen_[z(tiefe_) + 1];
    kind.anfang = liste_.size();
    kind.n = n2;
    kind.summe = plus32(e.summe, -g.pkt);
    if (spielraum >= 1) {
      for (std::size_t j = stelle + 1; j < e.ende; ++j) {
        // A group barred from P stays barred from the smaller P' (the minimum rules ask for "at least").
        if (status_[j] == gesperrt) continue;
        const Gruppe& h = gruppe_an(j);
        if (h.kzahl > spielraum || h.paar == g.paar) continue;
        liste_.push_back(liste_[j]);
        status_.push_back(offen);
        // Without the bounds every group is judged now, as the list is made.
        if (!schranken_ && !frei_an(liste_.size() - 1)) {
          liste_.pop_back();
          status_.pop_back();
        }
      }
    }
    kind.ende = liste_.size();
    liste_auswerten(kind);
    ++tiefe_;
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
      const Ebene& e = ebenen_[z(tiefe_)];
      liste_.resize(e.anfang);
      status_.resize(e.anfang);
      const Ebene& eltern = ebenen_[z(tiefe_) - 1];
      einsetzen(gruppe_an(eltern.anfang + eltern.i));
    }
    --tiefe_;
  }

  // ---- Bounds -------------------------------------------------------------------------------
  //
  // Every leaf below a node is P without a set X of courses, X the union of at most one group per
  // pair (subject and kind), each taken from the node's list from its position on: a group that
  // is left out takes every other group of its pair out of the lists below, and lists below only
  // lose groups. At a leaf the minimum rules hold by construction, and an admissible leaf meets the
  // upper limits; so X holds exactly `ueber` courses of each of sGK and sLK, and at least
  // `defizit_ueber` deficits of that kind. Courses of other kinds (FHR candidates only) are never
  // needed to go: no minimum rule wants fewer courses and no upper limit counts them, and taking
  // them out only lowers a leaf. All points are positive. The estimate's own leaf (X empty) is one
  // of these leaves.
  // A subtree is skipped only when no such X gives a leaf worth more than the best so far, which
  // no leaf below could then strictly exceed; the bounds decide the running time, not the result.

  // The cheapest removal of m = 0..ueber courses of a kind with one group per pair (each group at
  // most as cheap as the cheapest remaining group of its pair and size), leaving out one pair.
  void kosten_ohne(Ebene& e, int a, int ohne) {
    const int m = e.ueber[z(a)];
    dp_.assign(z(m + 1), unendlich);
    dp_[0] = 0;
    for (int p : paare_der_art_[z(a)]) {
      if (p == ohne) continue;
      const int jmax = std::min(m, groesste_[z(p)]);
      if (jmax < 1) continue;
      dp2_ = dp_;
      for (int j = 1; j <= jmax; ++j) {
        const std::uint32_t h = kopf_frei(e, static_cast<std::uint32_t>(p), j);
        if (h == kein) continue;
        const std::int64_t pkt = gruppe_an(h).pkt;
        for (int t = 0; t + j <= m; ++t) {
          if (dp_[z(t)] < unendlich) dp2_[z(t + j)] = std::min(dp2_[z(t + j)], dp_[z(t)] + pkt);
        }
      }
      dp_.swap(dp2_);
    }
  }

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
    const int jmax = std::min(m, groesste_[z(anker)]);
    for (int j = 1; j <= jmax; ++j) {
      const std::uint32_t h = kopf_frei(e, static_cast<std::uint32_t>(anker), j);
      if (h != kein && ohne[z(m - j)] < unendlich) best = std::min(best, gruppe_an(h).pkt + ohne[z(m - j)]);
    }
    return best;
  }

  int defizite_moeglich(const Ebene& e, int a, int ohne) const {
    int summe = 0;
    for (int p : paare_der_art_[z(a)]) {
      if (p != ohne) summe += e.maxdef[z(p)];
    }
    return summe;
  }

  // The node at `stelle` (its list from there on): whether some leaf below may beat the best so far.
  bool knoten_lohnt(Ebene& e, std::size_t stelle) {
    const int anker = stelle < e.ende ? static_cast<int>(gruppe_an(stelle).paar) : keines;
    std::int64_t kosten = 0;
    for (int a = 0; a < 2; ++a) {
      const int m = e.ueber[z(a)];
      const int d = e.defizit_ueber[z(a)];
      if (d > m) return false;
      if (m == 0) continue;
      if (d > defizite_moeglich(e, a, keines)) return false;
      const bool eigener = anker != keines && paare_[z(anker)].art_nr == a;
      const std::int64_t k = kosten_voll(e, a, eigener ? anker : keines);
      if (k >= unendlich) return false;
      kosten += k;
    }
    return static_cast<std::int64_t>(e.summe) - kosten > wert_;
  }

  // The same for the drop branch of the node's group g, from what the node knows (its list after
  // g, without g's pair): a bound for the child, before the child's list is made.
  bool kind_lohnt(Ebene& e, const Gruppe& g) {
    const int ga = paare_[g.paar].art_nr;
    std::int64_t kosten = g.pkt;
    for (int a = 0; a < 2; ++a) {
      const bool eigene = a == ga;
      const int m = std::max(0, e.ueber[z(a)] - (eigene ? g.kzahl : 0));
      const int d = e.defizit_ueber[z(a)] - (eigene ? g.defizite : 0);
      if (d > m) return false;
      if (m == 0) continue;
      if (d > defizite_moeglich(e, a, eigene ? static_cast<int>(g.paar) : keines)) return false;
      const std::int64_t k =
          eigene ? kosten_ohne_anker(e, a, static_cast<int>(g.paar))[z(m)] : kosten_voll(e, a, keines);
      if (k >= unendlich) return false;
      kosten += k;
    }
    return static_cast<std::int64_t>(e.summe) - kosten > wert_;
  }

  // Whether some leaf below a fresh frame may beat the best so far, asked of the rules themselves:
  // whether some X of the frame's removable sGK and sLK courses, no more per pair than the pair's
  // largest group that can be left out, leaves exactly the selection's number of each kind, the
  // minimum rules and the upper limits met, and more points than the best so far. Every admissible
  // leaf below is P without such an X. Below the root the witness search is not asked any more once
  // its proofs have not paid for the steps spent on them.
  bool erreichbar(Ebene& e) {
    const int spielraum = e.n - mass_.kurse;
    kap_.assign(paare_.size(), 0);
    for (int a = 0; a < 2; ++a) {
      for (int p : paare_der_art_[z(a)]) {
        for (int j = std::min(groesste_[z(p)], spielraum); j >= 1 && kap_[z(p)] == 0; --j) {
          if (kopf_frei(e, static_cast<std::uint32_t>(p), j) != kein) kap_[z(p)] = j;
        }
      }
    }
    if (mit_mindestzahlen_ && !umfang_reicht(e)) return false;
    if (tiefe_ > 0 && zeugen_guthaben_ <= 0) return true;
    zeugen_.neu(paare_.size());
    for (int a = 0; a < 2; ++a) {
      if (e.ueber[z(a)] == 0) continue;
      for (int p : paare_der_art_[z(a)]) {
        const int kap = kap_[z(p)];
        if (kap == 0) continue;
        zeugen_.kapazitaet(p, kap);
        for (int c : paare_[z(p)].kurse) {
          if (e.letzte[z(c)] != keines) zeugen_.dazu(kurs(c), p, a);
        }
      }
    }
    const long budget = tiefe_ == 0 ? zeugen_wurzel : tiefe_ <= 4 ? zeugen_flach : zeugen_tief;
    const std::int64_t grenze = static_cast<std::int64_t>(e.summe) - wert_;  // X must cost less than this
    const bool moeglich = zeugen_.moeglich(regeln_, zaehl_, e.ueber, grenze, budget);
    if (tiefe_ > 0) zeugen_guthaben_ += moeglich ? -zeugen_.schritte() : budget - zeugen_.schritte();
    return moeglich;
  }

  // Passes over the groups whose drop branch `kind_lohnt` would close by its cost alone, without
  // asking whether they can be left out. Within a frame P stays, the cheapest groups of each pair
  // and size only get dearer as the list shortens (a later group of the same pair and size has no
  // smaller average, hence no fewer points), and the best so far only grows, so a threshold taken
  // at one node holds at every later node of the frame. Passing over such a group changes nothing
  // but the order of no-op checks: it opens no child either way; whether it is left out or barred,
  // it leaves the list the same way (`verbrauchen`); and the checks skipped at those nodes can only
  // end the frame with P evaluated as a leaf (the estimate: averages do not fall along the list, so
  // it also fires at the next node that opens a child, where it is asked) or with nothing that P's
  // leaf or any leaf below could improve (`knoten_lohnt`, the upper limits of the kept courses).
  void ueberspringen(Ebene& e) {
    constexpr std::size_t lohnt_ab = 64;  // shorter lists are walked node by node
    std::size_t stelle = e.anfang + e.i;
    if (!e.schwellen_da) {
      if (e.ende - stelle < lohnt_ab) return;
      schwellen_setzen(e);
    }
    while (stelle < e.ende) {
      const Gruppe& g = gruppe_an(stelle);
      if (g.pkt < e.schwelle[klasse(g.paar, g.kzahl)]) break;
      verbrauchen(e, stelle);
      ++e.i;
      ++stelle;
    }
  }

  // The least points from which a group of each pair and size has its drop branch closed by the
  // cost part of `kind_lohnt`, with the costs of this node.
  void schwellen_setzen(Ebene& e) {
    const std::int64_t grenze = static_cast<std::int64_t>(e.summe) - wert_;
    std::array<std::int64_t, 2> voll{};
    for (int a = 0; a < 2; ++a) voll[z(a)] = e.ueber[z(a)] == 0 ? 0 : kosten_voll(e, a, keines);
    e.schwelle.assign(paare_.size() * z(spielraum_ + 1), unendlich);
    for (std::size_t p = 0; p < paare_.size(); ++p) {
      const int ga = paare_[p].art_nr;
      if (ga == keines) {
        for (int j = 1; j <= spielraum_; ++j) e.schwelle[klasse(static_cast<std::uint32_t>(p), j)] = grenze - voll[0] - voll[1];
        continue;
      }
      const int b = 1 - ga;
      const std::int64_t andere = voll[z(b)];
      bool dp_da = false;
      for (int j = 1; j <= std::min(groesste_[p], spielraum_); ++j) {
        const int m = std::max(0, e.ueber[z(ga)] - j);
        std::int64_t eigene = 0;
        if (m > 0) {
          if (!dp_da) {
            kosten_ohne(e, ga, static_cast<int>(p));
            dp_da = true;
          }
          eigene = dp_[z(m)];
        }
        // Dead at any points when the rest of its kind cannot be removed at all.
        e.schwelle[klasse(static_cast<std::uint32_t>(p), j)] =
            eigene >= unendlich || andere >= unendlich ? std::numeric_limits<std::int64_t>::min() : grenze - eigene - andere;
      }
    }
    e.schwellen_da = true;
  }

  // Whether the removable courses can cover what every leaf below must leave out, asked of the
  // least counts per subject that the minimum rules imply. A leaf below is P without X, X at most
  // one group per pair from the frame's list: at most kap_ courses of the pair, all of them
  // removable ones, and since the leaf meets the minimum rules, no more courses of subject f than
  // P holds above f's least count, where each "one subject of a set" rule counts for the subject
  // that meets it at that leaf. So the most courses (and deficits) of a kind that X can hold,
  // maximised over every choice of those subjects, bounds X; an admissible leaf needs exactly
  // `ueber` courses and at least `defizit_ueber` deficits of each kind in X (the frame's own leaf,
  // X empty, included). If even the bound falls short, no leaf below is admissible.
  bool umfang_reicht(Ebene& e) {
    if (bloecke_.empty() && fach_block_.empty()) bloecke_bilden();
    std::array<std::int64_t, 4> summe{};  // sGK and sLK courses, then sGK and sLK deficits
    auto& frei = frei_;
    frei.assign(paare_.size() * 2, 0);
    for (int a = 0; a < 2; ++a) {
      for (int p : paare_der_art_[z(a)]) {
        if (kap_[z(p)] == 0) continue;
        int kurse = 0;
        int defizite = 0;
        for (int c : paare_[z(p)].kurse) {
          if (e.letzte[z(c)] == keines) continue;
          ++kurse;
          if (defizit(kurs(c))) ++defizite;
        }
        frei[z(p) * 2] = std::min(kap_[z(p)], kurse);
        frei[z(p) * 2 + 1] = std::min(kap_[z(p)], defizite);
      }
    }
    const auto fach_beitrag = [&](tFach f, int mindestens, std::array<std::int64_t, 4>& ziel) {
      const int uebrig = std::max(0, zaehl_.fach(f) - mindestens);
      for (int p : paare_des_fachs(f)) {
        const int a = paare_[z(p)].art_nr;
        if (a == keines) continue;
        ziel[z(a)] += std::min(frei[z(p) * 2], uebrig);
        ziel[z(a) + 2] += std::min(frei[z(p) * 2 + 1], uebrig);
      }
    };
    for (std::size_t f = 0; f < fach_block_.size(); ++f) {
      if (fach_block_[f] == keines && !fach_paare_[f].empty()) fach_beitrag(static_cast<tFach>(f), mindest_.fest[f], summe);
    }
    wahl_.assign(mindest_.eine_von.size(), keines);
    for (const auto& block : bloecke_) {
      block_best_.fill(-1);
      waehlen(block, 0, fach_beitrag);
      if (block_best_[0] < 0) return false;  // no subject meets a rule that P meets: cannot happen
      for (std::size_t q = 0; q < 4; ++q) summe[q] += block_best_[q];
    }
    for (int a = 0; a < 2; ++a) {
      if (summe[z(a)] < e.ueber[z(a)] || summe[z(a) + 2] < e.defizit_ueber[z(a)]) return false;
    }
    return true;
  }

  // Every choice of subjects for the rules of a block; per quantity the most any choice allows.
  template <class Beitrag>
  void waehlen(const std::vector<int>& block, std::size_t t, const Beitrag& fach_beitrag) {
    if (t == block.size()) {
      std::array<std::int64_t, 4> werte{};
      for (const int f : block_faecher_[z(block_nummer(block))]) {
        int mindestens = mindest_.fest[z(f)];
        for (int r : block) {
          if (wahl_[z(r)] == static_cast<int>(f)) mindestens = std::max(mindestens, mindest_.eine_von[z(r)].mindestens);
        }
        fach_beitrag(static_cast<tFach>(f), mindestens, werte);
      }
      for (std::size_t q = 0; q < 4; ++q) block_best_[q] = std::max(block_best_[q], werte[q]);
      return;
    }
    const auto& regel = mindest_.eine_von[z(block[t])];
    for (const auto f : regel.faecher) {
      if (zaehl_.fach(f) < regel.mindestens) continue;
      wahl_[z(block[t])] = static_cast<int>(ordinal(f));
      waehlen(block, t + 1, fach_beitrag);
    }
    wahl_[z(block[t])] = keines;
  }

  int block_nummer(const std::vector<int>& block) const { return static_cast<int>(&block - bloecke_.data()); }

  const std::vector<int>& paare_des_fachs(tFach f) const { return fach_paare_[ordinal(f)]; }

  // Rules that share a subject form one block, whose choices are made together.
  void bloecke_bilden() {
    const auto& regeln = mindest_.eine_von;
    fach_block_.assign(KursZaehlung::faecher, keines);
    fach_paare_.assign(KursZaehlung::faecher, {});
    for (std::size_t p = 0; p < paare_.size(); ++p) fach_paare_[ordinal(paare_[p].fach)].push_back(static_cast<int>(p));
    std::vector<int> block_von(regeln.size(), keines);
    for (std::size_t r = 0; r < regeln.size(); ++r) {
      int b = keines;
      for (const auto f : regeln[r].faecher) {
        const int fb = fach_block_[ordinal(f)];
        if (fb == keines || fb == b) continue;
        if (b == keines) {
          b = fb;
          continue;
        }
        // Two blocks meet: the later one joins the earlier.
        for (auto& x : fach_block_) x = x == std::max(b, fb) ? std::min(b, fb) : x;
        for (auto& x : block_von) x = x == std::max(b, fb) ? std::min(b, fb) : x;
        b = std::min(b, fb);
      }
      if (b == keines) b = static_cast<int>(r) + 1000;  // a fresh block, renumbered below
      block_von[r] = b;
      for (const auto f : regeln[r].faecher) fach_block_[ordinal(f)] = b;
    }
    std::vector<int> nummern;
    for (int b : block_von) {
      if (std::find(nummern.begin(), nummern.end(), b) == nummern.end()) nummern.push_back(b);
    }
    bloecke_.assign(nummern.size(), {});
    for (std::size_t r = 0; r < regeln.size(); ++r) {
      const auto it = std::find(nummern.begin(), nummern.end(), block_von[r]);
      bloecke_[z(static_cast<int>(it - nummern.begin()))].push_back(static_cast<int>(r));
    }
    block_faecher_.assign(bloecke_.size(), {});
    for (std::size_t f = 0; f < fach_block_.size(); ++f) {
      int& x = fach_block_[f];
      if (x == keines) continue;
      x = static_cast<int>(std::find(nummern.begin(), nummern.end(), x) - nummern.begin());
      // Subjects without candidates add nothing to any choice.
      if (!fach_paare_[f].empty()) block_faecher_[z(x)].push_back(static_cast<int>(f));
    }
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
