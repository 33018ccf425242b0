/*
 * Judges the course choice of 12/1 to 13/2 through one constant table that pairs each message with
 * a test for its violation. The predicates further down mostly ask whether a requirement is met,
 * so the table negates them. They work in three ways: a subject taken through a span of
 * half-years, a pair of courses of the same kind within one year, or the size of a set of subjects
 * or courses. kurswahl12_13_fehler passes the table to verletzte_regeln, which makes table order
 * the message order.
 */
#include "engine/checks/kurswahl12_13.hpp"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/checks/regeltafel.hpp"
#include "engine/model/fach_bereich.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

using F = tFach;
using H = tSemester;

// Geschichte is left out because the rule using this list asks for a further subject beside a
// continuous Geschichte.
constexpr std::array gw_faecher_ohne_geschichte = {
    F::f_Politikwissenschaft,     F::f_Erdkunde, F::f_Psychologie, F::f_Philosophie, F::f_Sozialwissenschaften,
    F::f_Wirtschaftswissenschaft, F::f_Recht};

// A run of Physik or Chemie within one year.
struct Lauf {
  tFach fach;
  tSemester von;
  tSemester bis;
};
// One complete entry is enough. Both half-years must belong to the same subject and year: Physik
// in 12/1 with Chemie in 12/2 completes none of them.
constexpr std::array<Lauf, 4> physik_chemie_laeufe = {{
    {F::f_Physik, H::s12_1, H::s12_2},
    {F::f_Physik, H::s13_1, H::s13_2},
    {F::f_Chemie, H::s12_1, H::s12_2},
    {F::f_Chemie, H::s13_1, H::s13_2},
}};

bool durchgehend_12_13(const tSchueler& s, tFach fach) { return belegt_durchgehend(s, fach, H::s12_1, H::s13_2, 1); }

// A single subject has to cover the whole span; two subjects that split it between them do not
// count. An empty list gives false.
template <class Faecher>
bool eines_durchgehend_12_13(const tSchueler& s, const Faecher& faecher) {
  return std::any_of(faecher.begin(), faecher.end(), [&](tFach f) { return durchgehend_12_13(s, f); });
}

using Regel = oberstufe::Regel<tSchueler>;

// The tests capture nothing, because Regel stores a plain function pointer, so whatever a test
// needs must come from the record. Count limits are written as the largest failing value: `<= 1`
// demands two advanced courses and `<= 23` demands 24 basic courses.
constexpr std::array<Regel, 12> regeln = {{
    {"aus den Kursen der 11 müssen 2 Leistungskurse gewählt werden",
     [](const tSchueler& s) { return lk_aus_kursen_11(s).size() <= 1; }},
    {"Es wurden nicht genügend Grundkurse gewählt", [](const tSchueler& s) { return gk_kurse_12_13(s).size() <= 23; }},
    {"Deutsch muss durchgehend belegt werden", [](const tSchueler& s) { return !durchgehend_12_13(s, F::f_Deutsch); }},
    {"Eine Fremdsprache muss durchgehend belegt werden",
     [](const tSchueler& s) { return !fremdsprache_durchgehend_12_13(s); }},
    {"Mathe muss durchgehend belegt werden", [](const tSchueler& s) { return !durchgehend_12_13(s, F::f_Mathematik); }},
    {"ein NW-Fach (Physik, Biologie, Chemie) muss bis 13/2 durchgehend belegt werden",
     [](const tSchueler& s) { return !nw_fach_durchgehend_12_13(s); }},
    {"Sport muss durchgehend belegt werden", [](const tSchueler& s) { return !durchgehend_12_13(s, F::f_Sport); }},
    {"Ein gesellschaftswissenschaftliches Fach muss durchgehend belegt werden",
     [](const tSchueler& s) { return !gw_fach_durchgehend_12_13(s); }},
    {"Belegungen im Bereich Kunst/Musik GK nicht erreicht",
     [](const tSchueler& s) {
       // The arts requirement applies only when this call finds at least two languages; with
       // fewer, the rule holds even without an arts pair.
       return fremdsprachen_begonnen_zwischen(s, 0, 10).size() >= 2 && !kunst_musik_semesterpaar(s);
     }},
    {"Politikwissenschaft muss in Q3 und Q4 belegt werden",
     [](const tSchueler& s) { return durchgehend_12_13(s, F::f_Geschichte) && !gw_ohne_geschichte_13(s); }},
    {"Geschichte muss in 13/1 und 13/2 belegt werden",
     [](const tSchueler& s) { return !belegt_durchgehend(s, F::f_Geschichte, H::s13_1, H::s13_2, 1); }},
    {"Physik oder Chemie muss in 12 oder 13 belegt werden",
     [](const tSchueler& s) {
       return std::none_of(physik_chemie_laeufe.begin(), physik_chemie_laeufe.end(),
                           [&](const Lauf& l) { return belegt_durchgehend(s, l.fach, l.von, l.bis, 1); });
     }},
}};

}  // namespace

