#pragma once
// A bound of the selection search that asks the rules themselves: whether some set X of removable
// courses holds exactly the wanted number of sGK and sLK courses and no more per pair than allowed,
// leaves the minimum rules and the upper limits met, and costs fewer points than a limit. It decides
// the courses cheapest first, leaving one out before keeping it, and gives up after a number of
// steps, answering then that such an X may exist (so that, as a bound, it never cuts wrongly).
// Before each step it prices the courses still to go: the cheapest of each kind, or, where an upper
// limit of a set of subjects is exceeded and that raises the price at the start of the question, the
// cheapest that hold enough courses of that set; with many courses over such a limit, that alone
// ends most questions.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/checks/fach_hoechstzahlen.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kurs_zaehlung.hpp"
#include "engine/selection/auswahl_mass.hpp"

namespace oberstufe::auswahl_detail {

template <AuswahlRegeln R>
class Zeugensuche {
 public:
  // Starts a question about course pairs numbered 0 .. paare-1 with at most `kurse` courses.
  void neu(std::size_t paare, std::size_t kurse) {
    kurse_.clear();
    kurse_.reserve(kurse);
    kap_.assign(paare, 0);
    weg_.assign(paare, 0);
    rest_.assign(paare, 0);
    art_.assign(paare, 0);
  }

  // Every selection that meets the minimum rules holds sGK and sLK courses of at least these points.
  void punkte_mindestens(const std::array<std::int64_t, 2>& punkte) { mindestpunkte_ = punkte; }

  // Every selection within the upper limits holds at most so many courses of these sets of
  // subjects; kept until the next call.
  void hoechstens(const FachHoechstzahlen& h) { hoechst_ = h; }

  // At most `kap` courses of the pair may go.
  void kapazitaet(int paar, int kap) { kap_[z(paar)] = kap; }

  // A removable course of a pair, of kind 0 (sGK) or 1 (sLK).
  void dazu(const tKurs& kurs, int paar, int art) {
    kurse_.push_back({&kurs, paar});
    art_[z(paar)] = art;
    ++rest_[z(paar)];
  }

  // Whether some X takes exactly `soll` courses of each kind out of the course list counted in
  // `zaehl` and costs less than `grenze`; `zaehl` is the same again on return.
  bool moeglich(const R& regeln, KursZaehlung& zaehl, const std::array<int, 2>& soll, std::int64_t grenze,
                long budget) {
    beste_suchen_ = false;
    return beginnen(regeln, zaehl, soll, grenze, budget);
  }

  // The cost of the cheapest such X found within the budget (each one found lowers the limit for
  // the next and leaves `nach_jedem` steps to find it), -1 when none was found.
  std::int64_t billigster(const R& regeln, KursZaehlung& zaehl, const std::array<int, 2>& soll, long budget,
                          long nach_jedem) {
    beste_suchen_ = true;
    nach_erstem_ = nach_jedem;
    bester_ = -1;
    beginnen(regeln, zaehl, soll, std::numeric_limits<std::int64_t>::max(), budget);
    return bester_;
  }

  long schritte() const { return schritte_; }

 private:
  bool beginnen(const R& regeln, KursZaehlung& zaehl, const std::array<int, 2>& soll, std::int64_t grenze,
                long budget) {
    regeln_ = &regeln;
    zaehl_ = &zaehl;
    soll_ = soll;
    hat_ = {0, 0};
    grenze_ = grenze;
    budget_ = budget;
    schritte_ = 0;
    std::sort(kurse_.begin(), kurse_.end(), [](const Eintrag& x, const Eintrag& y) {
      if (x.kurs->kurs_punkte != y.kurs->kurs_punkte) return x.kurs->kurs_punkte < y.kurs->kurs_punkte;
      return *x.kurs < *y.kurs;
    });
    for (int a = 0; a < 2; ++a) {
      rang_[z(a)].assign(kurse_.size() + 1, 0);
      praefix_[z(a)].reserve(kurse_.size() + 1);
      praefix_[z(a)].assign(1, 0);
      kapazitaet_[z(a)] = 0;
    }
    for (std::size_t p = 0; p < kap_.size(); ++p) kapazitaet_[z(art_[p])] += std::min(kap_[p], rest_[p]);
    for (std::size_t t = 0; t < kurse_.size(); ++t) {
      const int a = art_[z(kurse_[t].paar)];
      for (int b = 0; b < 2; ++b) rang_[z(b)][t + 1] = rang_[z(b)][t] + (b == a ? 1 : 0);
      praefix_[z(a)].push_back(praefix_[z(a)].back() + kurse_[t].kurs->kurs_punkte);
    }
    grenzen_vorbereiten();
    if (!grenzen_lohnen()) return false;
    // The courses no X takes stay in the list whatever X is.
    bleibt_ = zaehl;
    for (const auto& e : kurse_) bleibt_.weg(*e.kurs);
    if (regeln.maxima_unzulaessig(bleibt_)) return false;
    return zeuge(0, 0);
  }

