// The least counts per subject that the search's coverage bound relies on must follow from the
// minimum rules: every list that meets them holds those counts.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/checks/einbringung_vornote.hpp"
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
}

// Lists that meet the rules, down to where no further course can go: each generated student's
// candidates, thinned course by course in a seeded random order while the rules stay met.
TEST(Mindestzahlen, FolgenAusDenMindestregeln) {
  for (const auto profil : {Profil::realistisch, Profil::schwer}) {
    for (std::uint64_t saat = 1; saat <= 150; ++saat) {
      const tSchueler s = generator::schueler(saat, profil);
      const VornoteRegeln regeln(s);
      const FachMindestzahlen m = regeln.mindestzahlen();
      auto kurse = qualikurse(s, s.schueler_wahlen);
      KursZaehlung k = zaehlung(kurse);
      if (regeln.unzulaessig(k)) continue;
      generator::Zufall z(saat * 7919);
      for (std::size_t runde = kurse.size(); runde > 0; --runde) {
        pruefen(m, k, s.schueler_name);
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
    }
  }
}

}  // namespace
}  // namespace oberstufe
