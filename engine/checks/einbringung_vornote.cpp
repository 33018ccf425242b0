/*
 * Selects the courses that may count towards the overall qualification and tests a selection
 * against its minimum rules and upper limits. qualikurse filters the courses and maps their kind
 * to sLK or sGK, which the rules on course totals rely on. VornoteRegeln draws the needed facts
 * from the student once and then answers from a KursZaehlung, using the table in VornoteRegelTafel
 * for the minimum rules and maxima_ for the limits. mindestzahlen and zaehlt_halbjahr describe the
 * same minimum rules to a selection search, so they must change together with the table.
 */
#include "engine/checks/einbringung_vornote.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/checks/qualifikationsphase.hpp"
#include "engine/checks/regeltafel.hpp"
#include "engine/model/fach_bereich.hpp"
#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

using F = tFach;

// Both kinds count as sLK here; qualikurse later merges them into sLK.
constexpr std::array<tFachArt, 2> lk_facharten = {tFachArt::sLK, tFachArt::sLKe};
constexpr const auto& gw_faecher = faecher_des_bereichs<tFachBereich::b_gw>;


// The subject's number and the course's kind must both fit: an sLK course in Abitur subject 3 does
// not pass, nor does an sGK course in subject 1.
bool abifach_lk_passt_zu_kurs(const tAbiFach& a, const tKurs& k) {
  return a.abifach_fach == k.kurs_fach && a.abifach_nr <= 2 && ist_element(k.kurs_fachart, lk_facharten);
}

bool abifach_passt_zu_kurs(const tAbiFach& a, const tKurs& k) { return a.abifach_fach == k.kurs_fach; }

bool kursfach_ist_abifach(const tSchueler& s, const tKurs& k) {
  for (const auto& a : s.schueler_abifaecher) {
    if (abifach_passt_zu_kurs(a, k)) return true;
  }
  return false;
}

// Any Abitur subject number will do here, unlike in abifach_lk_passt_zu_kurs.
bool kurs_ist_abifach_abschlusskurs(const tSchueler& s, const tKurs& k) {
  return k.kurs_semester == tSemester::s13_2 && kursfach_ist_abifach(s, k);
}

// True when some social science other than history is taken in every half-year 12/1 to 13/2.
bool gw_ohne_geschichte_12_13(const tSchueler& s) {
  // One subject must cover all four half-years by itself; one social science in year 12 and
  // another in year 13 do not add up.
  for (const auto f : gw_faecher) {
    if (f != F::f_Geschichte && belegt_durchgehend(s, f, tSemester::s12_1, tSemester::s13_2, 1)) return true;
  }
  return false;
}

bool fremdsprache_min_4_kurse(const KursZaehlung& k, tFach sprache) { return k.fach(sprache) >= 4; }
bool nw_fach_min_4_kurse(const KursZaehlung& k) { return k.ein_fach_mit_mindestens(nw_faecher, 4); }
bool kunst_musik_fach_min_2_kurse(const KursZaehlung& k) { return k.ein_fach_mit_mindestens(kunstfaecher_12_13, 2); }
bool hat_gw_fach_min_4_kurse(const KursZaehlung& k) { return k.ein_fach_mit_mindestens(gw_faecher, 4); }

// Whether K holds a Politikwissenschaft course in the half-year.
bool semester_politikwissenschaft(const KursZaehlung& k, tSemester h) {
  return k.fach_semester(F::f_Politikwissenschaft, h) > 0;
}

}  // namespace

// Stands outside the unnamed namespace because VornoteRegeln names oberstufe::VornoteRegelTafel as
// its friend; inside it, this would be a different type without access to the private fields.
struct VornoteRegelTafel {
  using R = VornoteRegeln;
  using Z = KursZaehlung;

  using Regel = oberstufe::Regel<VornoteRegeln, KursZaehlung>;

