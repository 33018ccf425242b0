#pragma once
// The bounds of the selection search: tests that skip subtrees which provably hold no admissible
// selection worth more than the best so far. They decide the running time, not the result.
//
// Every leaf below a node is P without a set X of courses, X the union of at most one group per
// pair (subject and kind), each taken from the node's list from its position on: a group that is
// left out takes every other group of its pair out of the lists below, and lists below only hold
// groups of the list above (those formed anew for a list come after its start, where the list above
// holds groups of their class as well, none cheaper). At a leaf the minimum rules hold by
// construction, and an admissible leaf meets the upper limits; so X holds exactly `ueber` courses of
// each of sGK and sLK, and at least `defizit_ueber` deficits of that kind. Courses of other kinds
// (FHR candidates only) are never needed to go: no minimum rule wants fewer courses and no upper
// limit counts them, and taking them out only lowers a leaf. All points are positive. The
// estimate's own leaf (X empty) is one of these leaves.
// A subtree is skipped only when no such X gives a leaf worth more than the best so far, which no
// leaf below could then strictly exceed.
//
// Each family of bounds stands in a file of its own with its proof: the cost bounds
// (kostenschranke.hpp), the count test of the rules (umfangschranke.hpp), the witness questions
// (erreichbarkeit.hpp), the table of the rules (regelschranke.hpp) and the estimate bound W for
// lists formed anew (schaetzschranke.hpp). This class holds what they share, decides when the
// bounds that see the rules join, and asks the families in turn at each node.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/checks/fach_hoechstzahlen.hpp"
#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/billigste_hier.hpp"
#include "engine/selection/erreichbarkeit.hpp"
#include "engine/selection/kostenschranke.hpp"
#include "engine/selection/kostentafel.hpp"
#include "engine/selection/regelbloecke.hpp"
#include "engine/selection/regelkosten.hpp"
#include "engine/selection/regelschranke.hpp"
#include "engine/selection/schaetzschranke.hpp"
#include "engine/selection/suchstand.hpp"
#include "engine/selection/umfangschranke.hpp"

namespace oberstufe::auswahl_detail {

// When the bounds that see the subject rules join a walk.
enum class Regelschranken {
  nach_groesse,  // on records with many candidates, or once a walk has opened many frames
  nie,           // only the count test of the rules (umfangschranke.hpp), from the start: the plain walk's bounds
  immer,         // all of them from the first node on (for the tests)
};

template <AuswahlRegeln R>
class Suchschranken {
 public:
  // The families hold references into it.
  Suchschranken(const Suchschranken&) = delete;
  Suchschranken& operator=(const Suchschranken&) = delete;

  Suchschranken(Suchstand<R>& s, Regelschranken wann)
      : s_(s),
        wann_(wann),
        mindest_(mindestzahlen(s.regeln)),
        billigste_hier_(s),
        kosten_(s, paare_der_art_, mindest_, billigste_hier_),
        umfang_(s, paare_der_art_, mindest_),
        zeugen_(s, paare_der_art_, mindest_, hoechstzahlen(s.regeln),
                wann != Regelschranken::nie && s.k.anzahl() > viele_kandidaten),
        schaetzung_(s, paare_der_art_, mindest_, billigste_hier_, regeln_) {
    if constexpr (mit_mindestzahlen) {
      if (wann == Regelschranken::nie) {
        regeln_einschalten(false);
      } else if (wann == Regelschranken::immer || s.k.anzahl() > viele_kandidaten) {
        // Small records mostly have small trees, which the bounds that see the rules do not repay; a
        // walk that has opened many frames switches them on all the same (knoten_urteil).
        // Dearer per node than the other bounds, the more so the larger its table.
        const bool lohnt = Regelkosten::zustaende(mindest_, s.mass.gk, s.mass.lk) <= kleine_regeltafel ||
                           s.k.anzahl() > sehr_viele_kandidaten;
        regeln_einschalten(wann == Regelschranken::immer || lohnt);
      }
    }
  }

  // The bounds that see the subject rules, with their table or without. Like every bound they only
  // skip subtrees that hold no leaf worth more than the best so far, so they may start at any node.
  void regeln_einschalten(bool mit_tafel) {
    if (!bloecke_) bloecke_.emplace(mindest_, s_.k.paare());
    if (mit_tafel && !regeln_) regeln_.emplace(s_, mindest_, *bloecke_, billigste_hier_);
  }

