/*
 * Tests a student record against the course-choice rules of year 11 and collects a message for
 * each rule that fails. The rules rest on belegt_11, which asks about one subject across both
 * half-years; the compulsory, language, arts and subject-count rules apply it to different subject
 * lists. No state is kept between calls, and the order of the tests in kurswahl11_fehler fixes the
 * order of the messages.
 */
#include "engine/checks/kurswahl11.hpp"

#include "engine/model/fach_bereich.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

struct Pflichtfach {
  tFach fach;
  std::string_view meldung;
};

// Subjects that must be taken in year 11, each with the message of its rule.
constexpr std::array<Pflichtfach, 8> pflichtfaecher_11 = {{
    {tFach::f_Deutsch, "Deutsch muss belegt werden"},
    {tFach::f_Geschichte, "Geschichte muss belegt werden"},
    {tFach::f_Erdkunde, "Erdkunde muss belegt werden"},
    {tFach::f_Mathematik, "Mathematik muss belegt werden"},
    {tFach::f_Biologie, "Biologie muss belegt werden"},
    {tFach::f_Chemie, "Chemie muss belegt werden"},
    {tFach::f_Physik, "Physik muss belegt werden"},
    {tFach::f_Sport, "Sport muss belegt werden"},
}};

constexpr std::string_view meldung_fremdsprachen = "Belegung zweier Fremdsprachen";
constexpr std::string_view meldung_kunst = "Bildende Kunst oder Musik muss belegt werden";
constexpr std::string_view meldung_14_faecher = "14 Fächer müssen durchgehend belegt werden";

constexpr std::size_t mindestzahl_faecher_11 = 14;

}  // namespace

bool belegt_11(const tSchueler& s, tFach fach) {
  return belegt_durchgehend(s, fach, tSemester::s11_1, tSemester::s11_2, 1);
}

// Both hits must be different subjects, so a language entered twice in schueler_sprachen still
// counts as one.
bool zwei_fremdsprachen_11(const tSchueler& s) {
  for (const auto& l1 : s.schueler_sprachen) {
    if (!belegt_11(s, l1.sprache_fach)) continue;
    for (const auto& l2 : s.schueler_sprachen) {
      if (l2.sprache_fach != l1.sprache_fach && belegt_11(s, l2.sprache_fach)) return true;
    }
  }
  return false;
}

bool kunst_oder_musik_11(const tSchueler& s) {
  for (auto fach : kunstfaecher_11) {
    if (belegt_11(s, fach)) return true;
  }
  return false;
}

// A subject with more than one row in fach_bereich is entered once; otherwise it would count twice
// towards the 14.
std::vector<tFach> faecher_durchgehend_11(const tSchueler& s) {
  std::vector<tFach> faecher;
  for (const auto& zeile : fach_bereich) {
    if (belegt_11(s, zeile.fach) && !ist_element(zeile.fach, faecher)) faecher.push_back(zeile.fach);
  }
  return faecher;
}

// The rules are judged independently, so one gap can give several messages: without Deutsch and
// with 13 other subjects, both the Deutsch message and the one for 14 subjects appear.
Meldungen kurswahl11_fehler(const tSchueler& s) {
  Meldungen m;
  for (const auto& p : pflichtfaecher_11) {
    if (!belegt_11(s, p.fach)) m.push_back(p.meldung);
  }
  if (!zwei_fremdsprachen_11(s)) m.push_back(meldung_fremdsprachen);
  if (!kunst_oder_musik_11(s)) m.push_back(meldung_kunst);
  if (faecher_durchgehend_11(s).size() < mindestzahl_faecher_11) m.push_back(meldung_14_faecher);
  return m;
}

}  // namespace oberstufe