// Strictly positive: a course with 0 points or a negative value counts neither as a continued
// advanced course nor among the basic courses.
bool kurspunkte_positiv(const tKurs& kurs) { return kurs.kurs_punkte > 0; }

bool lk_12_1_mit_punkten(const tSchueler& s, tFach fach) {
  const auto kurse = kurse_mit_fachart_fach_semester(s.schueler_wahlen, tFachArt::sLK, fach, H::s12_1);
  return std::any_of(kurse.begin(), kurse.end(), kurspunkte_positiv);
}

// Starts from the courses of 11/2, so an advanced course whose subject is absent there is not
// found. The result is a set, so a subject entered twice in 11/2 cannot fill both of the required
// places.
std::vector<tFach> lk_aus_kursen_11(const tSchueler& s) {
  std::vector<tFach> faecher;
  for (const auto& k : kurse_mit_semester(s.schueler_wahlen, H::s11_2)) {
    if (lk_12_1_mit_punkten(s, k.kurs_fach)) faecher.push_back(k.kurs_fach);
  }
  return menge(std::move(faecher));
}

bool kurs_ist_gk_12_13(const tKurs& kurs) {
  return kurs.kurs_fachart == tFachArt::sGK && kurspunkte_positiv(kurs) &&
         ist_element(kurs.kurs_semester, semester_12_13);
}

// Equal entries collapse into one before the rule compares the size with 23, so a repeated course
// does not help to reach 24.
std::vector<tKurs> gk_kurse_12_13(const tSchueler& s) {
  std::vector<tKurs> kurse;
  std::copy_if(s.schueler_wahlen.begin(), s.schueler_wahlen.end(), std::back_inserter(kurse), kurs_ist_gk_12_13);
  return menge(std::move(kurse));
}

// Only subjects in the student's own language list are tried; with an empty list the result is
// false and the language rule is violated.
bool fremdsprache_durchgehend_12_13(const tSchueler& s) {
  return std::any_of(s.schueler_sprachen.begin(), s.schueler_sprachen.end(),
                     [&](const tSprache& sp) { return durchgehend_12_13(s, sp.sprache_fach); });
}

bool nw_fach_durchgehend_12_13(const tSchueler& s) { return eines_durchgehend_12_13(s, nw_faecher); }

bool gw_fach_durchgehend_12_13(const tSchueler& s) {
  return eines_durchgehend_12_13(s, faecher_im_bereich(tFachBereich::b_gw));
}

bool gleiche_fachart_12_2(const tSchueler& s, tFach fach, tFachArt art) {
  return !kurse_mit_fachart_fach_semester(s.schueler_wahlen, art, fach, H::s12_2).empty();
}

bool gleiche_fachart_13_2(const tSchueler& s, tFach fach, tFachArt art) {
  return !kurse_mit_fachart_fach_semester(s.schueler_wahlen, art, fach, H::s13_2).empty();
}

// The kind is taken from the 12/1 course and looked up again in 12/2, so sGK followed by sLK is no
// pair. With several courses in 12/1, one match is enough.
bool semesterpaar_12(const tSchueler& s, tFach fach) {
  const auto kurse = kurse_mit_fach_semester(s.schueler_wahlen, fach, H::s12_1);
  return std::any_of(kurse.begin(), kurse.end(),
                     [&](const tKurs& k) { return gleiche_fachart_12_2(s, fach, k.kurs_fachart); });
}

// Works like semesterpaar_12, with the kind taken from 13/1 and looked up in 13/2.
bool semesterpaar_13(const tSchueler& s, tFach fach) {
  const auto kurse = kurse_mit_fach_semester(s.schueler_wahlen, fach, H::s13_1);
  return std::any_of(kurse.begin(), kurse.end(),
                     [&](const tKurs& k) { return gleiche_fachart_13_2(s, fach, k.kurs_fachart); });
}

// A pair has to lie within one year and one subject: Musik in 12/2 and 13/1 alone does not satisfy
// it.
bool kunst_musik_semesterpaar(const tSchueler& s) {
  return std::any_of(kunstfaecher_12_13.begin(), kunstfaecher_12_13.end(),
                     [&](tFach f) { return semesterpaar_12(s, f) || semesterpaar_13(s, f); });
}

bool gw_ohne_geschichte_13(const tSchueler& s) {
  return std::any_of(gw_faecher_ohne_geschichte.begin(), gw_faecher_ohne_geschichte.end(),
                     [&](tFach f) { return belegt_durchgehend(s, f, H::s13_1, H::s13_2, 1); });
}

// Every rule is evaluated, with no stop at the first violation; an empty result means that none is
// violated.
Meldungen kurswahl12_13_fehler(const tSchueler& s) {
  return verletzte_regeln(regeln, s);
}

}  // namespace oberstufe