  // One subject with 3 courses is enough to violate the rule. With no such subject nothing is
  // missing and the rule holds.
  static bool abifach_vier_kurse_fehlt(const R& r, const Z& k) {
    for (const auto f : r.abifaecher_mit_vier_kursen_) {
      if (k.fach(f) <= 3) return true;
    }
    return false;
  }

  // The half-year matters, not the number of courses: three courses from 12/1 to 13/1 still
  // violate the rule.
  static bool abschlusskurs_fehlt(const R& r, const Z& k) {
    for (const auto f : r.abifaecher_mit_abschlusskurs_) {
      if (k.fach_semester(f, tSemester::s13_2) == 0) return true;
    }
    return false;
  }

  // With f_Sport as subject 5, the 13/2 course is looked for under f_SportTheorie, which is why
  // the constructor keeps sport out of abifaecher_mit_abschlusskurs_.
  static bool abschlusskurs_sporttheorie_fehlt(const R& r, const Z& k) {
    return r.sport_ist_abifach_5_ && k.fach_semester(F::f_SportTheorie, tSemester::s13_2) == 0;
  }

  // Practice and theory are counted apart and cannot replace each other: 4 f_Sport courses without
  // theory violate the rule, while 3 and 1 satisfy it.
  static bool sport_einbringung_fehlt(const R& r, const Z& k) {
    return r.sport_ist_abifach_bis_4_ && (k.fach(F::f_Sport) < 3 || k.fach(F::f_SportTheorie) == 0);
  }

  // A student with no languages gets false, so the language rule then counts as violated.
  static bool hat_fremdsprache_min_4_kurse(const R& r, const Z& k) {
    for (const auto f : r.fremdsprachen_) {
      if (fremdsprache_min_4_kurse(k, f)) return true;
    }
    return false;
  }

  // Both half-years are needed; two courses in 13/1 and none in 13/2 still violate the rule.
  static bool politik_13_fehlt(const R& r, const Z& k) {
    return r.politik_13_gefordert_ &&
           !(semester_politikwissenschaft(k, tSemester::s13_1) && semester_politikwissenschaft(k, tSemester::s13_2));
  }

  // The order of the entries is the order of the messages. Tests are written as violations, so `<=
  // 23` demands 24. For physics and chemistry two courses of the same subject are needed: one of
  // each violates the rule, because both counts are at most 1.
  static constexpr std::array<Regel, 15> regeln = {{
      {"min. 24 GK", [](const R&, const Z& k) { return k.fachart(tFachArt::sGK) <= 23; }},
      {"min. 8 LK", [](const R&, const Z& k) { return k.fachart(tFachArt::sLK) <= 7; }},
      {"Abifächer müssen mit 4 Kursen eingebracht werden", abifach_vier_kurse_fehlt},
      {"Abschlusskurs des 5. Prüfungsfachs einbringen", abschlusskurs_fehlt},
      {"Abschlusskurs des 5. Prüfungsfachs einbringen (Sport-Theorie)", abschlusskurs_sporttheorie_fehlt},
      {"Einbringung 3xSport-Praxis + 1x SportTheorie", sport_einbringung_fehlt},
      {"4 Kurse Deutsch", [](const R&, const Z& k) { return k.fach(F::f_Deutsch) <= 3; }},
      {" 4 Kurse einer Fremdsprache", [](const R& r, const Z& k) { return !hat_fremdsprache_min_4_kurse(r, k); }},
      {"4 Kurse Mathematik", [](const R&, const Z& k) { return k.fach(F::f_Mathematik) <= 3; }},
      {"4 Kurse einer Naturwissenschaft", [](const R&, const Z& k) { return !nw_fach_min_4_kurse(k); }},
      {"2 Kurse Physik/Chemie",
       [](const R&, const Z& k) { return k.fach(F::f_Chemie) <= 1 && k.fach(F::f_Physik) <= 1; }},
      {"2 Kurse Kunst/Musik",
       [](const R& r, const Z& k) { return r.kunst_musik_gefordert_ && !kunst_musik_fach_min_2_kurse(k); }},
      {"4 Kurse einer Gesellschaftswissenschaft", [](const R&, const Z& k) { return !hat_gw_fach_min_4_kurse(k); }},
      {"Kurse 3/4 Politikwissenschaft einbringen", politik_13_fehlt},
      {"2 Kurse Geschichte", [](const R&, const Z& k) { return k.fach(F::f_Geschichte) <= 1; }},
  }};
};

