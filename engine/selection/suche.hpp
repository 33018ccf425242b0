#pragma once
// The walk of the best-selection search over its course groups.
//
// The search leaves out whole course groups (courses of one subject and kind) depth first, the
// lowest average first, drop before keep, and replaces the best selection only by a strictly
// greater plain point sum; which of several equal selections wins therefore depends on the exact
// tree and its order, and this walk follows that tree node for node, over the groups that
// `vertreter.hpp` shows to be the only ones whose drop branches can change the result. What it
// saves besides is work that cannot change the result:
//  - course sets are bits over the sorted candidates, and one course count (KursZaehlung) follows
//    the current selection course by course, so the rules are asked without building lists;
//  - the group list of a node is a list of positions into the group table;
//  - the drop branch of a node is a nested frame, the keep branch is the next position of the
//    same frame, so the depth is bounded by the number of pairs;
//  - with the bounds, subtrees that provably hold no admissible selection worth more than the
//    best so far are skipped (suchschranken.hpp), and whether a group of a list may still be
//    left out is asked only when the search or a bound needs to know; where the estimate cuts
//    nothing worth more than the best so far, the walk starts from a known admissible selection.
// Its memory is the group table, a few groups per subject, kind and size, and one frame per depth.
//
// The same walk serves as the plain walk (`Gruppen::alle`): its lists hold every group, each list
// made whole when its frame opens, and its bounds are those that were first written for it (no
// table of the rules). A pair whose groups all lie before the node keeps its courses, so the
// upper-limit test of the kept courses fires as soon as the walk has passed them. Its table grows
// as 2^m with a pair's m candidates, so it gives up at a memory budget.
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/selection/alle_teile.hpp"
#include "engine/selection/klassenfolge.hpp"
#include "engine/selection/suchschranken.hpp"
#include "engine/selection/suchstand.hpp"
#include "engine/selection/summentafel.hpp"
#include "engine/selection/vertreter.hpp"
#include "engine/selection/wechsel.hpp"

namespace oberstufe::auswahl_detail {

// Which groups the lists of a walk hold.
enum class Gruppen {
  vertreter,  // formed once: per class those no earlier group dominates (candidates of sGK and sLK)
  je_ebene,   // formed anew for every list from its start (points of at most 15, no half-year counted apart)
  alle,       // formed once: every group (the plain walk)
};

template <AuswahlRegeln R>
class Suche final : public Weg {
  using Urteil = typename Suchschranken<R>::Urteil;

 public:
  static constexpr std::size_t hoechstens_in_listen = std::size_t{1} << 20;  // the plain walk's lists: about 13 MB

  Suche(const Kandidaten& k, const R& regeln, const AuswahlMass& mass, Schranken schranken, Gruppen gruppen)
      : s_(k, regeln, mass, gruppen == Gruppen::je_ebene),
        grenzen_(s_, schranken == Schranken::mit_regeln ? Regelschranken::immer
                     : gruppen == Gruppen::alle         ? Regelschranken::nie
                                                        : Regelschranken::nach_groesse),
        mit_schranken_(schranken != Schranken::nur_schaetzung),
        gruppen_(gruppen) {}

  Ausgang weiter(Frist& frist) override {
    switch (phase_) {
      case Phase::anfang:
        if (s_.regeln.mindest_unzulaessig(s_.zaehl)) return beenden();
        phase_ = Phase::bilden;
        [[fallthrough]];
      case Phase::bilden:
        if (gruppen_ == Gruppen::alle) {
          const Ausgang a = teile_.weiter(frist, s_.k, s_.regeln, s_.zaehl, s_.tafel);
          if (a != Ausgang::fertig) return a == Ausgang::aufgegeben ? aufgeben() : a;
        } else {
          vertreter_bilden(s_.k, s_.regeln, s_.zaehl, s_.tafel);
        }
        if (mit_schranken_) grenzen_.nutzlose_weglassen();
        s_.tafel.ordnen();
        grenzen_.vorbereiten();
        if (!wurzel_anlegen()) return beenden();
        if (mit_schranken_ && gruppen_ == Gruppen::vertreter) mit_bekanntem_wert_beginnen();
        s_.tiefe = 0;
        phase_ = Phase::suchen;
        [[fallthrough]];
      case Phase::suchen:
        return suchen(frist);
      case Phase::fertig:
        return Ausgang::fertig;
      case Phase::aufgegeben:
        return Ausgang::aufgegeben;
    }
    return Ausgang::aufgegeben;
  }

