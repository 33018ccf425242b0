/*
 * Checks a student's examination subjects against a table of rules and returns the messages of the
 * broken ones. abifaecher_fehler derives the shared facts once into a Lage and passes it with the
 * table to verletzte_regeln. Rules about a numbered subject look for an offending entry, so a
 * missing number does not break them; the subject count and the required areas are rules of their
 * own.
 */
#include "engine/checks/abifaecher.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/checks/regeltafel.hpp"
#include "engine/model/fach_bereich.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"
#include "engine/queries/punkte.hpp"

namespace oberstufe {

namespace {

using F = tFach;

// Allowed as first subject whatever the languages are; languages from Lage::fortgefuehrt are
// accepted in addition.
constexpr std::array abifach1_faecher = {F::f_Deutsch, F::f_Mathematik, F::f_Physik, F::f_Chemie, F::f_Biologie};
constexpr std::array faecher_nur_abifach4 = {F::f_Sport, F::f_Darstellendes_Spiel};
constexpr std::array faecher_abifach3_4_nicht_beide = {F::f_Musik, F::f_Bildende_Kunst, F::f_Sport,
                                                       F::f_Darstellendes_Spiel};
constexpr std::array sprachen_nicht_abifach1_2 = {F::f_Japanisch, F::f_Chinesisch};

// What the rules share, derived once per check.
struct Lage {
  // Only a reference, so a Lage must not outlive the student record it was built from.
  const tSchueler& s;
  std::int64_t besll;                 // points of the special learning achievement; above 0 means there is one
  int anzahl;                         // distinct examination subjects
  std::vector<tFach> fortgefuehrt;    // languages begun in years 0 to 9
  std::vector<tFach> spaet_begonnen;  // languages begun in year 10 or 11
};

// True when some entry whose number passes `nr_passt` has a subject for which `fach_passt` holds.
template <class NrPasst, class FachPasst>
bool ein_eintrag(const Lage& l, NrPasst nr_passt, FachPasst fach_passt) {
  // Both tests must hold for the same entry; with no entries the result is false.
  return std::any_of(l.s.schueler_abifaecher.begin(), l.s.schueler_abifaecher.end(),
                     [&](const tAbiFach& a) { return nr_passt(a.abifach_nr) && fach_passt(a.abifach_fach); });
}

auto nr_gleich(int k) {
  // Captured by value because the returned function outlives the parameter.
  return [k](int nr) { return nr == k; };
}

auto nr_bis(int k) {
  // There is no lower bound, so a number of 0 would pass as well.
  return [k](int nr) { return nr <= k; };
}

// True when an entry with this number names a subject not taken throughout s12_1 to s13_2 as the
// given kind of course. If the number occurs twice, one offending entry is enough.
bool nicht_durchgehend_als(const Lage& l, int nr, tFachArt art) {
  return ein_eintrag(l, nr_gleich(nr), [&](tFach f) {
    return !belegt_durchgehend_fachart(l.s, art, f, tSemester::s12_1, tSemester::s13_2, 1);
  });
}

using Regel = oberstufe::Regel<Lage>;

// A function returns true when its rule is broken, so it tests for the offence and not for the
// demand in the message. The first two rules split on besll and cannot both fire: four subjects
// break the first when besll is 0 and neither when it is above 0. The array size must be raised
// with each added rule.
constexpr std::array<Regel, 16> regeln = {{
    {"Es müssen 5 Abiturfächer gewählt werden", [](const Lage& l) { return l.besll <= 0 && l.anzahl != 5; }},
    {"Es müssen 4 Abiturfächer + Bes. Lernleistung gewählt werden",
     [](const Lage& l) { return l.besll > 0 && l.anzahl != 4 && l.anzahl != 5; }},
    {"Abifach 1 muss Leistungskursfach sein", [](const Lage& l) { return nicht_durchgehend_als(l, 1, tFachArt::sLK); }},
    {"Abifach 2 muss Leistungskursfach sein", [](const Lage& l) { return nicht_durchgehend_als(l, 2, tFachArt::sLK); }},
    {"Abifach 3 muss Grundkursfach sein", [](const Lage& l) { return nicht_durchgehend_als(l, 3, tFachArt::sGK); }},
    {"Abifach 4 muss Grundkursfach sein", [](const Lage& l) { return nicht_durchgehend_als(l, 4, tFachArt::sGK); }},
    {"Abifach 5 muss Grundkursfach sein", [](const Lage& l) { return nicht_durchgehend_als(l, 5, tFachArt::sGK); }},
    {"Abiturfächer 1-4 müssen durchgehend belegt werden",
     [](const Lage& l) {
       return ein_eintrag(l, nr_bis(4),
                          [&](tFach f) { return !belegt_durchgehend(l.s, f, tSemester::s12_1, tSemester::s13_2, 1); });
     }},
    {"zwei der drei Fächer Deutsch, Fremdsprache, Mathematik müssen Prüfungsfächer sein",
     [](const Lage& l) {
       // Languages count once however many are chosen: German and two languages give 1 + 0 + 1 = 2
       // and pass, two languages alone give 1 and fail.
       const int erfuellt = int{fach_ist_abifach(l.s, F::f_Deutsch)} + int{fach_ist_abifach(l.s, F::f_Mathematik)} +
                            int{fremdsprache_ist_abifach(l.s)};
       return erfuellt <= 1;
     }},
    {"Aufgabenbereich 1 (Deutsch/Fremdsprache/Musik/Bildende Kunst) fehlt",
     [](const Lage& l) {
       return !(fach_ist_abifach(l.s, F::f_Deutsch) || fach_ist_abifach(l.s, F::f_Musik) ||
                fach_ist_abifach(l.s, F::f_Bildende_Kunst) || fach_ist_abifach(l.s, F::f_Darstellendes_Spiel) ||
                fremdsprache_ist_abifach(l.s));
     }},
    {"Aufgabenbereich 2 (gesellschaftswissenschaftlich) fehlt",
     [](const Lage& l) { return !hat_abifach_bereich_gw(l.s); }},
    {"Aufgabenbereich 3 (Naturwissenschaft) fehlt", [](const Lage& l) { return !hat_abifach_bereich_na(l.s); }},
    {"AF 3/4 nicht beide aus Musik, BK, Sport, Spiel",
     [](const Lage& l) {
       const auto in_3_4_liste = [](tFach f) { return ist_element(f, faecher_abifach3_4_nicht_beide); };
       // Two separate searches, since the offence needs both numbers: music as third and biology
       // as fourth subject is allowed.
       return ein_eintrag(l, nr_gleich(3), in_3_4_liste) && ein_eintrag(l, nr_gleich(4), in_3_4_liste);
     }},
    {"Japanisch und Chinesisch dürfen nicht zum ersten oder zweiten Prüfungsfach gewählt werden",
     [](const Lage& l) {
       return ein_eintrag(l, nr_bis(2), [](tFach f) { return ist_element(f, sprachen_nicht_abifach1_2); });
     }},
    {"1. Abi-Fach: fortgeführte Fremdsprache, Mathematik, Naturwissenschaft oder Deutsch",
     [](const Lage& l) {
       // The subject offends only when it is in neither list; membership in one is enough to pass.
       return ein_eintrag(l, nr_gleich(1),
                          [&](tFach f) { return !ist_element(f, abifach1_faecher) && !ist_element(f, l.fortgefuehrt); });
     }},
    {"Sport, Spiel, FS ab 10/11 dürfen nur 4.AF sein",
     [](const Lage& l) {
       return ein_eintrag(l, nr_bis(3), [&](tFach f) {
         return ist_element(f, faecher_nur_abifach4) || ist_element(f, l.spaet_begonnen);
       });
     }},
}};

int anzahl_abifaecher(const tSchueler& s) {
  std::vector<tFach> faecher;
  for (const auto& a : s.schueler_abifaecher) faecher.push_back(a.abifach_fach);
  // menge removes repeats, so a subject entered under two numbers counts once: German, German and
  // physics give 2.
  return static_cast<int>(menge(std::move(faecher)).size());
}

bool hat_abifach_bereich(const tSchueler& s, tFachBereich bereich) {
  return std::any_of(s.schueler_abifaecher.begin(), s.schueler_abifaecher.end(),
                     [&](const tAbiFach& a) { return bereich_von(a.abifach_fach) == bereich; });
}

}  // namespace

bool fach_ist_abifach(const tSchueler& s, tFach fach) {
  return std::any_of(s.schueler_abifaecher.begin(), s.schueler_abifaecher.end(),
                     [&](const tAbiFach& a) { return a.abifach_fach == fach; });
}

// Starts from the student's list of languages, so a language among the examination subjects counts
// only if it is recorded there too.
bool fremdsprache_ist_abifach(const tSchueler& s) {
  return std::any_of(s.schueler_sprachen.begin(), s.schueler_sprachen.end(),
                     [&](const tSprache& sp) { return fach_ist_abifach(s, sp.sprache_fach); });
}

bool hat_abifach_bereich_gw(const tSchueler& s) { return hat_abifach_bereich(s, tFachBereich::b_gw); }

bool hat_abifach_bereich_na(const tSchueler& s) { return hat_abifach_bereich(s, tFachBereich::b_na); }

Meldungen abifaecher_fehler(const tSchueler& s) {
  // The values follow the member order of Lage. Both language lists have the same type, so
  // swapping them would still compile and turn the rules on early and late languages around.
  const Lage lage{s, pruefungspunkte(1, s.schueler_besll), anzahl_abifaecher(s),
                  fremdsprachen_begonnen_zwischen(s, 0, 9), fremdsprachen_begonnen_zwischen(s, 10, 11)};
  return verletzte_regeln(regeln, lage);
}

}  // namespace oberstufe
