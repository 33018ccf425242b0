// Up to which node a course of a pair can still go in a group formed anew, against every group of
// the pair that holds it: never earlier than a group that can be left out reaches (or the walk
// would cut a subtree holding that group), and exactly as far as the largest key of a group that
// holds it (`hoechster_schluessel`).
#include "engine/selection/spaeteste_stellen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "selection/generator.hpp"

namespace oberstufe::auswahl_detail {
namespace {

// Minimum rules over points and a subject's count, as the points minimums of the FHR ask them.
struct Regeln {
  std::int64_t gk_punkte;
  int recht;
  bool mindest_unzulaessig(const KursZaehlung& z) const {
    return z.punkte_fachart(tFachArt::sGK) < gk_punkte || z.fach(tFach::f_Recht) < recht;
  }
  bool maxima_unzulaessig(const KursZaehlung&) const { return false; }
  bool halbjahr_zaehlt(tFach, tSemester) const { return false; }
};

int letzte_bis(const std::vector<Gruppe>& liste, const Gruppe& g) {
  int stelle = keines;
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (schluessel_vergleich(liste[i], g) <= 0) stelle = static_cast<int>(i);
  }
  return stelle;
}

TEST(SpaetesteStellen, WieJedeGruppeDesPaares) {
  int mit_stelle = 0;
  for (std::uint64_t saat = 1; saat <= 300; ++saat) {
    generator::Zufall z(saat);
    std::vector<tKurs> kurse;
    const int m = z.zahl(1, 7);
    for (int i = 0; i < m; ++i) {
      kurse.push_back(tKurs{tFachArt::sGK, 3, tFach::f_Recht, tSemester::s12_1, z.zahl(1, 15), i});
    }
    for (int i = 0; i < 6; ++i) kurse.push_back(tKurs{tFachArt::sGK, 3, tFach::f_Deutsch, tSemester::s12_1, z.zahl(1, 15), i});
    std::sort(kurse.begin(), kurse.end());
    const Kandidaten k(kurse, 1);
    KursZaehlung alle = zaehlung(kurse);
    const Regeln regeln{alle.punkte_fachart(tFachArt::sGK) - z.zahl(0, 40), z.zahl(0, m)};
    std::vector<Gruppe> liste;
    for (int i = z.zahl(0, 12); i > 0; --i) liste.push_back(gruppe_mit(z.zahl(1, 60), z.zahl(1, 5)));
    std::sort(liste.begin(), liste.end(), [](const Gruppe& a, const Gruppe& b) { return schluessel_vergleich(a, b) < 0; });
    const Paar& paar = *std::find_if(k.paare().begin(), k.paare().end(), [](const Paar& p) { return p.fach == tFach::f_Recht; });
    const int groesste = z.zahl(1, m);

    SpaetesteStellen stellen;
    std::vector<std::pair<int, int>> je_kurs;
    KursZaehlung zaehl = alle;
    const int gross = stellen.ermitteln(k, regeln, zaehl, paar, groesste, liste.size(),
                                        [&](std::size_t i) -> const Gruppe& { return liste[i]; }, je_kurs);
    EXPECT_EQ(zaehl.kurse, alle.kurse);
    EXPECT_EQ(zaehl.punkte_fachart(tFachArt::sGK), alle.punkte_fachart(tFachArt::sGK));

    // Every part of the pair, as bits over its candidates.
    int erwartet_gross = 0;
    for (const auto& [c, stelle] : je_kurs) {
      const int platz = static_cast<int>(std::find(paar.kurse.begin(), paar.kurse.end(), c) - paar.kurse.begin());
      int frei_groesste = 0;
      Gruppe frei_schluessel{};
      bool frei_da = false;
      for (unsigned teil = 1; teil < (1U << paar.kurse.size()); ++teil) {
        const int n = __builtin_popcount(teil);
        if ((teil >> platz & 1U) == 0 || n > groesste) continue;
        KursZaehlung ohne = alle;
        std::int64_t pkt = 0;
        for (std::size_t i = 0; i < paar.kurse.size(); ++i) {
          if ((teil >> i & 1U) == 0) continue;
          ohne.weg(k.kurs(paar.kurse[i]));
          pkt += k.kurs(paar.kurse[i]).kurs_punkte;
        }
        if (regeln.mindest_unzulaessig(ohne)) continue;
        frei_groesste = std::max(frei_groesste, n);
        const Gruppe g = gruppe_mit(pkt, n);
        if (!frei_da || schluessel_vergleich(g, frei_schluessel) > 0) frei_schluessel = g;
        frei_da = true;
      }
      // The largest key of any group of the pair holding c of up to the largest size that can go.
      Gruppe schluessel{};
      for (unsigned teil = 1; teil < (1U << paar.kurse.size()); ++teil) {
        const int n = __builtin_popcount(teil);
        if ((teil >> platz & 1U) == 0 || n > frei_groesste) continue;
        std::int64_t pkt = 0;
        for (std::size_t i = 0; i < paar.kurse.size(); ++i) {
          if ((teil >> i & 1U) != 0) pkt += k.kurs(paar.kurse[i]).kurs_punkte;
        }
        const Gruppe g = gruppe_mit(pkt, n);
        if (n == 1 || schluessel_vergleich(g, schluessel) > 0) schluessel = g;
      }
      const int definiert = frei_groesste == 0 ? keines : letzte_bis(liste, schluessel);
      EXPECT_EQ(stelle, definiert) << saat << " course " << c;
      if (frei_da) {
        EXPECT_GE(stelle, letzte_bis(liste, frei_schluessel)) << saat << " course " << c;
      }
      if (definiert != keines) erwartet_gross = std::max(erwartet_gross, frei_groesste);
      mit_stelle += stelle != keines ? 1 : 0;
    }
    EXPECT_EQ(gross, erwartet_gross) << saat;
  }
  EXPECT_GT(mit_stelle, 100);
}

}  // namespace
}  // namespace oberstufe::auswahl_detail