  // Leaves out the groups that no admissible leaf leaves out: a leaf leaves out at most one group
  // per pair and exactly the surplus of sGK and sLK courses over the selection's number, so a group
  // of such a kind that holds more, or that even with the largest group of every other pair of its
  // kind falls short of it, lies in no admissible leaf's removal. Without them the tree differs
  // only by nodes that change nothing: their drop branches hold no admissible leaf; the estimate
  // that could end the frame at such a node also ends it at the next remaining node (averages do
  // not fall along the list) or at the end of the list, both evaluating the same P; and the courses
  // that only they could remove stay in every admissible leaf below, so the upper-limit test of the
  // kept courses, which now counts them, still cuts only where no leaf below is admissible. Asked
  // before the groups are put in order.
  void nutzlose_weglassen() {
    const auto& paare = s_.k.paare();
    std::vector<int> groesste(paare.size(), 0);
    for (const auto& g : s_.tafel.alle()) groesste[g.paar] = std::max(groesste[g.paar], g.kzahl);
    std::array<int, 2> ueber{};
    std::array<int, 2> groesste_summe{};
    for (int a = 0; a < 2; ++a) ueber[z(a)] = std::max(0, s_.zaehl.fachart(Suchstand<R>::art(a)) - s_.quote(a));
    for (std::size_t p = 0; p < paare.size(); ++p) {
      const int a = paare[p].art_nr;
      if (a != keines) groesste_summe[z(a)] += groesste[p];
    }
    s_.tafel.weglassen([&](const Gruppe& g) {
      const int a = paare[g.paar].art_nr;
      if (a == keines) return false;
      const int andere = groesste_summe[z(a)] - groesste[g.paar];
      return g.kzahl > ueber[z(a)] || g.kzahl + andere < ueber[z(a)];
    });
  }

  // Once the groups are in order: the sGK and sLK pairs that have groups.
  void vorbereiten() {
    for (auto& v : paare_der_art_) v.clear();
    for (std::size_t p = 0; p < s_.k.paare().size(); ++p) {
      const int a = s_.k.paare()[p].art_nr;
      if (a != keines && s_.tafel.groesste(p) > 0) paare_der_art_[z(a)].push_back(static_cast<int>(p));
    }
  }

  // What may still beat the best so far at the node at `stelle` (its list from there on).
  enum class Urteil {
    nichts,     // no leaf below
    nur_blatt,  // at most P's own leaf: no drop from this node on
    alles,
  };

  Urteil knoten_urteil(Ebene& e, std::size_t stelle) {
    if (mit_mindestzahlen && wann_ == Regelschranken::nach_groesse && !regeln_ &&
        s_.ebenen_gebildet > viele_ebenen) {
      regeln_einschalten(true);
    }
    const int anker = stelle < e.ende ? static_cast<int>(s_.gruppe_an(stelle).paar) : keines;
    std::int64_t kosten = 0;
    for (int a = 0; a < 2; ++a) {
      const int m = e.ueber[z(a)];
      const int d = e.defizit_ueber[z(a)];
      if (d > m) return Urteil::nichts;
      if (m == 0) continue;
      if (d > kosten_.defizite_moeglich(e, a, keines)) return Urteil::nichts;
      // The table of the rules chooses from the same groups with more conditions, so it is never
      // cheaper than the cheapest removal per kind; where it is made, that one is needed only for
      // the points of the kind.
      if (regeln_ && mindest_.punkte[z(a)] == 0) continue;
      const bool eigener = anker != keines && s_.k.paare()[z(anker)].art_nr == a;
      const std::int64_t k = kosten_.kosten_voll(e, a, eigener ? anker : keines);
      if (k >= unendlich || kosten_.punkte_verfehlt(a, k)) return Urteil::nichts;
      if (!regeln_) kosten += k;
    }
    if (regeln_) kosten = regeln_->regel_kosten(e, stelle, keines, 0, 0, AlleZulassen{});
    if (kosten >= unendlich || e.summe - kosten <= s_.wert) return Urteil::nichts;
    if (s_.je_ebene && stelle < e.ende && !schaetzung_.schaetzung_laesst_zu(e, s_.gruppe_an(stelle), stelle, keines, 0, kosten)) {
      return Urteil::nur_blatt;
    }
    return Urteil::alles;
  }