  std::vector<tKurs> auswahl() const override {
    std::vector<tKurs> auswahl;
    if (!s_.gefunden) return auswahl;
    for (int c = 0; c < s_.k.anzahl(); ++c) {
      if (Suchstand<R>::enthalten(s_.beste, c)) auswahl.push_back(s_.k.kurs(c));
    }
    return auswahl;
  }

 private:
  enum class Phase { anfang, bilden, suchen, fertig, aufgegeben };

  Ausgang beenden() {
    phase_ = Phase::fertig;
    return Ausgang::fertig;
  }

  // Beyond its memory budget: what it holds is let go, and the other walk answers.
  Ausgang aufgeben() {
    phase_ = Phase::aufgegeben;
    s_.tafel.freigeben();
    s_.liste = {};
    s_.status = {};
    s_.naechste = {};
    s_.maxdef_danach = {};
    s_.ebenen = {};
    return Ausgang::aufgegeben;
  }

  // The root frame: all candidates, all groups. False when the courses outside every group
  // already break an upper limit (then no selection is admissible).
  bool wurzel_anlegen() {
    const int n = s_.k.anzahl();
    // One frame per depth, made when the depth is first reached; room for the deepest up front, so
    // that no frame moves while the walk holds it (at most one group per pair goes along a path).
    s_.ebenen.reserve(z(std::min(static_cast<int>(s_.k.paare().size()), s_.k.spielraum()) + 1));
    s_.ebenen.resize(1);
    s_.p.assign((z(n) + 63) / 64, 0);
    for (int c = 0; c < n; ++c) Suchstand<R>::setzen(s_.p, c);
    s_.beste.assign(s_.p.size(), 0);
    s_.liste.reserve(z(static_cast<int>(s_.tafel.groesse())) * 2);
    s_.status.reserve(s_.liste.capacity());
    for (std::uint32_t g = 0; g < s_.tafel.groesse(); ++g) {
      s_.liste.push_back(g);
      s_.status.push_back(frei);  // judged when the groups were formed
    }
    Ebene& w = s_.ebenen[0];
    w.anfang = 0;
    w.ende = s_.liste.size();
    w.n = n;
    w.summe = 0;
    for (const auto& c : s_.k.kurse()) w.summe += c.kurs_punkte;
    w.tafel = s_.tafel.stand();
    s_.liste_auswerten(w);
    return !s_.regeln.maxima_unzulaessig(w.fest);
  }

  // When every admissible leaf has the selection's number of courses (lists formed once), the
  // search returns, of the leaves with the highest sum, the one its order reaches first, and its
  // estimate and bounds only cut subtrees holding no leaf worth more than the best so far
  // (vertreter.hpp). So it may start as if a leaf worth one point less than an admissible selection
  // it knows had been found: a walk with that value finds the same leaf, cutting sooner. The known
  // selection (any admissible one: a leaf of the tree that leaves out the dominating groups is worth
  // as much) comes from the witness search.
  void mit_bekanntem_wert_beginnen() {
    const std::int64_t wert = grenzen_.wert_einer_wahl(s_.ebenen[0]);
    if (wert > 0) s_.wert = wert - 1;
  }

  void blatt(const Ebene& e) {
    if (e.summe > s_.wert && !s_.regeln.maxima_unzulaessig(s_.zaehl)) {
      s_.beste = s_.p;
      s_.wert = e.summe;
      s_.gefunden = true;
    }
  }

