// The cheapest removal that keeps the subject rules must equal what trying every choice of every
// pair gives, on random subjects, rules and choices (free subjects, least counts, one-of rules that
// share subjects, courses of other kinds, choices that keep more than the selection holds).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/selection/regelkosten.hpp"
#include "generator.hpp"

namespace oberstufe::auswahl_detail {
namespace {

using Wahl = Regelkosten::Wahl;

struct Fach {
  tFach fach;
  std::vector<Wahl> andere;  // how many courses of other kinds stay; always at least one choice per kind
  std::vector<Wahl> gk;
  std::vector<Wahl> lk;
};

struct Fall {
  FachMindestzahlen mindest;
  int gk;
  int lk;
  std::vector<Fach> faecher;  // distinct subjects
};

std::vector<Wahl> zufallswahl(generator::Zufall& z) {
  std::vector<Wahl> w;
  const int n = z.zahl(0, 5);  // courses of the pair
  if (z.chance(70)) w.push_back({n, 0});
  for (int bleiben = 0; bleiben < n; ++bleiben) {
    if (z.chance(60)) w.push_back({bleiben, z.zahl(1, 60)});
  }
  if (w.empty()) w.push_back({n, 0});
  return w;
}

// The courses of other kinds of a subject: mostly a fixed number that stays; sometimes some may go.
std::vector<Wahl> andere_wahl(generator::Zufall& z) {
  const int n = z.chance(30) ? z.zahl(1, 3) : 0;
  if (!z.chance(40)) return {{n, 0}};
  std::vector<Wahl> w;
  for (int bleiben = 0; bleiben <= n; ++bleiben) {
    if (bleiben == n || z.chance(60)) w.push_back({bleiben, z.zahl(0, 30)});
  }
  return w;
}

bool ohne_regel(const Fall& f, tFach fach) {
  const bool genannt = std::any_of(f.mindest.eine_von.begin(), f.mindest.eine_von.end(), [&](const auto& r) {
    return std::find(r.faecher.begin(), r.faecher.end(), fach) != r.faecher.end();
  });
  return !genannt && f.mindest.fest[ordinal(fach)] == 0;
}

Fall zufallsfall(generator::Zufall& z) {
  Fall f;
  f.gk = z.zahl(0, 6);
  f.lk = z.zahl(0, 3);
  const int faecher = z.zahl(1, 7);
  for (int i = 0; i < faecher; ++i) {
    const auto fach = static_cast<tFach>(i * 3);
    f.faecher.push_back({fach, andere_wahl(z), zufallswahl(z), z.chance(50) ? zufallswahl(z) : std::vector<Wahl>{{0, 0}}});
    if (z.chance(25)) f.mindest.fest[ordinal(fach)] = z.zahl(1, 3);
  }
  const int regeln = z.zahl(0, 3);
  for (int r = 0; r < regeln; ++r) {
    FachMindestzahlen::EineVon regel{{}, z.zahl(1, 3)};
    for (const auto& fach : f.faecher) {
      if (z.chance(40)) regel.faecher.push_back(fach.fach);
    }
    f.mindest.eine_von.push_back(regel);
  }
  // The courses of other kinds of a subject that no rule names stay out of the table.
  for (auto& fach : f.faecher) {
    if (ohne_regel(f, fach.fach)) fach.andere = {{0, 0}};
  }
  return f;
}

bool regeln_erfuellt(const Fall& f, const std::vector<int>& zahl) {
  for (std::size_t i = 0; i < f.faecher.size(); ++i) {
    if (zahl[i] < f.mindest.fest[ordinal(f.faecher[i].fach)]) return false;
  }
  for (const auto& regel : f.mindest.eine_von) {
    bool erfuellt = false;
    for (std::size_t i = 0; i < f.faecher.size(); ++i) {
      const bool genannt = std::find(regel.faecher.begin(), regel.faecher.end(), f.faecher[i].fach) != regel.faecher.end();
      erfuellt = erfuellt || (genannt && zahl[i] >= regel.mindestens);
    }
    if (!erfuellt) return false;
  }
  return true;
}

// Every choice for every pair, one after the other.
std::int64_t durchprobieren(const Fall& f, std::size_t i, int gk, int lk, std::int64_t kosten, std::vector<int>& zahl) {
  if (i == f.faecher.size()) return gk == f.gk && lk == f.lk && regeln_erfuellt(f, zahl) ? kosten : unendlich;
  std::int64_t best = unendlich;
  for (const auto& o : f.faecher[i].andere) {
    for (const auto& a : f.faecher[i].gk) {
      for (const auto& b : f.faecher[i].lk) {
        zahl[i] = o.bleiben + a.bleiben + b.bleiben;
        const std::int64_t dazu = o.kosten + a.kosten + b.kosten;
        best = std::min(best, durchprobieren(f, i + 1, gk + a.bleiben, lk + b.bleiben, kosten + dazu, zahl));
      }
    }
  }
  return best;
}

// Free subjects first, pair by pair, as the search adds them.
void freie_beginnen(Regelkosten& rk, const Fall& f) {
  rk.beginnen();
  for (const auto& fach : f.faecher) {
    if (!rk.frei(fach.fach)) continue;
    rk.freies_paar(0, fach.gk);
    rk.freies_paar(1, fach.lk);
  }
}

std::int64_t mit_tafel(const Fall& f) {
  Regelkosten rk(f.mindest, f.gk, f.lk);
  freie_beginnen(rk, f);
  for (const auto& fach : f.faecher) {
    if (!rk.frei(fach.fach)) rk.fach(fach.fach, fach.andere, fach.gk, fach.lk);
  }
  return rk.ergebnis();
}

TEST(Regelkosten, WieJedeWahl) {
  generator::Zufall z(31);
  int endlich = 0;
  for (int fall = 0; fall < 3000; ++fall) {
    const Fall f = zufallsfall(z);
    std::vector<int> zahl(f.faecher.size(), 0);
    const std::int64_t erwartet = durchprobieren(f, 0, 0, 0, 0, zahl);
    ASSERT_EQ(erwartet, mit_tafel(f)) << "fall " << fall;
    endlich += erwartet < unendlich ? 1 : 0;
  }
  EXPECT_GT(endlich, 300);  // the cases reach both answers
}

// One table asked again and again, as the search asks it at neighbouring nodes: each time a few
// subjects get new choices, appear or vanish, so the steps it kept must be told apart exactly.
TEST(Regelkosten, WiederverwendetWieNeu) {
  generator::Zufall z(59);
  for (int reihe = 0; reihe < 100; ++reihe) {
    Fall f = zufallsfall(z);
    Regelkosten rk(f.mindest, f.gk, f.lk);
    for (int frage = 0; frage < 30; ++frage) {
      for (auto& fach : f.faecher) {
        if (z.chance(20)) fach.gk = zufallswahl(z);
        if (z.chance(10) && !ohne_regel(f, fach.fach)) fach.andere = andere_wahl(z);
      }
      Fall jetzt = f;
      std::erase_if(jetzt.faecher, [&](const Fach&) { return z.chance(10); });
      freie_beginnen(rk, jetzt);
      for (const auto& fach : jetzt.faecher) {
        if (!rk.frei(fach.fach)) rk.fach(fach.fach, fach.andere, fach.gk, fach.lk);
      }
      std::vector<int> zahl(jetzt.faecher.size(), 0);
      ASSERT_EQ(durchprobieren(jetzt, 0, 0, 0, 0, zahl), rk.ergebnis())
          << "reihe " << reihe << " frage " << frage << ", a new table gives " << mit_tafel(jetzt);
    }
  }
}

// Closing the rules of a block after its subjects changes nothing, whatever the order of the blocks.
TEST(Regelkosten, AbschliessenNachJedemBlock) {
  generator::Zufall z(47);
  for (int fall = 0; fall < 1000; ++fall) {
    Fall f = zufallsfall(z);
    // Rules over disjoint subjects: each subject in at most one rule.
    for (std::size_t r = 0; r < f.mindest.eine_von.size(); ++r) {
      auto& faecher = f.mindest.eine_von[r].faecher;
      std::erase_if(faecher, [&](tFach x) {
        for (std::size_t q = 0; q < r; ++q) {
          const auto& frueher = f.mindest.eine_von[q].faecher;
          if (std::find(frueher.begin(), frueher.end(), x) != frueher.end()) return true;
        }
        return false;
      });
    }
    Regelkosten rk(f.mindest, f.gk, f.lk);
    freie_beginnen(rk, f);
    for (std::size_t r = 0; r <= f.mindest.eine_von.size(); ++r) {
      for (const auto& fach : f.faecher) {
        if (rk.frei(fach.fach)) continue;
        int regel = -1;
        for (std::size_t q = 0; q < f.mindest.eine_von.size(); ++q) {
          const auto& faecher = f.mindest.eine_von[q].faecher;
          if (std::find(faecher.begin(), faecher.end(), fach.fach) != faecher.end()) regel = static_cast<int>(q);
        }
        if (regel + 1 == static_cast<int>(r)) rk.fach(fach.fach, fach.andere, fach.gk, fach.lk);
      }
      if (r > 0) rk.abschliessen(1U << (r - 1));
    }
    EXPECT_EQ(mit_tafel(f), rk.ergebnis()) << "fall " << fall;
  }
}

}  // namespace
}  // namespace oberstufe::auswahl_detail
