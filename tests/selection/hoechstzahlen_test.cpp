// What the witness search relies on from the upper limits of the overall qualification: a list of
// Sport and Sport-Theorie courses is within them exactly when it holds no more than the greatest
// counts per set of subjects (`hoechstzahlen`), whatever Abitur subject Sport is.
#include <gtest/gtest.h>

#include <vector>

#include "engine/checks/vornote_maxima.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using testdaten::abifach;
using testdaten::kurs;

int kurse_der_faecher(const KursZaehlung& k, const std::vector<tFach>& faecher) {
  int n = 0;
  for (const tFach f : faecher) n += k.fach(f);
  return n;
}

TEST(Hoechstzahlen, SindDieObergrenzenDesSports) {
  constexpr tSemester halbjahre[] = {tSemester::s12_1, tSemester::s12_2, tSemester::s13_1, tSemester::s13_2};
  for (const int sport_nr : {0, 1, 4, 5}) {
    tSchueler s;
    if (sport_nr > 0) s.schueler_abifaecher.push_back(abifach(sport_nr, tFach::f_Sport));
    const VornoteMaxima maxima(s);
    const FachHoechstzahlen hoechst = maxima.hoechstzahlen();
    for (int sport = 0; sport <= 7; ++sport) {
      for (int theorie = 0; theorie <= 7; ++theorie) {
        std::vector<tKurs> kurse;
        for (int i = 0; i < sport; ++i) kurse.push_back(kurs(tFachArt::sGK, tFach::f_Sport, halbjahre[i % 4], 8, i));
        for (int i = 0; i < theorie; ++i) {
          kurse.push_back(kurs(tFachArt::sGK, tFach::f_SportTheorie, halbjahre[i % 4], 8, 10 + i));
        }
        const KursZaehlung k = zaehlung(kurse);
        bool gehalten = true;
        for (const auto& h : hoechst) gehalten = gehalten && kurse_der_faecher(k, h.faecher) <= h.hoechstens;
        EXPECT_EQ(!maxima.unzulaessig(k), gehalten)
            << "Sport as Abitur subject " << sport_nr << ", " << sport << " Sport, " << theorie << " Sport-Theorie";
      }
    }
  }
}

}  // namespace
}  // namespace oberstufe