  struct Eintrag {
    const tKurs* kurs;
    int paar;
  };

  static std::size_t z(int x) { return static_cast<std::size_t>(x); }

  // Decides the courses from position t on; `kosten` are the points of X so far.
  bool zeuge(std::size_t t, std::int64_t kosten) {
    if (++schritte_ > budget_) return !beste_suchen_;
    std::array<std::int64_t, 2> noch{};
    for (int a = 0; a < 2; ++a) {
      const int fehlt = soll_[z(a)] - hat_[z(a)];
      if (fehlt == 0) continue;
      // Each pair gives at most its share: too few left, or too expensive even at the cheapest.
      if (kapazitaet_[z(a)] < fehlt) return false;
      const int r = rang_[z(a)][t];
      if (z(r + fehlt) >= praefix_[z(a)].size()) return false;
      // The courses still to go take at least the cheapest `fehlt` points of the kind with them.
      noch[z(a)] = praefix_[z(a)][z(r + fehlt)] - praefix_[z(a)][z(r)];
    }
    if (!grenzen_einrechnen(t, noch)) return false;
    std::int64_t rest = 0;
    for (int a = 0; a < 2; ++a) {
      if (soll_[z(a)] == hat_[z(a)]) continue;
      const tFachArt art = a == 0 ? tFachArt::sGK : tFachArt::sLK;
      if (zaehl_->punkte_fachart(art) - noch[z(a)] < mindestpunkte_[z(a)]) return false;
      rest += noch[z(a)];
    }
    if (kosten + rest >= grenze_) return false;
    if (hat_ == soll_) {
      if (regeln_->maxima_unzulaessig(*zaehl_)) return false;
      if (!beste_suchen_) return true;
      bester_ = kosten;
      grenze_ = kosten;  // the next one must be cheaper
      if (budget_ > schritte_ + nach_erstem_) budget_ = schritte_ + nach_erstem_;
      return false;
    }
    const tKurs& c = *kurse_[t].kurs;
    const int p = kurse_[t].paar;
    const int a = art_[z(p)];
    // The course leaves the rest; the capacity of its pair follows.
    const auto beitrag = [&] { return std::min(kap_[z(p)] - weg_[z(p)], rest_[z(p)]); };
    kapazitaet_[z(a)] -= beitrag();
    --rest_[z(p)];
    bool gefunden = false;
    if (hat_[z(a)] < soll_[z(a)] && weg_[z(p)] < kap_[z(p)]) {
      zaehl_->weg(c);
      grenzen_zaehlen(t, -1);
      // The minimum rules ask for "at least": once broken, no larger X repairs them.
      if (!regeln_->mindest_unzulaessig(*zaehl_)) {
        ++hat_[z(a)];
        ++weg_[z(p)];
        kapazitaet_[z(a)] += beitrag();
        gefunden = zeuge(t + 1, kosten + c.kurs_punkte);
        kapazitaet_[z(a)] -= beitrag();
        --hat_[z(a)];
        --weg_[z(p)];
      }
      grenzen_zaehlen(t, 1);
      zaehl_->hinzu(c);
    }
    if (!gefunden) {
      // A kept course stays in every X below; the upper limits ask for "at most".
      bleibt_.hinzu(c);
      if (!regeln_->maxima_unzulaessig(bleibt_)) {
        kapazitaet_[z(a)] += beitrag();
        gefunden = zeuge(t + 1, kosten);
        kapazitaet_[z(a)] -= beitrag();
      }
      bleibt_.weg(c);
    }
    ++rest_[z(p)];
    kapazitaet_[z(a)] += beitrag();
    return gefunden;
  }