// Settles everything that depends on the student. Art or music is demanded only when at least two
// languages fall in the given range of years. Politikwissenschaft in year 13 is demanded only when
// no social science besides history runs through years 12 and 13.
VornoteRegeln::VornoteRegeln(const tSchueler& s)
    : kunst_musik_gefordert_(fremdsprachen_begonnen_zwischen(s, 0, 10).size() > 1),
      politik_13_gefordert_(!gw_ohne_geschichte_12_13(s)),
      maxima_(s) {
  for (const auto& a : s.schueler_abifaecher) {
    // Sport is kept apart because its courses are spread over f_Sport and f_SportTheorie, so the
    // plain four-course and 13/2 rules would not fit it.
    const bool sport = a.abifach_fach == F::f_Sport;
    if (sport) {
      if (a.abifach_nr <= 4) sport_ist_abifach_bis_4_ = true;
      if (a.abifach_nr == 5) sport_ist_abifach_5_ = true;
    } else {
      if (a.abifach_nr <= 4) abifaecher_mit_vier_kursen_.push_back(a.abifach_fach);
      if (a.abifach_nr == 5) abifaecher_mit_abschlusskurs_.push_back(a.abifach_fach);
    }
  }
  // As sets, a subject listed twice is held once.
  abifaecher_mit_vier_kursen_ = menge(std::move(abifaecher_mit_vier_kursen_));
  abifaecher_mit_abschlusskurs_ = menge(std::move(abifaecher_mit_abschlusskurs_));
  // Takes the languages without a test of continuity; the four counted courses decide later.
  for (const auto& sp : s.schueler_sprachen) fremdsprachen_.push_back(sp.sprache_fach);
  fremdsprachen_ = menge(std::move(fremdsprachen_));
}

Meldungen VornoteRegeln::fehler(const KursZaehlung& k) const {
  return verletzte_regeln(VornoteRegelTafel::regeln, *this, k);
}

bool VornoteRegeln::unzulaessig(const KursZaehlung& k) const {
  return irgendeine_verletzt<VornoteRegelTafel::regeln>(*this, k);
}

Meldungen VornoteRegeln::alle_fehler(const KursZaehlung& k) const {
  auto meldungen = fehler(k);
  for (const auto m : maxima_.fehler(k)) meldungen.push_back(m);
  return meldungen;
}

// Turns the subject rules into lower bounds per subject and per group of subjects. The bounds are
// necessary, not sufficient: they say nothing about half-years or about the totals of 24 sGK and 8
// sLK courses.
FachMindestzahlen VornoteRegeln::mindestzahlen() const {
  FachMindestzahlen m;
  // Several rules can name the same subject, so the larger number must win. Geschichte as Abitur
  // subject 2 gets 4, and the later call with 2 leaves it at 4; as subject 5 it rises from 1 to 2.
  const auto mindestens = [&](tFach f, int n) { m.fest[ordinal(f)] = std::max(m.fest[ordinal(f)], n); };
  for (const auto f : abifaecher_mit_vier_kursen_) mindestens(f, 4);
  for (const auto f : abifaecher_mit_abschlusskurs_) mindestens(f, 1);  // its 13/2 course
  if (sport_ist_abifach_5_) mindestens(F::f_SportTheorie, 1);
  if (sport_ist_abifach_bis_4_) {
    mindestens(F::f_Sport, 3);
    mindestens(F::f_SportTheorie, 1);
  }
  mindestens(F::f_Deutsch, 4);
  mindestens(F::f_Mathematik, 4);
  if (politik_13_gefordert_) mindestens(F::f_Politikwissenschaft, 2);  // its 13/1 and 13/2 courses
  mindestens(F::f_Geschichte, 2);
  m.eine_von.push_back({fremdsprachen_, 4});
  m.eine_von.push_back({{nw_faecher.begin(), nw_faecher.end()}, 4});
  // Two courses of one of the pair are meant, not one of each, as in the table's test.
  m.eine_von.push_back({{F::f_Physik, F::f_Chemie}, 2});
  if (kunst_musik_gefordert_) m.eine_von.push_back({{kunstfaecher_12_13.begin(), kunstfaecher_12_13.end()}, 2});
  m.eine_von.push_back({{gw_faecher.begin(), gw_faecher.end()}, 4});
  return m;
}

