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
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/selection/billigste_hier.hpp"
#include "engine/selection/erreichbarkeit.hpp"
#include "engine/selection/kostenschranke.hpp"
#include "engine/selection/kostentafel.hpp"
#include "engine/selection/regelbloecke.hpp"
#include "engine/selection/regelkosten.hpp"
#include "engine/selection/regelschranke.hpp"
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
  Suchschranken(Suchstand<R>& s, Regelschranken wann)
      : s_(s),
        wann_(wann),
        mindest_(mindestzahlen(s.regeln)),
        billigste_hier_(s),
        kosten_(s, paare_der_art_, mindest_, billigste_hier_),
        umfang_(s, paare_der_art_, mindest_),
        zeugen_(s, paare_der_art_, mindest_, wann != Regelschranken::nie && s.k.anzahl() > viele_kandidaten) {
    if constexpr (mit_mindestzahlen) {
      if (wann == Regelschranken::nie) {
        bloecke_.emplace(mindest_, s.k.paare());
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
    if (s_.je_ebene && stelle < e.ende && !schaetzung_laesst_zu(e, s_.gruppe_an(stelle), stelle, keines, 0, kosten)) {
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
    return !s_.je_ebene || schaetzung_laesst_zu(e, g, stelle, paar, eigene, regel);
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
  static constexpr int viele_kandidaten = 64;
  static constexpr std::uint64_t viele_ebenen = 1000;  // frames opened: the tree is not small after all
  static constexpr std::size_t kleine_regeltafel = 1024;  // the FHR's: 12 x 5 x 8 entries
  static constexpr int sehr_viele_kandidaten = 256;

  // An average: zaehler / nenner, none where nenner is 0.
  struct Schnitt {
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
  };

  // Whether a drop from the node on (its group g first) may lead to a leaf worth more than the best
  // so far, asked of the estimate that the walk takes before every drop; for lists formed anew,
  // along which averages do not fall. A leaf Q = P without X below such a drop is evaluated in the
  // frame opened by leaving out the last group h of X, at a node P_h whose estimate let the walk go
  // on: S(P_h) - round((n(P_h) - kurse) a_h) > best (best then no smaller than now), a_h = h's
  // average. Points are whole numbers, so the rounded product is at most S(P_h) - best - 1, and the
  // product below S(P_h) - best - 1/2, up to the rounding of doubles. As S(P_h) = S(Q) + pkt(h) and
  // n(P_h) = n(Q) + kzahl(h), that is S(Q) - (n(Q) - kurse) a_h > best + 1/2 less that rounding, so
  // W = S(Q) - (n(Q) - kurse) a is at least as large for every a <= a_h, n(Q) being at least kurse.
  // With at most 2^17 candidates (points up to 15) the product stays below 2^21 and errs by less than
  // 2^-30, while W, a fraction whose denominator is under 2^25 (a's, at most the candidates or a
  // group's size, times g's size in `gewinn`), lies at least 2^-26 away from best + 1/2 unless it is
  // that: so W >= best + 1/2. Beyond that, W > best - 1 (the rounding alone is worth less than 1/2).
  // The groups of X come from g on, ascending by average, so a_h is no smaller than g's
  // average, nor than the average of X's m sGK and sLK courses (`ueber`, together C >= `kosten`
  // points). With a = max(a_g, C / m), W = S(P) - C - (n(P) - m - kurse) a + the sum over X's other
  // courses of (a - points), at most the sum over those under a of the courses of the other kinds
  // that may go below. That is largest at C = `kosten`: C only enters a beyond a_g, where W falls
  // by n(P) - kurse - (the other courses under a) >= m per unit of a (P holds kurse + m of sGK and sLK).
  // a_h is no smaller either than `letzter` (see letzter_schnitt), and a larger a only lowers W.
  bool schaetzung_laesst_zu(const Ebene& e, const Gruppe& g, std::int64_t kosten, const Schnitt& letzter) const {
    const Schnitt a = kleinstes_a(e, g, kosten, letzter);
    return w_uebersteigt(e, g, a.zaehler, a.nenner, kosten);
  }

  // a = max(a_g, C / m, letzter) for C = kosten.
  static Schnitt kleinstes_a(const Ebene& e, const Gruppe& g, std::int64_t kosten, const Schnitt& letzter) {
    const std::int64_t m = e.ueber[0] + e.ueber[1];
    Schnitt a{g.pkt, g.kzahl};
    if (m > 0 && kosten * a.nenner > a.zaehler * m) a = {kosten, m};
    if (letzter.nenner > 0 && letzter.zaehler * a.nenner > a.zaehler * letzter.nenner) a = letzter;
    return a;
  }

  // Whether x / d, an upper bound of W, lets W reach best + 1/2 (or pass best - 1; see above).
  bool reicht(std::int64_t x, std::int64_t d) const {
    return genau_ ? 2 * x >= d * (2 * s_.wert + 1) : x > d * (s_.wert - 1);
  }

  // A least average of the last group h of any X below the node at `stelle` (with `paar`, the drop
  // branch of g, whose pair leaves out exactly g). X leaves out exactly `ueber` courses of each of
  // sGK and sLK, one group per pair, each with an average of at most a_h (X's groups stand ascending
  // by average); a group of pair p and size j has at least `billigste` points, so it has j <= J_p(a_h),
  // J_p(T) the largest size whose cheapest group has an average of at most T. So the sizes J_p(a_h)
  // of a kind's pairs add up to at least what X leaves out of that kind, and a_h is at least the
  // least T at which they do.
  Schnitt letzter_schnitt(Ebene& e, const Gruppe& g, std::size_t stelle, int paar) {
    Schnitt best;
    const int g_art = paar == keines ? keines : s_.k.paare()[z(paar)].art_nr;
    for (int a = 0; a < 2; ++a) {
      const int noetig = e.ueber[z(a)] - (a == g_art ? g.kzahl : 0);
      if (noetig <= 0) continue;
      schnitte_.clear();
      for (int p : paare_der_art_[z(a)]) {
        if (p == paar) continue;
        const int bis = std::min({s_.tafel.groesste(z(p)), noetig, e.im_paar[z(p)]});
        for (int j = 1; j <= bis; ++j) {
          const std::int64_t pkt = billigste_hier_(e, static_cast<std::uint32_t>(p), j, stelle);
          if (pkt < unendlich) schnitte_.push_back({pkt, j, p});
        }
      }
      std::sort(schnitte_.begin(), schnitte_.end(), [](const Groesse& x, const Groesse& y) {
        return x.pkt * y.j < y.pkt * x.j;
      });
      // Sweep T upwards: J_p(T) grows at each size of p passed.
      groesste_bis_.assign(s_.k.paare().size(), 0);
      int summe = 0;
      for (const auto& x : schnitte_) {
        int& groesste = groesste_bis_[z(x.paar)];
        if (x.j <= groesste) continue;
        summe += x.j - groesste;
        groesste = x.j;
        if (summe < noetig) continue;
        if (best.nenner == 0 || x.pkt * best.nenner > best.zaehler * x.j) best = {x.pkt, x.j};
        break;
      }
    }
    return best;
  }

  // Whether W = S(P) - C - (n(P) - m - kurse) a + the sum over X's courses of other kinds of
  // (a - points) reaches best + 1/2, for a = zaehler / nenner (no smaller than g's average) and
  // C = kosten. That sum is bounded by the courses of those kinds under a that may go, and, with
  // many candidates, by `gewinn`. A leaf Q that beats the best has S(Q) >= best + 1, so X's courses
  // of other kinds have at most S(P) - C - best - 1 points; for a number of them, the cheapest
  // add the most and leave the most room, so the sum takes the cheapest first, as many as fit.
  bool w_uebersteigt(const Ebene& e, const Gruppe& g, std::int64_t zaehler, std::int64_t nenner,
                     std::int64_t kosten) const {
    const std::int64_t m = e.ueber[0] + e.ueber[1];
    const std::int64_t w = nenner * (e.summe - kosten) - static_cast<std::int64_t>(e.n - s_.mass.kurse - m) * zaehler;
    std::int64_t unter = 0;
    std::int64_t raum = std::max<std::int64_t>(0, e.summe - kosten - s_.wert - 1);
    // Candidates have points above 0.
    for (int pkt = 1; pkt <= hoechste_punkte && nenner * pkt < zaehler; ++pkt) {
      const std::int64_t zahl = std::min<std::int64_t>(e.andere_punkte[z(pkt)], raum / pkt);
      unter += zahl * (zaehler - nenner * pkt);
      raum -= zahl * pkt;
    }
    if (!regeln_ || reicht(w, nenner) || !reicht(w + unter, nenner)) return reicht(w + unter, nenner);
    // Both sides times g.kzahl; `gewinn` only decides between the two answers above (it is no less than 0).
    return reicht(g.kzahl * w + std::min(g.kzahl * unter, gewinn(zaehler, nenner)), g.kzahl * nenner);
  }

  // The most the courses of other kinds in X add to W, times nenner and g's size: X holds at most
  // one group y per pair, each following g in the order (X's groups follow g), so with an average
  // of at least a_g, g's average (averages do not fall along a list); y adds k a - pkt(y), at most
  // k a less the fewest points such a k-group can have (`linien_bilden`).
  std::int64_t gewinn(std::int64_t zaehler, std::int64_t nenner) const {
    std::int64_t summe = 0;
    for (std::size_t p = 0; p + 1 < linien_anfang_.size(); ++p) {
      std::int64_t best = 0;
      for (std::size_t i = linien_anfang_[p]; i < linien_anfang_[p + 1]; ++i) {
        best = std::max(best, linien_[i].k * zaehler * linien_g_ - linien_[i].b * nenner);
      }
      summe += best;
    }
    return summe;
  }

  // For the node's group g (at `stelle`): per pair of another kind and each size k of a group of it
  // that may follow g, k and the fewest points such a group can have (times g's size).
  void linien_bilden(Ebene& e, const Gruppe& g, std::size_t stelle, int paar) {
    if (e.andere_i != e.i) andere_bilden(e);
    linien_.clear();
    linien_anfang_.assign(1, 0);
    linien_g_ = g.kzahl;
    const auto& paare = s_.k.paare();
    const tFachArt g_art = paare[g.paar].art;
    const int* g_kurse = s_.kurse_an(stelle);
    const int g_erster = *std::min_element(g_kurse, g_kurse + g.kzahl);
    for (std::size_t p = 0; p + 1 < e.andere_anfang.size(); ++p) {
      const auto anfang = e.andere_anfang[p];
      const auto ende = e.andere_anfang[p + 1];
      if (e.andere_paar[p] == paar) {
        // The drop branch of g, a group of this pair: the pair leaves out g and nothing else.
        linien_.push_back({g.kzahl, g.pkt * g.kzahl});
        linien_anfang_.push_back(linien_.size());
        continue;
      }
      std::int64_t unten = 0;
      std::int64_t oben = 0;
      const tFachArt art = paare[z(e.andere_paar[p])].art;
      const auto kap = static_cast<std::size_t>(fach_kap(e, paare[z(e.andere_paar[p])].fach));
      // A group of g's average and size and of g's kind but of another pair follows g only when its
      // first course does, so only when all its courses come after g's first (candidates stand in
      // course order). g's own pair may give g itself.
      const bool eigenes_paar = e.andere_paar[p] == static_cast<int>(g.paar);
      const int danach = art == g_art && !eigenes_paar ? spaetere_kurse(e, e.andere_paar[p], g_erster) : g.kzahl;
      for (std::size_t i = 0; anfang + i < ende && i < kap; ++i) {
        const auto k = static_cast<std::int64_t>(i + 1);
        unten += e.andere_sortiert[anfang + i];
        oben += e.andere_sortiert[ende - 1 - i];
        // The fewest points of a k-group that follows g: an average above a_g, or a_g itself at
        // fewer courses than g (a larger group of equal average comes before g), or at as many
        // unless its courses come first (kind first, then course by course).
        const bool gleich_danach = k < g.kzahl || (k == g.kzahl && !(art < g_art) && danach >= g.kzahl);
        const std::int64_t noetig = gleich_danach ? (k * g.pkt + g.kzahl - 1) / g.kzahl : k * g.pkt / g.kzahl + 1;
        if (oben < noetig) break;  // the k best fall short, and so do more
        linien_.push_back({k, std::max(noetig, unten) * g.kzahl});
      }
      linien_anfang_.push_back(linien_.size());
    }
  }

  // The courses of the pair in P that may go below the node and come after course `nach`.
  int spaetere_kurse(const Ebene& e, int paar, int nach) const {
    int zahl = 0;
    for (int c : s_.k.paare()[z(paar)].kurse) {
      if (c > nach && darf_gehen(e, c)) ++zahl;
    }
    return zahl;
  }

  // Whether course c of a pair of another kind is in P and may go below the node (see andere_bilden).
  bool darf_gehen(const Ebene& e, int c) const {
    return Suchstand<R>::enthalten(s_.p, c) && e.letzte[z(c)] >= static_cast<int>(e.i);
  }

  // The most courses of subject f that one group of a kind without a limit may take out of P: a leaf
  // below meets the minimum rules, which see such courses only through f's count, so it keeps at
  // least f's least count, and a rule's number where f is the only subject of P that meets that
  // "one of" rule (no other subject's count grows along a path). Per frame, as P stays.
  int fach_kap(Ebene& e, tFach f) {
    int& kap = e.kap_je_fach[ordinal(f)];
    if (kap != keines) return kap;
    const int n = s_.zaehl.fach(f);
    kap = n - mindest_.fest[ordinal(f)];
    for (const auto& regel : mindest_.eine_von) {
      if (n < regel.mindestens || std::find(regel.faecher.begin(), regel.faecher.end(), f) == regel.faecher.end()) continue;
      const bool allein = std::none_of(regel.faecher.begin(), regel.faecher.end(), [&](tFach x) {
        return x != f && s_.zaehl.fach(x) >= regel.mindestens;
      });
      if (allein) kap = std::min(kap, n - regel.mindestens);
    }
    kap = std::max(kap, 0);
    return kap;
  }

  // Per pair of another kind, the points of its courses in P that may go below the node: in a group
  // of the list from the node on, or in one that lists below may form anew.
  void andere_bilden(Ebene& e) {
    e.andere_sortiert.clear();
    e.andere_anfang.assign(1, 0);
    e.andere_paar.clear();
    for (std::size_t q = 0; q < s_.k.paare().size(); ++q) {
      const auto& paar = s_.k.paare()[q];
      if (paar.art_nr != keines || s_.paar_weg[q]) continue;
      const auto anfang = e.andere_sortiert.size();
      for (int c : paar.kurse) {
        if (darf_gehen(e, c)) e.andere_sortiert.push_back(s_.k.kurs(c).kurs_punkte);
      }
      if (e.andere_sortiert.size() == anfang) continue;
      std::sort(e.andere_sortiert.begin() + static_cast<std::ptrdiff_t>(anfang), e.andere_sortiert.end());
      e.andere_anfang.push_back(e.andere_sortiert.size());
      e.andere_paar.push_back(static_cast<int>(q));
    }
    e.andere_i = e.i;
  }

  // The same seeing the subject rules. Every group of X has an average of at most a_h, and W falls
  // with a and with C; so a group whose average (or g's, if larger) gives W short of that already at
  // the least cost that any X can have lies in no such X. Without those groups the least cost of X
  // (`regel_kosten`) can only grow, which may bar more; repeated until nothing changes. `paar` (if
  // any) leaves out exactly g's courses (the drop branch of g); `eigene` are points of courses of
  // other kinds known to go (W counts them among the other courses); `kosten` is a least cost of
  // X's sGK and sLK courses.
  bool schaetzung_laesst_zu(Ebene& e, const Gruppe& g, std::size_t stelle, int paar, std::int64_t eigene,
                            std::int64_t kosten) {
    if (regeln_) linien_bilden(e, g, stelle, paar);
    const Schnitt letzter = letzter_schnitt(e, g, stelle, paar);
    if (!schaetzung_laesst_zu(e, g, kosten, letzter)) return false;
    if (!regeln_) return true;
    for (;;) {
      const auto zulassen = [&](int j, std::int64_t pkt) {
        return pkt * g.kzahl <= g.pkt * j || w_uebersteigt(e, g, pkt, j, kosten);
      };
      const std::int64_t neu = regeln_->regel_kosten(e, stelle, paar, g.kzahl, g.pkt, zulassen, true);
      // The same choices as before, or no dearer: W from the rules and the other kinds together.
      if (neu == Regelschranke<R>::keine_antwort) {
        return gemeinsam_laesst_zu(e, paar, g.kzahl, kleinstes_a(e, g, kosten, letzter));
      }
      if (neu >= unendlich || e.summe - (neu + eigene) <= s_.wert) return false;
      if (neu <= kosten) return gemeinsam_laesst_zu(e, paar, g.kzahl, kleinstes_a(e, g, kosten, letzter));
      kosten = neu;
      if (!schaetzung_laesst_zu(e, g, kosten, letzter)) return false;
    }
  }

  // W with the rules and the courses of other kinds in one table. The table of the rules counts
  // every course of another kind as staying, while W's gain lets those under a go; both are bounds
  // of one X, so for the subjects that a rule names they come from one table instead: per subject,
  // how many of its sGK, sLK and other courses stay, at the points of the sGK and sLK courses that
  // go (times nenner and g's size) less the gain of the others that go, each pair of another kind
  // leaving out one of its groups in `linien_` or none, as in `gewinn`. The gains of the subjects
  // that no rule names add up apart. The sGK and sLK choices are those of the last `regel_kosten`,
  // which every X below keeps to. a = a_h or less; W falls with a, as above.
  bool gemeinsam_laesst_zu(const Ebene& e, int fest_paar, int fest_zahl, const Schnitt& a) {
    const auto& paare = s_.k.paare();
    const std::int64_t d = a.nenner * linien_g_;  // W times d is what the table counts
    // Per subject: the most gain for each number of its courses of other kinds that go.
    gewinne_.resize(bloecke_->fach_paare.size());
    for (auto& t : gewinne_) t.assign(1, 0);
    for (std::size_t p = 0; p + 1 < linien_anfang_.size(); ++p) {
      auto& t = gewinne_[ordinal(paare[z(e.andere_paar[p])].fach)];
      neue_gewinne_ = t;
      for (std::size_t i = linien_anfang_[p]; i < linien_anfang_[p + 1]; ++i) {
        const auto k = static_cast<std::size_t>(linien_[i].k);
        const std::int64_t gewinn = linien_[i].k * a.zaehler * linien_g_ - linien_[i].b * a.nenner;
        if (neue_gewinne_.size() < t.size() + k) neue_gewinne_.resize(t.size() + k, kein_gewinn);
        for (std::size_t n = 0; n < t.size(); ++n) {
          if (t[n] != kein_gewinn) neue_gewinne_[n + k] = std::max(neue_gewinne_[n + k], t[n] + gewinn);
        }
      }
      t.swap(neue_gewinne_);
    }
    // Where no subject that a rule names has such a course that may go, the table sees nothing that
    // W above does not, so it is not made.
    bool geteilt = false;
    for (std::size_t f = 0; f < bloecke_->fach_paare.size(); ++f) {
      geteilt = geteilt || (gewinne_[f].size() > 1 && !regeln_->frei(static_cast<tFach>(f)));
    }
    if (!geteilt) return true;
    skaliert_.resize(paare.size());
    for (std::size_t q = 0; q < paare.size(); ++q) {
      if (paare[q].art_nr == keines) continue;
      skaliert_[q] = regeln_->wahlen()[q];
      for (auto& w : skaliert_[q]) w.kosten *= d;
    }
    std::int64_t frei = 0;      // the gain of the subjects that no rule names
    std::int64_t zuschlag = 0;  // added to make every cost of the table no less than 0
    andere_je_fach_.resize(bloecke_->fach_paare.size());
    for (std::size_t f = 0; f < bloecke_->fach_paare.size(); ++f) {
      const auto& t = gewinne_[f];
      const std::int64_t best = *std::max_element(t.begin(), t.end());
      if (regeln_->frei(static_cast<tFach>(f))) {
        frei += best;
        continue;
      }
      if (s_.zaehl.fach(static_cast<tFach>(f)) == 0) continue;  // not in the table
      const int andere = regeln_->andere_kurse(e, static_cast<tFach>(f));
      auto& wahl = andere_je_fach_[f];
      wahl.clear();
      for (std::size_t n = 0; n < t.size() && static_cast<int>(n) <= andere; ++n) {
        if (t[n] != kein_gewinn) wahl.push_back({andere - static_cast<int>(n), best - t[n]});
      }
      zuschlag += best;
    }
    if (!gemeinsam_) gemeinsam_.emplace(mindest_, s_.mass.gk, s_.mass.lk);
    const std::int64_t tafel =
        regeln_->regel_tafel(*gemeinsam_, e, fest_paar, fest_zahl, skaliert_, &andere_je_fach_);
    if (tafel >= unendlich) return false;
    const std::int64_t o = e.n - s_.mass.kurse - (e.ueber[0] + e.ueber[1]);
    const std::int64_t w = d * e.summe - linien_g_ * o * a.zaehler - (tafel - zuschlag) + frei;
    return reicht(w, d);
  }

  // The minimum rules as least counts per subject, where the rules give them.
  static FachMindestzahlen mindestzahlen([[maybe_unused]] const R& regeln) {
    if constexpr (mit_mindestzahlen) {
      return regeln.mindestzahlen();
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
  const bool genau_ = s_.k.anzahl() <= (1 << 17);  // see schaetzung_laesst_zu
  struct Groesse {
    std::int64_t pkt;  // the cheapest group of the pair and size
    int j;
    int paar;
  };
  std::vector<Groesse> schnitte_;  // letzter_schnitt
  static constexpr std::int64_t kein_gewinn = std::numeric_limits<std::int64_t>::min() / 4;
  std::vector<std::vector<Regelkosten::Wahl>> skaliert_;  // gemeinsam_laesst_zu
  std::vector<std::vector<std::int64_t>> gewinne_;
  std::vector<std::int64_t> neue_gewinne_;
  std::vector<std::vector<Regelkosten::Wahl>> andere_je_fach_;
  std::optional<Regelkosten> gemeinsam_;
  std::vector<int> groesste_bis_;

  std::optional<const Regelbloecke> bloecke_;  // made when the bounds that see the rules join
  Umfangschranke<R> umfang_;
  std::optional<Regelschranke<R>> regeln_;  // records with many candidates only
  struct Linie {
    std::int64_t k;
    std::int64_t b;
  };
  std::vector<Linie> linien_;  // see linien_bilden
  std::vector<std::size_t> linien_anfang_;
  std::int64_t linien_g_ = 1;

  Erreichbarkeit<R> zeugen_;
};

}  // namespace oberstufe::auswahl_detail
