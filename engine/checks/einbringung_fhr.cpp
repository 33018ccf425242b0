/*
 * Checks a selection of courses against the minimum rules and upper limits for the FHR. Building
 * FhrRegeln reduces the student to the qualifying languages, and from then on the rules look only
 * at a KursZaehlung. The tables mindestregeln and obergrenzen each serve a form that collects
 * messages and a form that answers yes or no, so both agree on what is violated. The overloads
 * taking a list of courses count it first and then ask the same rules.
 */
#include "engine/checks/einbringung_fhr.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/checks/regeltafel.hpp"
#include "engine/model/fach_bereich.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

// Languages that count for the FHR only as the third or fourth Abitur subject.
constexpr std::array fhr_sprachen_abifach3_4 = {tFach::f_Polnisch, tFach::f_Tuerkisch, tFach::f_Japanisch,
                                                 tFach::f_Chinesisch};

// Other subjects do not satisfy the science rule, and mindestzahlen hands this same list to the
// search.
constexpr std::array nw_faecher_fhr = {tFach::f_Biologie, tFach::f_Chemie, tFach::f_Physik};

// A reference to the shared table of the area, so a change there reaches both the rule and
// mindestzahlen.
constexpr const auto& gw_faecher = faecher_des_bereichs<tFachBereich::b_gw>;

// The least plain points of the counted sGK and sLK courses.
constexpr std::int64_t mindestpunkte_gk = 55;
constexpr std::int64_t mindestpunkte_lk = 20;

// Subject and number must match in the same entry; the language as subject 1, 2 or 5 does not
// count.
bool ist_abifach_3_oder_4(const tSchueler& s, tFach sprache) {
  return std::any_of(s.schueler_abifaecher.begin(), s.schueler_abifaecher.end(), [&](const tAbiFach& a) {
    return a.abifach_fach == sprache && (a.abifach_nr == 3 || a.abifach_nr == 4);
  });
}

// The conditions on a language that do not depend on the selection.
bool fhr_sprache_belegt(const tSchueler& s, tFach sprache) {
  if (!belegt_durchgehend(s, sprache, tSemester::s11_1, tSemester::s12_2, 1)) return false;
  // A language outside the list passes on continuity alone. Polish taken from 11/1 to 12/2 passes
  // only if it is also Abitur subject 3 or 4.
  return !ist_element(sprache, fhr_sprachen_abifach3_4) || ist_abifach_3_oder_4(s, sprache);
}

// In the order in which the any-violation form asks them.
constexpr std::array<Regel<FhrRegeln, KursZaehlung>, 9> mindestregeln = {{
    {"11 GK einbringen", [](const FhrRegeln&, const KursZaehlung& k) { return k.fachart(tFachArt::sGK) <= 10; }},
    {"4 LK einbringen", [](const FhrRegeln&, const KursZaehlung& k) { return k.fachart(tFachArt::sLK) <= 3; }},
    {"Mindestens 40 Pkt im LK-Bereich",
     [](const FhrRegeln&, const KursZaehlung& k) { return k.punkte_fachart(tFachArt::sLK) < mindestpunkte_lk; }},
    {"Mindestens 55 Pkt im GK-Bereich",
     [](const FhrRegeln&, const KursZaehlung& k) { return k.punkte_fachart(tFachArt::sGK) < mindestpunkte_gk; }},
    {"Deutsch fehlt", [](const FhrRegeln&, const KursZaehlung& k) { return k.fach(tFach::f_Deutsch) <= 1; }},
    {"Fremdsprache fehlt", [](const FhrRegeln& r, const KursZaehlung& k) { return !r.hat_fremdsprache(k); }},
    {"GW-Fach fehlt", [](const FhrRegeln&, const KursZaehlung& k) { return !hat_gw_fach_min_2_kurse(k); }},
    {"Mathematik fehlt", [](const FhrRegeln&, const KursZaehlung& k) { return k.fach(tFach::f_Mathematik) <= 1; }},
    {"Naturwissenschaft fehlt", [](const FhrRegeln&, const KursZaehlung& k) { return !hat_nw_fach_min_2_kurse(k); }},
}};

// Together with mindestregeln these limits leave exactly 11 sGK and 4 sLK courses: 10 sGK break
// the minimum and 12 break the maximum. The deficit limits are inclusive too, so 4 sGK deficits
// are still accepted and 5 are not.
constexpr std::array<Regel<KursZaehlung>, 4> obergrenzen = {{
    {"Mehr als 11 GK", [](const KursZaehlung& k) { return k.fachart(tFachArt::sGK) > 11; }},
    {"Mehr als 4 LK", [](const KursZaehlung& k) { return k.fachart(tFachArt::sLK) > 4; }},
    {"Mehr als 4 GK-Defizite", [](const KursZaehlung& k) { return k.defizite(tFachArt::sGK) > 4; }},
    {"Mehr als 2 LK-Defizite", [](const KursZaehlung& k) { return k.defizite(tFachArt::sLK) > 2; }},
}};

}  // namespace

