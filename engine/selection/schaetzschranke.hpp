#pragma once
// The estimate bound W of the selection search: whether a drop from a node on (its group g first)
// may lead to a leaf worth more than the best so far, asked of the estimate that the walk takes
// before every drop; for lists formed anew, along which averages do not fall. A leaf Q = P without
// X below such a drop is evaluated in the frame opened by leaving out the last group h of X, at a
// node P_h whose estimate let the walk go on: S(P_h) - round((n(P_h) - kurse) a_h) > best (best
// then no smaller than now), a_h = h's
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
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/checks/fach_mindestzahlen.hpp"
#include "engine/selection/billigste_hier.hpp"
#include "engine/selection/kostentafel.hpp"
#include "engine/selection/regelkosten.hpp"
#include "engine/selection/regelschranke.hpp"
#include "engine/selection/suchstand.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R>
class Schaetzschranke {
 public:
  // `paare_der_art`: the sGK and sLK pairs that have groups, once the groups are in order; `regeln`:
  // the table of the rules, once it is made.
  Schaetzschranke(Suchstand<R>& s, const std::array<std::vector<int>, 2>& paare_der_art,
                  const FachMindestzahlen& mindest, BilligsteHier<R>& billigste_hier,
                  std::optional<Regelschranke<R>>& regeln)
      : s_(s), paare_der_art_(paare_der_art), mindest_(mindest), billigste_hier_(billigste_hier), regeln_(regeln) {}

  // Whether a drop from the node at `stelle` on (its group g first) may lead to a leaf worth more
  // than the best so far: W (above), and where the table of the rules is made, the same seeing the
  // subject rules. Every group of X has an average of at most a_h, and W falls with a and with C;
  // so a group whose average (or g's, if larger) gives W short of that already at the least cost
  // that any X can have lies in no such X. Without those groups the least cost of X (`regel_kosten`)
  // can only grow, which may bar more; repeated until nothing changes. `paar` (if any) leaves out
  // exactly g's courses (the drop branch of g); `eigene` are points of courses of other kinds known
  // to go (W counts them among the other courses); `kosten` is a least cost of X's sGK and sLK courses.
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

 private:
  // An average: zaehler / nenner, none where nenner is 0.
  struct Schnitt {
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
  };

  // W at the least a that X allows (a_g, C / m and `letzter`), for C = `kosten`.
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

  // Whether x / d, an upper bound of W, lets W reach best + 1/2 (or pass best - 1; see the head of this file).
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
      if (n < regel.mindestens) continue;
      if (std::find(regel.faecher.begin(), regel.faecher.end(), f) == regel.faecher.end()) continue;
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
    gewinne_.resize(KursZaehlung::faecher);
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
    for (std::size_t f = 0; f < KursZaehlung::faecher; ++f) {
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
    andere_je_fach_.resize(KursZaehlung::faecher);
    for (std::size_t f = 0; f < KursZaehlung::faecher; ++f) {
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

  Suchstand<R>& s_;
  const std::array<std::vector<int>, 2>& paare_der_art_;
  const FachMindestzahlen& mindest_;
  BilligsteHier<R>& billigste_hier_;
  std::optional<Regelschranke<R>>& regeln_;
  const bool genau_ = s_.k.anzahl() <= (1 << 17);  // see the head of this file
  struct Groesse {
    std::int64_t pkt;  // the cheapest group of the pair and size
    int j;
    int paar;
  };
  std::vector<Groesse> schnitte_;  // letzter_schnitt
  std::vector<int> groesste_bis_;
  struct Linie {
    std::int64_t k;
    std::int64_t b;
  };
  std::vector<Linie> linien_;  // see linien_bilden
  std::vector<std::size_t> linien_anfang_;
  std::int64_t linien_g_ = 1;
  static constexpr std::int64_t kein_gewinn = std::numeric_limits<std::int64_t>::min() / 4;
  std::vector<std::vector<Regelkosten::Wahl>> skaliert_;  // gemeinsam_laesst_zu
  std::vector<std::vector<std::int64_t>> gewinne_;
  std::vector<std::int64_t> neue_gewinne_;
  std::vector<std::vector<Regelkosten::Wahl>> andere_je_fach_;
  std::optional<Regelkosten> gemeinsam_;
};

}  // namespace oberstufe::auswahl_detail