  // The same for the drop branch of the node's group g, from what the node knows (its list after
  // g, without g's pair): a bound for the child, before the child's list is made.
  bool kind_lohnt(Ebene& e, const Gruppe& g) {
    const int ga = s_.k.paare()[g.paar].art_nr;
    std::int64_t kosten = g.pkt;
    for (int a = 0; a < 2; ++a) {
      const bool eigene = a == ga;
      const int m = std::max(0, e.ueber[z(a)] - (eigene ? g.kzahl : 0));
      const int d = e.defizit_ueber[z(a)] - (eigene ? g.defizite : 0);
      if (d > m) return false;
      if (m == 0) continue;
      if (d > kosten_.defizite_moeglich(e, a, eigene ? static_cast<int>(g.paar) : keines)) return false;
      if (regeln_ && mindest_.punkte[z(a)] == 0) continue;  // as in knoten_urteil
      const std::int64_t k =
          eigene ? kosten_.kosten_ohne_anker(e, a, static_cast<int>(g.paar))[z(m)] : kosten_.kosten_voll(e, a, keines);
      if (k >= unendlich || kosten_.punkte_verfehlt(a, k + (eigene ? g.pkt : 0))) return false;
      if (!regeln_) kosten += k;
    }
    if (!regeln_) return e.summe - kosten > s_.wert;
    const std::size_t stelle = e.anfang + e.i;
    // A group of a kind without a limit leaves the sGK and sLK courses free; its courses still go.
    const int paar = static_cast<int>(g.paar);
    const std::int64_t eigene = ga == keines ? g.pkt : 0;
    const std::int64_t regel = regeln_->regel_kosten(e, stelle, paar, g.kzahl, g.pkt, AlleZulassen{});
    if (regel >= unendlich || e.summe - (regel + eigene) <= s_.wert) return false;
    return !s_.je_ebene || schaetzung_.schaetzung_laesst_zu(e, g, stelle, paar, eigene, regel);
  }

  // Whether some leaf below a fresh frame may beat the best so far, asked of the rules themselves:
  // of the least counts (where the bounds that see the rules are on), then of the witness search.
  bool erreichbar(Ebene& e) {
    const auto& kap = umfang_.kapazitaeten(e);
    if (bloecke_ && !umfang_.reicht(e, *bloecke_)) return false;
    return zeugen_.erreichbar(e, kap);
  }

  // The points of some admissible leaf of the root frame, -1 when none is found (erreichbarkeit.hpp).
  std::int64_t wert_einer_wahl(Ebene& wurzel) {
    return zeugen_.wert_einer_wahl(wurzel, umfang_.kapazitaeten(wurzel));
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
  // leaf or any leaf below could improve (`knoten_urteil`, the upper limits of the kept courses).
  void ueberspringen(Ebene& e) {
    constexpr std::size_t lohnt_ab = 64;  // shorter lists are walked node by node
    std::size_t stelle = e.anfang + e.i;
    if (!e.schwellen_da) {
      if (e.ende - stelle < lohnt_ab) return;
      kosten_.schwellen_setzen(e);
    }
    while (stelle < e.ende) {
      const Gruppe& g = s_.gruppe_an(stelle);
      if (g.pkt < e.schwelle[s_.k.klasse(g.paar, g.kzahl)]) break;
      s_.verbrauchen(e, stelle);
      ++e.i;
      ++stelle;
    }
  }

 private:
  static constexpr bool mit_mindestzahlen = requires(const R& r) { r.mindestzahlen(); };  // the rules give least counts per subject
  static constexpr bool mit_hoechstzahlen = requires(const R& r) { r.hoechstzahlen(); };  // ... and greatest counts
  static constexpr int viele_kandidaten = 64;
  static constexpr std::uint64_t viele_ebenen = 1000;  // frames opened: the tree is not small after all
  static constexpr std::size_t kleine_regeltafel = 1024;  // the FHR's: 12 x 5 x 8 entries
  static constexpr int sehr_viele_kandidaten = 256;

  // The minimum rules as least counts per subject, where the rules give them.
  static FachMindestzahlen mindestzahlen([[maybe_unused]] const R& regeln) {
    if constexpr (mit_mindestzahlen) {
      return regeln.mindestzahlen();
    } else {
      return {};
    }
  }

  // The upper limits as greatest counts of sets of subjects, where the rules give them.
  static FachHoechstzahlen hoechstzahlen([[maybe_unused]] const R& regeln) {
    if constexpr (mit_hoechstzahlen) {
      return regeln.hoechstzahlen();
    } else {
      return {};
    }
  }

  Suchstand<R>& s_;
  Regelschranken wann_;
  const FachMindestzahlen mindest_;
  std::array<std::vector<int>, 2> paare_der_art_;  // sGK and sLK pairs that have groups
  BilligsteHier<R> billigste_hier_;
  Kostenschranke<R> kosten_;
  std::optional<const Regelbloecke> bloecke_;  // made when the bounds that see the rules join
  Umfangschranke<R> umfang_;
  std::optional<Regelschranke<R>> regeln_;  // records with many candidates only
  Erreichbarkeit<R> zeugen_;
  Schaetzschranke<R> schaetzung_;
};

}  // namespace oberstufe::auswahl_detail
