// What the search relies on from the minimum rules: the least counts per subject of its coverage
// bound and the least points per kind follow from them (every list that meets them holds those
// counts and points), and they read the half-year of a course only where `zaehlt_halbjahr` says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/checks/einbringung_fhr.hpp"
#include "engine/checks/einbringung_vornote.hpp"
#include "engine/model/menge.hpp"
#include "engine/selection/fhr_auswahl.hpp"
#include "generator.hpp"

namespace oberstufe {
namespace {

using generator::Profil;

void pruefen(const FachMindestzahlen& m, const KursZaehlung& k, const std::string& name) {
  for (std::size_t f = 0; f < KursZaehlung::faecher; ++f) {
    EXPECT_GE(k.je_fach[f], m.fest[f]) << name << " subject " << f;
  }
  for (const auto& regel : m.eine_von) {
    EXPECT_TRUE(std::any_of(regel.faecher.begin(), regel.faecher.end(),
                            [&](tFach f) { return k.fach(f) >= regel.mindestens; }))
        << name;
  }
  EXPECT_GE(k.punkte_fachart(tFachArt::sGK), m.punkte[0]) << name;
  EXPECT_GE(k.punkte_fachart(tFachArt::sLK), m.punkte[1]) << name;
}

// Thins the list course by course in a seeded random order while the rules stay met, down to where
// no further course can go, checking the least counts and points at every step. False when the
// list does not meet the rules to begin with.
template <class Regeln>
bool duennen(const Regeln& regeln, std::vector<tKurs> kurse, std::uint64_t saat, const std::string& name) {
  const FachMindestzahlen m = regeln.mindestzahlen();
  KursZaehlung k = zaehlung(kurse);
  if (regeln.unzulaessig(k)) return false;
  generator::Zufall z(saat * 7919);
  for (std::size_t runde = kurse.size(); runde > 0; --runde) {
    pruefen(m, k, name);
    bool weiter = false;
    for (int versuch = 0; versuch < 8 && !weiter && !kurse.empty(); ++versuch) {
      const auto i = static_cast<std::size_t>(z.zahl(0, static_cast<int>(kurse.size()) - 1));
      k.weg(kurse[i]);
      if (regeln.unzulaessig(k)) {
        k.hinzu(kurse[i]);
      } else {
        kurse.erase(kurse.begin() + static_cast<std::ptrdiff_t>(i));
        weiter = true;
      }
    }
    if (!weiter) break;
  }
  return true;
}

// Lists that meet the rules, down to where no further course can go: each generated student's
// candidates, for the overall qualification and for the FHR of each half-year.
TEST(Mindestzahlen, FolgenAusDenMindestregeln) {
  int vornote = 0;
  int fhr = 0;
  for (const auto profil : {Profil::realistisch, Profil::schwer}) {
    for (std::uint64_t saat = 1; saat <= 150; ++saat) {
      const tSchueler s = generator::schueler(saat, profil);
      vornote += duennen(VornoteRegeln(s), qualikurse(s, s.schueler_wahlen), saat, s.schueler_name) ? 1 : 0;
      for (const auto h : {tSemester::s12_2, tSemester::s13_1, tSemester::s13_2}) {
        fhr += duennen(FhrRegeln(s), menge(fhr_eingabekurse(s, h)), saat, s.schueler_name) ? 1 : 0;
      }
    }
  }
  EXPECT_GT(vornote, 0);
  EXPECT_GT(fhr, 0);
}

// Moving a course to another half-year of 12/1 to 13/2 changes no verdict of the minimum rules
// unless they count the subject's courses of one of the two half-years apart; students with Abitur
// subject 5 and with Politikwissenschaft asked for in 13/1 and 13/2 included.
TEST(Mindestzahlen, HalbjahreNurWoSieGezaehltWerden) {
  constexpr std::array<tSemester, 4> q = {tSemester::s12_1, tSemester::s12_2, tSemester::s13_1, tSemester::s13_2};
  int gezaehlt = 0;
  for (const auto profil : {Profil::realistisch, Profil::doppelt}) {
    for (std::uint64_t saat = 1; saat <= 120; ++saat) {
      const tSchueler s = generator::schueler(saat, profil);
      const VornoteRegeln regeln(s);
      auto kurse = qualikurse(s, s.schueler_wahlen);
      generator::Zufall z(saat);
      // Thinned at random, so that rules stand at their limits.
      while (kurse.size() > 20 && z.chance(90)) kurse.erase(kurse.begin() + z.zahl(0, static_cast<int>(kurse.size()) - 1));
      KursZaehlung k = zaehlung(kurse);
      const bool vorher = regeln.unzulaessig(k);
      for (const auto& c : kurse) {
        for (const tSemester h : q) {
          if (regeln.zaehlt_halbjahr(c.kurs_fach, c.kurs_semester) || regeln.zaehlt_halbjahr(c.kurs_fach, h)) {
            ++gezaehlt;
            continue;
          }
          tKurs verschoben = c;
          verschoben.kurs_semester = h;
          k.weg(c);
          k.hinzu(verschoben);
          EXPECT_EQ(regeln.unzulaessig(k), vorher) << s.schueler_name;
          k.weg(verschoben);
          k.hinzu(c);
        }
      }
    }
  }
  EXPECT_GT(gezaehlt, 0);
}

}  // namespace
}  // namespace oberstufe