// Needed because mindestzahlen gives plain counts: swapping a 13/2 course of Abitur subject 5 for
// its 12/1 course keeps the count but breaks the rule. For that subject 13/2 gives true and 12/1
// false.
bool VornoteRegeln::zaehlt_halbjahr(tFach f, tSemester h) const {
  // The 13/2 course of Abitur subject 5, of Sport-Theorie, and the 13/1 and 13/2 courses of Politikwissenschaft.
  const bool abschluss = h == tSemester::s13_2 && (ist_element(f, abifaecher_mit_abschlusskurs_) ||
                                                   (sport_ist_abifach_5_ && f == F::f_SportTheorie));
  const bool politik = politik_13_gefordert_ && f == F::f_Politikwissenschaft &&
                       (h == tSemester::s13_1 || h == tSemester::s13_2);
  return abschluss || politik;
}

std::vector<tKurs> qualikurse(const tSchueler& s, const std::vector<tKurs>& kurse) {
  std::vector<tKurs> ergebnis;
  for (const auto& k : kurse) {
    // Courses with 0 points are dropped whatever their half-year.
    if (k.kurs_punkte <= 0 || !ist_element(k.kurs_semester, semester_12_13)) continue;
    tKurs kandidat = k;
    // The kind is decided from the unchanged course k. An sLK course in a subject that is not
    // Abitur subject 1 or 2 becomes sGK and then counts towards the 24.
    kandidat.kurs_fachart = kurs_zaehlt_als_lk(s, k) ? tFachArt::sLK : tFachArt::sGK;
    ergebnis.push_back(kandidat);
  }
  // The set is formed after the mapping, so entries that become equal through it are held once.
  return menge(std::move(ergebnis));
}

// Gives the same answer for a course already mapped by qualikurse: an sLKe course turned into sLK
// still matches, and one turned into sGK stays out.
bool kurs_zaehlt_als_lk(const tSchueler& s, const tKurs& kurs) {
  for (const auto& a : s.schueler_abifaecher) {
    if (abifach_lk_passt_zu_kurs(a, kurs)) return true;
  }
  return false;
}

// Reads the student's own choices and does not look at points, so a 13/2 course with 0 points is
// kept here although qualikurse would drop it.
std::vector<tKurs> abschlusskurse_der_abifaecher(const tSchueler& s) {
  std::vector<tKurs> ergebnis;
  for (const auto& k : s.schueler_wahlen) {
    if (kurs_ist_abifach_abschlusskurs(s, k)) ergebnis.push_back(k);
  }
  return menge(std::move(ergebnis));
}

// Expects the kinds as qualikurse maps them: a course left as sLKe would be missing from the sLK
// total.
Meldungen einbringung_vornote_fehler(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return VornoteRegeln(s).fehler(zaehlung(kurse));
}

bool einbringung_vornote_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return VornoteRegeln(s).unzulaessig(zaehlung(kurse));
}

// Reads the student and counts the list on each call; for repeated questions about one student,
// keep a VornoteRegeln and adjust its count.
Meldungen einbringung_vornote_alle_fehler(const tSchueler& s, const std::vector<tKurs>& kurse) {
  return VornoteRegeln(s).alle_fehler(zaehlung(kurse));
}

}  // namespace oberstufe
