// The fast searches against the literal reference on generated students: identical result texts.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/checks/einbringung_vornote.hpp"
#include "engine/checks/vornote_maxima.hpp"
#include "engine/model/menge.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/selection/fhr_auswahl.hpp"
#include "generator.hpp"
#include "literal_auswahl.hpp"

namespace oberstufe {
namespace {

TEST(Vergleich, DISABLED_Fall) {
  for (std::uint64_t saat = 1; saat <= 60; ++saat) {
    const auto s = generator::schueler(saat, generator::Profil::realistisch);
    const auto k = qualikurse(s, s.schueler_wahlen);
    if (einbringung_vornote_unzulaessig(s, k) || vornote_block(s)[0].erg_str[0] != 'V') continue;
    for (auto& a : s.schueler_abifaecher) std::printf("abi %d %s\n", a.abifach_nr, std::string(bezeichner(a.abifach_fach)).c_str());
    for (auto& sp : s.schueler_sprachen) std::printf("sprache %s %d\n", std::string(bezeichner(sp.sprache_fach)).c_str(), sp.sprache_jahr);
    for (auto& c : k) std::printf("%s %s %s %d\n", std::string(bezeichner(c.kurs_fachart)).c_str(), std::string(bezeichner(c.kurs_fach)).c_str(), std::string(bezeichner(c.kurs_semester)).c_str(), c.kurs_punkte);
    break;
  }
}

TEST(Vergleich, DISABLED_Regeln) {
  for (int profil = 0; profil < 2; ++profil) {
    for (std::uint64_t saat = 1; saat <= 60; ++saat) {
      const auto s = generator::schueler(saat, profil == 0 ? generator::Profil::realistisch : generator::Profil::schwer);
      const auto k = qualikurse(s, s.schueler_wahlen);
      std::printf("%d N=%zu: ", profil, k.size());
      for (auto m : einbringung_vornote_fehler(s, k)) std::printf("[%s]", std::string(m).c_str());
      std::printf(" max:");
      for (auto m : vornote_maxima_fehler(s, k)) std::printf("[%s]", std::string(m).c_str());
      std::printf(" %s", vornote_block(s)[0].erg_str.substr(0, 8).c_str());
      std::printf("\n");
    }
  }
}

TEST(Vergleich, Erkundung) {
  for (int profil = 0; profil < 2; ++profil) {
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
      const auto s = generator::schueler(saat, profil == 0 ? generator::Profil::realistisch : generator::Profil::schwer);
      const auto k = qualikurse(s, s.schueler_wahlen);
      literal::Budget budget{200000};
      const auto lit = literal::vornote_block(s, budget);
      const auto schnell = vornote_block(s);
      std::printf("%d %3llu N=%2zu knoten=%7ld %s %s\n", profil, static_cast<unsigned long long>(saat), k.size(),
                  budget.knoten, lit ? (lit->erg_str == schnell[0].erg_str ? "gleich" : "VERSCHIEDEN") : "abbruch",
                  schnell[0].erg_str.substr(0, 12).c_str());
      for (auto h : {tSemester::s12_2, tSemester::s13_1, tSemester::s13_2}) {
        literal::Budget b2{200000};
        const auto l2 = literal::fhr_block(h, s, b2);
        const auto f2 = h == tSemester::s12_2 ? fhr12_2_block(s) : h == tSemester::s13_1 ? fhr13_1_block(s) : fhr13_2_block(s);
        std::printf("    fhr N=%2zu knoten=%7ld %s %s\n", menge(fhr_eingabekurse(s, h)).size(), b2.knoten,
                    l2 ? (l2->erg_str == f2[0].erg_str ? "gleich" : "VERSCHIEDEN") : "abbruch", f2[0].erg_str.substr(0, 12).c_str());
      }
    }
  }
}

}  // namespace
}  // namespace oberstufe
