// The searches against the literal reference on generated students: the same result texts for
// bVorNote and the three FHR steps, and the same selections from every walk the search has.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/report/bloecke.hpp"
#include "engine/selection/fhr_auswahl.hpp"
#include "engine/selection/vornote_auswahl.hpp"
#include "generator.hpp"
#include "literal_auswahl.hpp"
#include "takt.hpp"

namespace oberstufe {
namespace {

using generator::Form;
using generator::Profil;

// The literal search gives up on a student after this much work; such students are not compared.
constexpr long arbeit = 3000;
constexpr long arbeit_schwer = 5000;
constexpr long arbeit_viele = 20000;  // students with many candidates of a kind

struct Zaehler {
  int verglichen = 0;
  int abgebrochen = 0;
};

// Every walk: the chosen ones with and without the bounds (also with those that see the subject
// rules on every record), and those the tests can force; with `takt`, the walks stop after every
// few steps and go on, and those in turn switch often. The walks without bounds, and the one over
// every group, are about as slow as the literal search, so they are asked only where its work
// stayed small.
struct Weg {
  Schranken schranken;
  Verfahren verfahren;
  bool nur_kleine;
  bool takt = false;
};
constexpr Weg wege[] = {{Schranken::alle, Verfahren::automatisch, false},
                        {Schranken::alle, Verfahren::automatisch, false, true},
                        {Schranken::alle, Verfahren::kurz, false},
                        {Schranken::alle, Verfahren::schlicht, false},
                        {Schranken::alle, Verfahren::je_ebene, false},
                        {Schranken::mit_regeln, Verfahren::automatisch, false, true},
                        {Schranken::mit_regeln, Verfahren::kurz, false},
                        {Schranken::mit_regeln, Verfahren::je_ebene, false},
                        {Schranken::nur_schaetzung, Verfahren::kurz, true},
                        {Schranken::nur_schaetzung, Verfahren::schlicht, true},
                        {Schranken::alle, Verfahren::vollstaendig, true, true}};
constexpr long kleine_arbeit = 1000;
constexpr long keine_kleine = -1;  // students on whom the slow walks are too slow even where the literal search is fast

// Ten milliseconds a reading: the shortcut walk alone for ten readings, then the two in turn
// switching at every reading or two.
constexpr std::int64_t takt_schritt = 10'000'000;

std::vector<tKurs> vornote(const tSchueler& s, const Weg& weg) {
  auswahl_detail::Takt takt(takt_schritt);
  return vornote_auswahl(s, weg.schranken, weg.verfahren, weg.takt ? &takt : nullptr);
}

std::vector<tKurs> fhr(tSemester halbjahr, const tSchueler& s, const Weg& weg) {
  auswahl_detail::Takt takt(takt_schritt);
  return fhr_auswahl(halbjahr, s, weg.schranken, weg.verfahren, weg.takt ? &takt : nullptr);
}

void vergleichen(const tSchueler& s, Zaehler& z, long budget_arbeit, long kleine_arbeit) {
  {
    literal::Budget budget{budget_arbeit};
    if (const auto referenz = literal::vornote_auswahl(s, budget)) {
      ++z.verglichen;
      EXPECT_EQ(literal::vornote_text(*referenz), vornote_block(s).front()) << s.schueler_name;
      for (const auto& weg : wege) {
        if (weg.nur_kleine && budget.arbeit > kleine_arbeit) continue;
        EXPECT_EQ(*referenz, vornote(s, weg)) << s.schueler_name;
      }
    } else {
      ++z.abgebrochen;
    }
  }
  struct Zeile {
    tSemester halbjahr;
    Ergebnisse (*block)(const tSchueler&);
  };
  for (const auto& [halbjahr, block] : {Zeile{tSemester::s12_2, fhr12_2_block}, Zeile{tSemester::s13_1, fhr13_1_block},
                                        Zeile{tSemester::s13_2, fhr13_2_block}}) {
    literal::Budget budget{budget_arbeit};
    if (const auto referenz = literal::fhr_auswahl(halbjahr, s, budget)) {
      ++z.verglichen;
      EXPECT_EQ(literal::fhr_text(halbjahr, s, *referenz), block(s).front()) << s.schueler_name;
      for (const auto& weg : wege) {
        if (weg.nur_kleine && budget.arbeit > kleine_arbeit) continue;
        EXPECT_EQ(*referenz, fhr(halbjahr, s, weg)) << s.schueler_name;
      }
    } else {
      ++z.abgebrochen;
    }
  }
}

using Schueler = std::vector<tSchueler>;

Schueler reihe(Profil profil, std::uint64_t anzahl) {
  Schueler alle;
  for (std::uint64_t saat = 1; saat <= anzahl; ++saat) alle.push_back(generator::schueler(saat, profil));
  return alle;
}

// Many candidates of one subject and kind, in every shape that makes the groups grow fastest:
// spread points, equal points, split over two subjects, only in 13/1 and 13/2, of the subject whose
// 13/2 course is asked for; with small students (doppelt), whose records the literal search can
// still walk.
Schueler viele_kurse_eines_fachs() {
  Schueler alle;
  for (const auto form : {Form::gestreut, Form::gleich, Form::zwei_faecher, Form::spaet, Form::fuenftes_fach}) {
    for (const int k : {3, 6, 9}) {
      for (std::uint64_t saat = 1; saat <= 8; ++saat) {
        tSchueler s = generator::schueler(saat, saat % 2 == 0 ? Profil::doppelt : Profil::realistisch);
        generator::mit_vielen(s, form, k, saat);
        alle.push_back(std::move(s));
      }
    }
  }
  return alle;
}

// The FHR search with candidates of kinds without a limit, where every list is formed anew.
Schueler fhr_mit_arten_ohne_grenze() {
  Schueler alle;
  for (std::uint64_t saat = 1; saat <= 200; ++saat) alle.push_back(generator::fhr_schueler(saat));
  return alle;
}

// A realistic student with many more candidates of every kind: most of them of kinds without a
// limit, which the estimate counts as courses still to go although a selection keeps them.
Schueler fhr_mit_vielen_kursen_ohne_grenze() {
  Schueler alle;
  for (const int q : {8, 16, 24}) {
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
      tSchueler s = generator::schueler(saat, Profil::realistisch);
      generator::mit_zufaelligen(s, q, saat);
      alle.push_back(std::move(s));
    }
  }
  return alle;
}

// Points above 15 and sums beyond the 32-bit range.
Schueler grosse_punkte() {
  Schueler alle = reihe(Profil::realistisch, 60);
  for (auto& s : alle) {
    int i = 0;
    for (auto& k : s.schueler_wahlen) {
      ++i;
      if (i % 3 == 0) k.kurs_punkte = 700000000 + i;
      if (i % 7 == 0) k.kurs_punkte = 16 + i;
      if (i % 11 == 0) k.kurs_punkte = 2147483647;
    }
  }
  return alle;
}

// Students near the limits of the rules: two point values near the deficit line, surplus sLK
// courses, a course of a kind without a limit in an FHR window, Sport beyond its limits; often
// with no admissible selection, or one that is hard to reach.
Schueler grenzschueler() {
  Schueler alle;
  for (std::uint64_t saat = 1; saat <= 60; ++saat) alle.push_back(generator::grenzschueler(saat));
  return alle;
}

// One case: its students, the literal search's budget for each, and how many more students must be
// compared than given up on, so that a change of the generator cannot turn it into a test of nothing.
struct Fall {
  const char* name;
  Schueler (*schueler)();
  long budget;
  double verglichen_je_abgebrochen;
  long klein = kleine_arbeit;  // the most work of the literal search at which the slow walks join
};

const Fall faelle[] = {
    {"RealistischeSchueler", [] { return reihe(Profil::realistisch, 250); }, arbeit, 4},
    {"ZweiKurseJeFachUndHalbjahr", [] { return reihe(Profil::doppelt, 150); }, arbeit, 4},
    {"SchwereSchueler", [] { return reihe(Profil::schwer, 30); }, arbeit_schwer, 0.5},
    {"VieleKurseEinesFachs", viele_kurse_eines_fachs, arbeit_viele, 1},
    {"FhrMitArtenOhneGrenze", fhr_mit_arten_ohne_grenze, arbeit_viele, 1},
    {"FhrMitVielenKursenOhneGrenze", fhr_mit_vielen_kursen_ohne_grenze, arbeit_viele, 1},
    {"GrossePunkte", grosse_punkte, arbeit, 2},
    {"Grenzschueler", grenzschueler, arbeit_viele, 0.4, keine_kleine},
};

// Shows a case by its name where the test runner prints its parameter.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class Vergleich : public testing::TestWithParam<Fall> {};

TEST_P(Vergleich, GleicheErgebnisse) {
  const Fall& fall = GetParam();
  SCOPED_TRACE(fall.name);
  Zaehler z;
  for (const auto& s : fall.schueler()) vergleichen(s, z, fall.budget, fall.klein);
  EXPECT_GT(static_cast<double>(z.verglichen), fall.verglichen_je_abgebrochen * z.abgebrochen)
      << "verglichen " << z.verglichen << ", abgebrochen " << z.abgebrochen;
}

INSTANTIATE_TEST_SUITE_P(Generiert, Vergleich, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oberstufe
