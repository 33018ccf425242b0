// The searches against the literal reference on generated students: the same result texts for
// bVorNote and the three FHR steps, and the same selections from every walk the search has.
#include <gtest/gtest.h>

#include <string>

#include "engine/report/bloecke.hpp"
#include "engine/selection/fhr_auswahl.hpp"
#include "engine/selection/vornote_auswahl.hpp"
#include "generator.hpp"
#include "literal_auswahl.hpp"

namespace oberstufe {
namespace {

using generator::Form;
using generator::Profil;

// The literal search gives up on a student after this much work; such students are not compared.
constexpr long arbeit = 3000;
constexpr long arbeit_schwer = 5000;

struct Zaehler {
  int verglichen = 0;
  int abgebrochen = 0;
};

// Every walk: the chosen one with and without the bounds (also with those that see the subject
// rules on every record), and those the tests can force. The walks
// without bounds, and the one over every group, are about as slow as the literal search, so they
// are asked only where its work stayed small.
struct Weg {
  Schranken schranken;
  Verfahren verfahren;
  bool nur_kleine;
};
constexpr Weg wege[] = {{Schranken::alle, Verfahren::automatisch, false},
                        {Schranken::alle, Verfahren::je_ebene, false},
                        {Schranken::mit_regeln, Verfahren::automatisch, false},
                        {Schranken::mit_regeln, Verfahren::je_ebene, false},
                        {Schranken::nur_schaetzung, Verfahren::automatisch, true},
                        {Schranken::alle, Verfahren::vollstaendig, true}};
constexpr long kleine_arbeit = 1000;

void vergleichen(const tSchueler& s, Zaehler& z, long budget_arbeit = arbeit) {
  {
    literal::Budget budget{budget_arbeit};
    if (const auto referenz = literal::vornote_auswahl(s, budget)) {
      ++z.verglichen;
      EXPECT_EQ(literal::vornote_text(*referenz), vornote_block(s).front()) << s.schueler_name;
      for (const auto& weg : wege) {
        if (weg.nur_kleine && budget.arbeit > kleine_arbeit) continue;
        EXPECT_EQ(*referenz, vornote_auswahl(s, weg.schranken, weg.verfahren)) << s.schueler_name;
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
        EXPECT_EQ(*referenz, fhr_auswahl(halbjahr, s, weg.schranken, weg.verfahren)) << s.schueler_name;
      }
    } else {
      ++z.abgebrochen;
    }
  }
}

TEST(Vergleich, RealistischeSchueler) {
  Zaehler z;
  for (std::uint64_t saat = 1; saat <= 250; ++saat) vergleichen(generator::schueler(saat, Profil::realistisch), z);
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(z.verglichen, 4 * z.abgebrochen);
}

TEST(Vergleich, ZweiKurseJeFachUndHalbjahr) {
  Zaehler z;
  for (std::uint64_t saat = 1; saat <= 150; ++saat) vergleichen(generator::schueler(saat, Profil::doppelt), z);
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(z.verglichen, 4 * z.abgebrochen);
}

TEST(Vergleich, SchwereSchueler) {
  Zaehler z;
  for (std::uint64_t saat = 1; saat <= 30; ++saat) {
    vergleichen(generator::schueler(saat, Profil::schwer), z, arbeit_schwer);
  }
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(2 * z.verglichen, z.abgebrochen);
}

// Many candidates of one subject and kind, in every shape that makes the groups grow fastest:
// spread points, equal points, split over two subjects, only in 13/1 and 13/2, of the subject whose
// 13/2 course is asked for; with small students (doppelt), whose records the literal search can
// still walk.
TEST(Vergleich, VieleKurseEinesFachs) {
  Zaehler z;
  for (const auto form : {Form::gestreut, Form::gleich, Form::zwei_faecher, Form::spaet, Form::fuenftes_fach}) {
    for (const int k : {3, 6, 9}) {
      for (std::uint64_t saat = 1; saat <= 8; ++saat) {
        tSchueler s = generator::schueler(saat, saat % 2 == 0 ? Profil::doppelt : Profil::realistisch);
        generator::mit_vielen(s, form, k, saat);
        vergleichen(s, z, 20000);
      }
    }
  }
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(z.verglichen, z.abgebrochen);
}

// The FHR search with candidates of kinds without a limit, where every list is formed anew.
TEST(Vergleich, FhrMitArtenOhneGrenze) {
  Zaehler z;
  for (std::uint64_t saat = 1; saat <= 200; ++saat) vergleichen(generator::fhr_schueler(saat), z, 20000);
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(z.verglichen, z.abgebrochen);
}

// A realistic student with many more candidates of every kind: most of them of kinds without a
// limit, which the estimate counts as courses still to go although a selection keeps them.
TEST(Vergleich, FhrMitVielenKursenOhneGrenze) {
  Zaehler z;
  for (const int q : {8, 16, 24}) {
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
      tSchueler s = generator::schueler(saat, Profil::realistisch);
      generator::mit_zufaelligen(s, q, saat);
      vergleichen(s, z, 20000);
    }
  }
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(z.verglichen, z.abgebrochen);
}

// Points above 15 and sums beyond the 32-bit range.
TEST(Vergleich, GrossePunkte) {
  Zaehler z;
  for (std::uint64_t saat = 1; saat <= 60; ++saat) {
    tSchueler s = generator::schueler(saat, Profil::realistisch);
    int i = 0;
    for (auto& k : s.schueler_wahlen) {
      ++i;
      if (i % 3 == 0) k.kurs_punkte = 700000000 + i;
      if (i % 7 == 0) k.kurs_punkte = 16 + i;
      if (i % 11 == 0) k.kurs_punkte = 2147483647;
    }
    vergleichen(s, z);
  }
  std::printf("verglichen %d, abgebrochen %d\n", z.verglichen, z.abgebrochen);
  EXPECT_GT(z.verglichen, 2 * z.abgebrochen);
}

}  // namespace
}  // namespace oberstufe