  Ausgang suchen(Frist& frist) {
    while (s_.tiefe >= 0) {
      if (frist.vorbei()) return Ausgang::unterbrochen;
      Ebene& e = s_.ebenen[z(s_.tiefe)];
      std::size_t stelle = e.anfang + e.i;
      if (!e.weggelassen) {
        if (mit_schranken_ && !e.frisch) {
          grenzen_.ueberspringen(e);
          stelle = e.anfang + e.i;
        }
        // Arrived at node i; groups that cannot be left out of this P are no part of its list.
        while (stelle < e.ende && !s_.frei_an(stelle)) {
          s_.verbrauchen(e, stelle);
          ++e.i;
          ++stelle;
        }
        const auto urteil = mit_schranken_ ? grenzen_.knoten_urteil(e, stelle) : Urteil::alles;
        if (urteil == Urteil::nichts) {
          zurueck();
          continue;
        }
        if (urteil == Urteil::nur_blatt) {
          // The rest of the frame could only evaluate P: at an estimate's cut, at the end of the
          // list, or not at all where the kept courses already break an upper limit, as P then does.
          blatt(e);
          zurueck();
          continue;
        }
        if (mit_schranken_ && e.frisch && !grenzen_.erreichbar(e)) {
          zurueck();
          continue;
        }
        e.frisch = false;
        if (stelle == e.ende) {
          blatt(e);
          zurueck();
          continue;
        }
        const Gruppe& g = s_.gruppe_an(stelle);
        const double r = std::floor(static_cast<double>(e.n - s_.mass.kurse) * g.schnitt + 0.5);
        if (!(static_cast<double>(e.summe) - r > static_cast<double>(s_.wert))) {
          blatt(e);
          zurueck();
          continue;
        }
        e.weggelassen = true;
        weglassen(e, stelle);
        if (gruppen_ == Gruppen::alle && s_.liste.size() > hoechstens_in_listen) return aufgeben();
        continue;
      }
      // The drop branch of node i is done: keep its group.
      e.weggelassen = false;
      s_.verbrauchen(e, stelle);
      if (s_.regeln.maxima_unzulaessig(e.fest)) {
        zurueck();
        continue;
      }
      ++e.i;
    }
    return beenden();
  }

  // Leaves the group out and opens the frame of P without it, with the groups of the rest of the
  // list that may stay available; nothing is opened when the bounds show that nothing below can win.
  void weglassen(Ebene& e, std::size_t stelle) {
    const Gruppe g = s_.gruppe_an(stelle);
    if (mit_schranken_ && !grenzen_.kind_lohnt(e, g)) return;
    const int* g_kurse = s_.kurse_an(stelle);
    for (int m = 0; m < g.kzahl; ++m) {
      Suchstand<R>::loeschen(s_.p, g_kurse[m]);
      s_.zaehl.weg(s_.k.kurs(g_kurse[m]));
    }
    s_.paar_weg[g.paar] = 1;
    const int n2 = e.n - g.kzahl;
    const int spielraum = n2 - s_.mass.kurse;
    if (s_.ebenen.size() <= z(s_.tiefe) + 1) s_.ebenen.emplace_back();
    Ebene& kind = s_.ebenen[z(s_.tiefe) + 1];
    kind.anfang = s_.liste.size();
    kind.n = n2;
    kind.summe = e.summe - g.pkt;
    kind.tafel = s_.tafel.stand();
    if (spielraum >= 1) {
      if (s_.je_ebene) {
        // The groups formed now move the table's courses; g's are kept apart.
        g_kurse_.assign(g_kurse, g_kurse + g.kzahl);
        neu_bilden(g, g_kurse_.data(), spielraum);
      }
      for (std::size_t j = stelle + 1; j < e.ende; ++j) {
        // A group barred from P stays barred from the smaller P' (the minimum rules ask for "at least").
        if (s_.status[j] == gesperrt) continue;
        const Gruppe& h = s_.gruppe_an(j);
        if (h.kzahl > spielraum || h.paar == g.paar) continue;
        if (s_.je_ebene && neu_[s_.k.klasse(h.paar, h.kzahl)]) continue;
        s_.liste.push_back(s_.liste[j]);
        s_.status.push_back(offen);
        // Without the bounds every group is judged now, as the list is made.
        if (!mit_schranken_ && !s_.frei_an(s_.liste.size() - 1)) {
          s_.liste.pop_back();
          s_.status.pop_back();
        }
      }
      if (s_.je_ebene) neue_einreihen(kind.anfang);
    }
    kind.ende = s_.liste.size();
    ++s_.tiefe;
    s_.liste_auswerten(kind);
  }

