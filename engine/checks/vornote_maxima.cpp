/*
 * Checks a selection of counted courses against upper limits on basic and advanced courses,
 * deficits and sport. The constructor reads the Abitur subjects once into two flags; after that,
 * the limits depend only on these flags and the KursZaehlung passed in. One rule table serves both
 * fehler, which collects messages, and unzulaessig, which stops at the first violation.
 * hoechstzahlen restates the sport limits as course counts for the selection search.
 */
#include "engine/checks/vornote_maxima.hpp"

#include <array>
#include <string_view>

#include "engine/checks/regeltafel.hpp"

namespace oberstufe {

namespace {

bool abifach_ist_sport(const tAbiFach& a) { return a.abifach_fach == tFach::f_Sport; }

// Sport-Theorie courses count as Sport courses.
int sportkurse(const KursZaehlung& k) { return k.fach(tFach::f_Sport) + k.fach(tFach::f_SportTheorie); }

// These are the highest permitted counts, since the rules compare with `>`. The rules and
// hoechstzahlen share them, so a changed limit reaches both; a limit changed in only one place
// would make the search bounds disagree with the check.
constexpr int hoechstens_sport = 3;               // f_Sport courses alone
constexpr int hoechstens_sportkurse = 4;          // Sport and Sport-Theorie, Sport no Abitur subject
constexpr int hoechstens_sportkurse_abifach = 5;  // Sport and Sport-Theorie, Sport Abitur subject 1 to 4

}  // namespace

// A named type, because VornoteMaxima declares it as a friend and the tests read its private
// flags. The table is a static constexpr member so that irgendeine_verletzt can take it as a
// template argument.
struct VornoteMaximaTafel {
  using Regel = oberstufe::Regel<VornoteMaxima, KursZaehlung>;

  static bool maxima_sport_als_abifach(const VornoteMaxima& m, const KursZaehlung& k) {
    return m.sport_ist_abifach_bis_4_ && sportkurse(k) > hoechstens_sportkurse_abifach;
  }

  static constexpr std::array<Regel, 7> regeln = {{
      {"maximal 24 GK", [](const VornoteMaxima&, const KursZaehlung& k) { return k.fachart(tFachArt::sGK) > 24; }},
      {"maximal 8 LK", [](const VornoteMaxima&, const KursZaehlung& k) { return k.fachart(tFachArt::sLK) > 8; }},
      {"maximal 4 GK-Defizite",
       [](const VornoteMaxima&, const KursZaehlung& k) { return k.defizite(tFachArt::sGK) > 4; }},
      {"maximal 2 LK-Defizite",
       [](const VornoteMaxima&, const KursZaehlung& k) { return k.defizite(tFachArt::sLK) > 2; }},
      // The message names Sport-Theorie, the limit counts Sport courses; both are kept as they are.
      {"maximal 2 Sport-Theorie-Kurse",
       [](const VornoteMaxima&, const KursZaehlung& k) { return k.fach(tFach::f_Sport) > hoechstens_sport; }},
      {"maximal 4 Sport-Kurse",
       [](const VornoteMaxima& m, const KursZaehlung& k) { return !m.sport_ist_abifach_ && sportkurse(k) > hoechstens_sportkurse; }},
      {"maximal 5 Sport-Kurse", maxima_sport_als_abifach},
  }};
};

// Sport as Abitur subject 5 sets only the first flag. Neither combined sport limit then applies,
// and only the limit on f_Sport courses remains.
VornoteMaxima::VornoteMaxima(const tSchueler& s) : sport_ist_abifach_(sport_ist_abifach(s)) {
  for (const auto& a : s.schueler_abifaecher) {
    if (abifach_ist_sport(a) && a.abifach_nr <= 4) sport_ist_abifach_bis_4_ = true;
  }
}

Meldungen VornoteMaxima::fehler(const KursZaehlung& k) const {
  return verletzte_regeln(VornoteMaximaTafel::regeln, *this, k);
}

bool VornoteMaxima::unzulaessig(const KursZaehlung& k) const {
  return irgendeine_verletzt<VornoteMaximaTafel::regeln>(*this, k);
}

// Covers only the limits on sets of subjects; those by course kind or deficit do not fit this
// form. At most one combined entry is added, because the second flag implies the first.
FachHoechstzahlen VornoteMaxima::hoechstzahlen() const {
  FachHoechstzahlen h = {{{tFach::f_Sport}, hoechstens_sport}};
  if (!sport_ist_abifach_) h.push_back({{tFach::f_Sport, tFach::f_SportTheorie}, hoechstens_sportkurse});
  if (sport_ist_abifach_bis_4_) h.push_back({{tFach::f_Sport, tFach::f_SportTheorie}, hoechstens_sportkurse_abifach});
  return h;
}

// Reads the Abitur subjects and counts the whole list on each call; for many selections of one
// student, keep a VornoteMaxima and a KursZaehlung instead.
Meldungen vornote_maxima_fehler(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return VornoteMaxima(s).fehler(zaehlung(kurse));
}

bool vornote_maxima_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return VornoteMaxima(s).unzulaessig(zaehlung(kurse));
}

// The lower bound matters: courses with negative points are not deficits here.
std::vector<tKurs> defizite_fachart(const std::vector<tKurs>& kurse, tFachArt art) {
  std::vector<tKurs> ergebnis;
  for (const auto& k : kurse) {
    if (k.kurs_fachart == art && 0 <= k.kurs_punkte && k.kurs_punkte <= 4) ergebnis.push_back(k);
  }
  return ergebnis;
}

bool sport_ist_abifach(const tSchueler& s) {
  for (const auto& a : s.schueler_abifaecher) {
    if (abifach_ist_sport(a)) return true;
  }
  return false;
}

}  // namespace oberstufe