  // An upper limit (S, L) that the list exceeds at the start of a question (X only takes courses
  // away, so the others stay met), and per kind which courses from each position on are in S and the
  // points of the kind's courses in S and out of it, each cheapest first.
  struct Grenze {
    int ueber = 0;  // courses of S in the list beyond L, as X so far leaves it
    std::array<std::vector<int>, 2> rang_in;               // per position: the kind's courses of S before it
    std::array<std::vector<std::int64_t>, 2> praefix_in;   // points of the kind's first courses in S
    std::array<std::vector<std::int64_t>, 2> praefix_aus;  // ... and out of S
  };
  static constexpr std::size_t meiste_grenzen = 32;  // limits tracked per question, one bit each

  void grenzen_vorbereiten() {
    std::size_t n = 0;
    aktive_grenzen_ = 0;
    if (hoechst_.empty()) return;
    grenzen_an_.assign(kurse_.size(), 0);
    for (const auto& h : hoechst_) {
      int ueber = -h.hoechstens;
      for (const tFach f : h.faecher) ueber += zaehl_->fach(f);
      if (ueber <= 0 || n == meiste_grenzen) continue;
      if (grenzen_.size() <= n) grenzen_.emplace_back();
      Grenze& l = grenzen_[n];
      l.ueber = ueber;
      for (int a = 0; a < 2; ++a) {
        l.rang_in[z(a)].assign(kurse_.size() + 1, 0);
        l.praefix_in[z(a)].assign(1, 0);
        l.praefix_aus[z(a)].assign(1, 0);
      }
      for (std::size_t t = 0; t < kurse_.size(); ++t) {
        const int a = art_[z(kurse_[t].paar)];
        const bool in = ist_element(kurse_[t].kurs->kurs_fach, h.faecher);
        for (int b = 0; b < 2; ++b) l.rang_in[z(b)][t + 1] = l.rang_in[z(b)][t] + (b == a && in ? 1 : 0);
        auto& praefix = in ? l.praefix_in[z(a)] : l.praefix_aus[z(a)];
        praefix.push_back(praefix.back() + kurse_[t].kurs->kurs_punkte);
        if (in) grenzen_an_[t] |= std::uint32_t{1} << n;
      }
      ++n;
    }
    aktive_grenzen_ = n;
  }

  // Whether the limits can still be met from the start on (false: no X); where they raise no price
  // there, the question goes without them, as its steps then rarely gain from them.
  bool grenzen_lohnen() {
    if (aktive_grenzen_ == 0) return true;
    std::array<std::int64_t, 2> noch{};
    for (int a = 0; a < 2; ++a) {
      if (z(soll_[z(a)]) >= praefix_[z(a)].size()) return true;  // the first step answers
      noch[z(a)] = praefix_[z(a)][z(soll_[z(a)])];
    }
    auto gehoben = noch;
    if (!grenzen_einrechnen(0, gehoben)) return false;
    if (gehoben == noch) aktive_grenzen_ = 0;
    return true;
  }

  // The course at position t leaves the list (d = -1) or comes back (d = 1).
  void grenzen_zaehlen(std::size_t t, int d) {
    if (aktive_grenzen_ == 0) return;
    for (std::uint32_t bits = grenzen_an_[t]; bits != 0; bits &= bits - 1) {
      grenzen_[z(std::countr_zero(bits))].ueber += d;
    }
  }

