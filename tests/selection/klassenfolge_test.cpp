// The groups of a class found one at a time must be the class's groups in the group order, as a
// sort of every part of the pair's candidates gives them: from the start, after any group of another
// pair, and the next one with at least so many deficits; with both ways of telling the sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/model/menge.hpp"
#include "engine/selection/klassenfolge.hpp"
#include "engine/selection/summensuche.hpp"
#include "engine/selection/summentafel.hpp"
#include "generator.hpp"

namespace oberstufe::auswahl_detail {
namespace {

struct Teil {
  std::vector<int> orte;   // places in the pair
  std::vector<int> kurse;  // candidate numbers
  Gruppe gruppe;
};

// Every part of the pair's candidates with `groesse` courses, in the group order.
std::vector<Teil> alle_teile(const Kandidaten& k, const Paar& paar, int groesse) {
  std::vector<Teil> teile;
  const int m = static_cast<int>(paar.kurse.size());
  for (unsigned maske = 0; maske < (1U << m); ++maske) {
    if (__builtin_popcount(maske) != groesse) continue;
    Teil t;
    std::int64_t pkt = 0;
    int defizite = 0;
    for (int i = 0; i < m; ++i) {
      if (!((maske >> i) & 1U)) continue;
      t.orte.push_back(i);
      t.kurse.push_back(paar.kurse[z(i)]);
      pkt += k.kurs(paar.kurse[z(i)]).kurs_punkte;
      defizite += ist_defizit(k.kurs(paar.kurse[z(i)])) ? 1 : 0;
    }
    t.gruppe = gruppe_mit(pkt, groesse);
    t.gruppe.defizite = defizite;
    teile.push_back(std::move(t));
  }
  std::sort(teile.begin(), teile.end(), [](const Teil& a, const Teil& b) {
    return vor(a.gruppe, a.kurse.data(), b.gruppe, b.kurse.data());
  });
  return teile;
}

// Two pairs: `m` sGK courses of f_Recht and `m2` of f_Erdkunde, points from the generator's sequence.
std::vector<tKurs> kandidaten(generator::Zufall& z, int m, int m2, int hoechste) {
  std::vector<tKurs> kurse;
  for (int i = 0; i < m; ++i) kurse.push_back(tKurs{tFachArt::sGK, 3, tFach::f_Recht, tSemester::s12_1, z.zahl(1, hoechste), i});
  for (int i = 0; i < m2; ++i) kurse.push_back(tKurs{tFachArt::sGK, 3, tFach::f_Erdkunde, tSemester::s12_2, z.zahl(1, hoechste), i});
  return menge(std::move(kurse));
}

template <class Summen>
void pruefen(const std::vector<tKurs>& liste) {
  const Kandidaten k(liste, 0);
  ASSERT_EQ(k.paare().size(), 2U);
  const Paar& andere = k.paare()[0];  // f_Erdkunde comes first
  const Paar& paar = k.paare()[1];
  Klassenfolge<Summen> folge(k, paar);
  std::vector<int> teil;
  for (int groesse = 1; groesse <= static_cast<int>(paar.kurse.size()); ++groesse) {
    const auto teile = alle_teile(k, paar, groesse);
    ASSERT_TRUE(folge.erste_nach(groesse, nullptr, nullptr, teil));
    EXPECT_EQ(teil, teile.front().orte);
    for (std::size_t i = 0; i < teile.size(); ++i) {
      for (int defizite = 0; defizite <= groesse; ++defizite) {
        std::size_t j = i + 1;
        while (j < teile.size() && teile[j].gruppe.defizite < defizite) ++j;
        const bool da = folge.naechste(teile[i].orte, defizite, teil);
        ASSERT_EQ(da, j < teile.size()) << groesse << " " << i << " " << defizite;
        if (da) {
          EXPECT_EQ(teil, teile[j].orte);
        }
      }
    }
    // After every group of the other pair, of every size.
    for (int g_groesse = 1; g_groesse <= static_cast<int>(andere.kurse.size()); ++g_groesse) {
      for (const auto& g : alle_teile(k, andere, g_groesse)) {
        const auto erste = std::find_if(teile.begin(), teile.end(), [&](const Teil& t) {
          return vor(g.gruppe, g.kurse.data(), t.gruppe, t.kurse.data());
        });
        const bool da = folge.erste_nach(groesse, &g.gruppe, g.kurse.data(), teil);
        ASSERT_EQ(da, erste != teile.end());
        if (da) {
          EXPECT_EQ(teil, erste->orte);
        }
      }
    }
  }
}

TEST(Klassenfolge, WieDieSortierungAllerTeile) {
  for (std::uint64_t saat = 1; saat <= 40; ++saat) {
    generator::Zufall z(saat);
    const int m = z.zahl(1, 9);
    const int m2 = z.zahl(1, 5);
    // Few point values make many equal sums and keys; 1 to 15 brings deficits.
    const auto liste = kandidaten(z, m, m2, saat % 3 == 0 ? 3 : 15);
    pruefen<Summentafel>(liste);
    pruefen<Summensuche>(liste);
  }
}

TEST(Klassenfolge, GrossePunkteOhneTafel) {
  for (std::uint64_t saat = 1; saat <= 10; ++saat) {
    generator::Zufall z(saat);
    auto liste = kandidaten(z, z.zahl(2, 8), z.zahl(1, 4), 15);
    for (auto& c : liste) c.kurs_punkte = c.kurs_punkte * 143165576 + 1;  // up to 2147483641
    pruefen<Summensuche>(menge(std::move(liste)));
  }
}

}  // namespace
}  // namespace oberstufe::auswahl_detail