  // The groups of the frame opened by leaving g out, for the classes whose first group comes before
  // g: of the class's groups after g, the first and each later one with more deficits than all
  // before it (any other is dominated by an earlier one of the frame's list). They join the table
  // and are put in order in `frische_`; `neu_` marks their classes.
  void neu_bilden(const Gruppe& g, const int* g_kurse, int spielraum) {
    const auto& paare = s_.k.paare();
    neu_.assign(s_.k.klassen(), 0);
    frische_.clear();
    if (folgen_.empty()) folgen_.resize(paare.size());
    for (std::size_t q = 0; q < paare.size(); ++q) {
      if (s_.paar_weg[q]) continue;
      const auto paar = static_cast<std::uint32_t>(q);
      for (int j = 1; j <= std::min(paare[q].groessen, spielraum); ++j) {
        const std::size_t klasse = s_.k.klasse(paar, j);
        const std::uint32_t erste = s_.tafel.erste(klasse);
        if (erste == kein) continue;
        const Gruppe& r = s_.tafel[erste];
        if (vor(g, g_kurse, r, s_.tafel.kurse(erste))) continue;  // the list above holds the class's groups
        neu_[klasse] = 1;
        if (!folgen_[q]) folgen_[q] = std::make_unique<Klassenfolge<Summentafel>>(s_.k, paare[q]);
        auto& folge = *folgen_[q];
        if (!folge.erste_nach(j, &g, g_kurse, teil_)) continue;
        for (;;) {
          aufnehmen(folge, paar);
          int defizite = 0;
          for (int i : teil_) defizite += ist_defizit(s_.k.kurs(folge.kurs(i))) ? 1 : 0;
          const std::vector<int> bisher = teil_;
          if (!folge.naechste(bisher, defizite + 1, teil_)) break;
        }
      }
    }
  }

  void aufnehmen(const Klassenfolge<Summentafel>& folge, std::uint32_t paar) {
    kurse_.clear();
    for (int i : teil_) kurse_.push_back(folge.kurs(i));
    frische_.push_back(s_.tafel.aufnehmen(kurse_, paar));
  }

  // Merges the groups formed for the new list into it, which stands in liste[anfang, end) in order.
  void neue_einreihen(std::size_t anfang) {
    if (frische_.empty()) return;
    std::sort(frische_.begin(), frische_.end(), [&](std::uint32_t a, std::uint32_t b) { return s_.tafel.vor(a, b); });
    std::vector<std::uint32_t> alt(s_.liste.begin() + static_cast<std::ptrdiff_t>(anfang), s_.liste.end());
    s_.liste.resize(anfang);
    s_.status.resize(anfang);
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < alt.size() || b < frische_.size()) {
      const bool aus_alt = b == frische_.size() || (a < alt.size() && s_.tafel.vor(alt[a], frische_[b]));
      s_.liste.push_back(aus_alt ? alt[a++] : frische_[b++]);
      s_.status.push_back(offen);
    }
    if (!mit_schranken_) {
      // Without the bounds every group is judged as the list is made.
      std::size_t ziel = anfang;
      for (std::size_t j = anfang; j < s_.liste.size(); ++j) {
        if (!s_.frei_an(j)) continue;
        s_.liste[ziel] = s_.liste[j];
        s_.status[ziel] = s_.status[j];
        ++ziel;
      }
      s_.liste.resize(ziel);
      s_.status.resize(ziel);
    }
  }

  // Closes the top frame; the group its parent left out goes back into P.
  void zurueck() {
    if (s_.tiefe > 0) {
      const Ebene& e = s_.ebenen[z(s_.tiefe)];
      s_.liste.resize(e.anfang);
      s_.status.resize(e.anfang);
      s_.tafel.zuruecksetzen(e.tafel);
      const Ebene& eltern = s_.ebenen[z(s_.tiefe) - 1];
      const std::size_t stelle = eltern.anfang + eltern.i;
      const Gruppe& g = s_.gruppe_an(stelle);
      const int* kurse = s_.kurse_an(stelle);
      for (int m = 0; m < g.kzahl; ++m) {
        Suchstand<R>::setzen(s_.p, kurse[m]);
        s_.zaehl.hinzu(s_.k.kurs(kurse[m]));
      }
      s_.paar_weg[g.paar] = 0;
    }
    --s_.tiefe;
  }

  Suchstand<R> s_;
  Suchschranken<R> grenzen_;
  bool mit_schranken_;
  Gruppen gruppen_;
  Phase phase_ = Phase::anfang;
  AlleTeile teile_;
  std::vector<std::unique_ptr<Klassenfolge<Summentafel>>> folgen_;  // per pair, made when first needed
  std::vector<std::uint8_t> neu_;  // per class: its groups in the list being made are formed anew
  std::vector<std::uint32_t> frische_;
  std::vector<int> teil_;
  std::vector<int> kurse_;
  std::vector<int> g_kurse_;
};

}  // namespace oberstufe::auswahl_detail