  // Raises `noch`, the least points of the courses that X still takes per kind, by the upper limits;
  // false when no X from position t on can meet them. X leaves P without X (`zaehl_` less the
  // courses still to go), so for each limit (S, L) the courses still to go hold at least
  // m = n_S(zaehl_) - L courses of S, at most `fehlt` of a kind and only its courses of S from t
  // on; a kind must so give at least j = m less what the other kind can give. Of a kind, the
  // cheapest `fehlt` courses holding i courses of S cost f(i) = (cheapest i of S) + (cheapest
  // fehlt - i out of S); both lists ascend, so f is convex, and its least value is `noch` (the
  // cheapest `fehlt` of the kind, whatever they hold). Where f does not fall from j on, its least
  // value from j on is f(j); where it falls, its least value lies beyond j and is `noch`. The
  // capacities of the pairs only add to that.
  bool grenzen_einrechnen(std::size_t t, std::array<std::int64_t, 2>& noch) const {
    for (std::size_t i = 0; i < aktive_grenzen_; ++i) {
      const Grenze& l = grenzen_[i];
      const int m = l.ueber;
      if (m <= 0) continue;
      std::array<int, 2> moeglich{};  // courses of S the kind can still give
      for (int a = 0; a < 2; ++a) {
        const int in_rest = l.rang_in[z(a)].back() - l.rang_in[z(a)][t];
        moeglich[z(a)] = std::min(soll_[z(a)] - hat_[z(a)], in_rest);
      }
      if (moeglich[0] + moeglich[1] < m) return false;
      for (int a = 0; a < 2; ++a) {
        const int j = m - moeglich[z(1 - a)];
        if (j > 0) noch[z(a)] = std::max(noch[z(a)], billigste_ab(l, a, t, j, noch[z(a)]));
      }
    }
    return true;
  }

  // The least f(i) for i >= j (above), j at most the kind's courses of S from t on and at most
  // `fehlt`; `noch` is f's least value.
  std::int64_t billigste_ab(const Grenze& l, int a, std::size_t t, int j, std::int64_t noch) const {
    const int fehlt = soll_[z(a)] - hat_[z(a)];
    const auto& pin = l.praefix_in[z(a)];
    const auto& paus = l.praefix_aus[z(a)];
    const int ri = l.rang_in[z(a)][t];
    const int ra = rang_[z(a)][t] - ri;
    const int aus_rest = static_cast<int>(paus.size()) - 1 - ra;
    // Fewer than fehlt - j courses out of S: f(j) is not defined, and f's least value lies beyond.
    if (fehlt - j > aus_rest) return noch;
    const int in_rest = static_cast<int>(pin.size()) - 1 - ri;
    if (j < std::min(fehlt, in_rest)) {
      const std::int64_t naechster_in = pin[z(ri + j + 1)] - pin[z(ri + j)];
      const std::int64_t letzter_aus = paus[z(ra + fehlt - j)] - paus[z(ra + fehlt - j - 1)];
      if (naechster_in < letzter_aus) return noch;  // f falls after j
    }
    return pin[z(ri + j)] - pin[z(ri)] + paus[z(ra + fehlt - j)] - paus[z(ra)];
  }

  FachHoechstzahlen hoechst_;
  std::vector<Grenze> grenzen_;          // the first `aktive_grenzen_` serve the question
  std::size_t aktive_grenzen_ = 0;
  std::vector<std::uint32_t> grenzen_an_;  // per position: the limits whose subjects hold the course
  const R* regeln_ = nullptr;
  KursZaehlung* zaehl_ = nullptr;
  KursZaehlung bleibt_;  // the list less the courses that X may still take
  std::vector<Eintrag> kurse_;  // cheapest first
  std::vector<int> kap_;        // per pair: how many of its courses X may hold
  std::vector<int> weg_;        // per pair: its courses in X
  std::vector<int> rest_;       // per pair: its courses from the current position on
  std::vector<int> art_;        // per pair: its kind
  std::array<std::vector<int>, 2> rang_;                // per kind and position: its courses before it
  std::array<std::vector<std::int64_t>, 2> praefix_;    // per kind: points of its first courses
  std::array<int, 2> kapazitaet_{};  // per kind: how many courses the rest can still give
  std::array<int, 2> soll_{};
  std::array<std::int64_t, 2> mindestpunkte_{};
  std::array<int, 2> hat_{};
  std::int64_t grenze_ = 0;
  long budget_ = 0;
  long schritte_ = 0;
  bool beste_suchen_ = false;
  std::int64_t bester_ = -1;
  long nach_erstem_ = 0;  // steps `billigster` may spend after each one it finds
};

}  // namespace oberstufe::auswahl_detail