// Both language conditions depend on the student alone, so they are settled here and need not be
// asked again for each selection.
FhrRegeln::FhrRegeln(const tSchueler& s) {
  for (const auto& sp : s.schueler_sprachen) {
    if (fhr_sprache_belegt(s, sp.sprache_fach)) sprachen_.push_back(sp.sprache_fach);
  }
  // The same language may be listed more than once; as a set it is held once.
  sprachen_ = menge(std::move(sprachen_));
}

// Both courses must belong to the same language; one course in each of two qualifying languages is
// not enough.
bool FhrRegeln::hat_fremdsprache(const KursZaehlung& k) const {
  return k.ein_fach_mit_mindestens(sprachen_, 2);
}

// Restates the subject and point rules of mindestregeln as numbers, so a change to one must be
// made in the other as well. The table tests for `<= 1` where this says 2. The totals of 11 sGK
// and 4 sLK courses are not part of the result.
FachMindestzahlen FhrRegeln::mindestzahlen() const {
  FachMindestzahlen m;
  m.fest[ordinal(tFach::f_Deutsch)] = 2;
  m.fest[ordinal(tFach::f_Mathematik)] = 2;
  // The set is empty when no language qualifies; the entry is still added, because the rule itself
  // remains in force.
  m.eine_von.push_back({sprachen_, 2});
  m.eine_von.push_back({{gw_faecher.begin(), gw_faecher.end()}, 2});
  m.eine_von.push_back({{nw_faecher_fhr.begin(), nw_faecher_fhr.end()}, 2});
  // The order matters: the sGK points come first, then the sLK points.
  m.punkte = {mindestpunkte_gk, mindestpunkte_lk};
  return m;
}

Meldungen FhrRegeln::fehler(const KursZaehlung& k) const {
  return verletzte_regeln(mindestregeln, *this, k);
}

bool FhrRegeln::unzulaessig(const KursZaehlung& k) const { return irgendeine_verletzt<mindestregeln>(*this, k); }

// The minimum messages come first, and fhr_maxima_fehler adds nothing for an empty count, so an
// empty selection reports minimum rules only.
Meldungen FhrRegeln::alle_fehler(const KursZaehlung& k) const {
  Meldungen m = fehler(k);
  for (const auto meldung : fhr_maxima_fehler(k)) m.push_back(meldung);
  return m;
}

// The guard for an empty count must match the one in fhr_maxima_fehler, or the two forms could
// disagree.
bool fhr_maxima_unzulaessig(const KursZaehlung& k) { return k.kurse > 0 && irgendeine_verletzt<obergrenzen>(k); }

Meldungen fhr_maxima_fehler(const KursZaehlung& k) {
  if (k.kurse == 0) return {};
  return verletzte_regeln(obergrenzen, k);
}

bool hat_gw_fach_min_2_kurse(const KursZaehlung& k) { return k.ein_fach_mit_mindestens(gw_faecher, 2); }

bool hat_nw_fach_min_2_kurse(const KursZaehlung& k) { return k.ein_fach_mit_mindestens(nw_faecher_fhr, 2); }

// Prepares the rules and the count anew on every call; a loop over many selections of one student
// should keep one FhrRegeln and one KursZaehlung instead.
Meldungen einbringung_fhr_fehler(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return FhrRegeln(s).fehler(zaehlung(kurse));
}

bool einbringung_fhr_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return FhrRegeln(s).unzulaessig(zaehlung(kurse));
}

bool fhr_maxima_unzulaessig(const std::vector<tKurs>& kurse) { return fhr_maxima_unzulaessig(zaehlung(kurse)); }

Meldungen einbringung_fhr_alle_fehler(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return FhrRegeln(s).alle_fehler(zaehlung(kurse));
}

bool hat_fhr_fremdsprache(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return std::any_of(s.schueler_sprachen.begin(), s.schueler_sprachen.end(),
                     [&](const tSprache& sp) { return fhr_fremdsprache(s, kurse, sp.sprache_fach); });
}

// Applies the same language conditions as the FhrRegeln constructor, but to one given language,
// which need not be in the student's language list. Two courses in the list are needed, and 1 is
// too few.
bool fhr_fremdsprache(const tSchueler& s, const std::vector<tKurs>& kurse, tFach sprache) {
  return fhr_sprache_belegt(s, sprache) && anzahl_fach(sprache, kurse) >= 2;
}

// zaehlung yields a KursZaehlung, so the inner call picks the other overload and does not call
// itself.
bool hat_gw_fach_min_2_kurse(const std::vector<tKurs>& kurse) { return hat_gw_fach_min_2_kurse(zaehlung(kurse)); }

bool hat_nw_fach_min_2_kurse(const std::vector<tKurs>& kurse) { return hat_nw_fach_min_2_kurse(zaehlung(kurse)); }

int anzahl_defizite_fachart(tFachArt art, const std::vector<tKurs>& kurse) { return zaehlung(kurse).defizite(art); }

}  // namespace oberstufe
