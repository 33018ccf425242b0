/*
 * Answers questions about a student by scanning the lists front to back, returning new values and
 * leaving the input untouched. The two continuity checks share one walk along the half-year chain,
 * and the course filters share one helper; each caller passes its own condition as a lambda.
 * Results meant as sets go through menge, which sorts them and drops duplicates.
 */
#include "engine/queries/kursabfragen.hpp"

#include "engine/model/menge.hpp"
#include "engine/model/semester_kette.hpp"

namespace oberstufe {

namespace {

// Negative points pass whatever the minimum: with min 5, both 5 and -1 pass, while 4 fails.
bool punkte_annehmbar(int punkte, int min) {
  return punkte >= min || punkte < 0;
}

// Needs a matching course in each half-year from von to bis, and the first gap ends the walk. From
// s11_2 to s12_2 it tests s11_2, s12_1 and s12_2.
template <class Passt>
bool durchgehend(const tSchueler& s, tSemester von, tSemester bis, Passt passt) {
  tSemester h = von;
  for (;;) {
    bool gefunden = false;
    for (const auto& k : s.schueler_wahlen) {
      if (k.kurs_semester == h && passt(k)) {
        gefunden = true;
        break;
      }
    }
    if (!gefunden) return false;
    // Tested after the search, so bis itself must be covered, and before the step, so a walk
    // ending at s13_2 succeeds although nothing follows it.
    if (h == bis) return true;
    const auto weiter = naechstes_semester(h);
    // Reached when bis lies before von or off the chain. The walk then runs out at the latest
    // after s13_2, which keeps the loop finite.
    if (!weiter) return false;
    h = *weiter;
  }
}

template <class Passt>
std::vector<tKurs> kurse_filtern(const std::vector<tKurs>& kurse, Passt passt) {
  std::vector<tKurs> ergebnis;
  for (const auto& k : kurse) {
    if (passt(k)) ergebnis.push_back(k);
  }
  return ergebnis;
}

}  // namespace

bool belegt_durchgehend(const tSchueler& s, tFach fach, tSemester von, tSemester bis, int min) {
  return durchgehend(s, von, bis, [&](const tKurs& k) {
    return k.kurs_fach == fach && punkte_annehmbar(k.kurs_punkte, min);
  });
}

bool belegt_durchgehend_fachart(const tSchueler& s, tFachArt art, tFach fach, tSemester von,
                                tSemester bis, int min) {
  // One single course must meet all three conditions; two courses of the same half-year cannot
  // share them out.
  return durchgehend(s, von, bis, [&](const tKurs& k) {
    return k.kurs_fach == fach && k.kurs_fachart == art && punkte_annehmbar(k.kurs_punkte, min);
  });
}

std::vector<tFach> fremdsprachen_begonnen_zwischen(const tSchueler& s, int lo, int hi) {
  // The result follows the enum order of the subjects, not the year in which they were begun.
  return menge(sprache_jahr_zwischen(s, lo, hi));
}

std::vector<tAbiFach> abifach_mit_nr(const tSchueler& s, int nr) {
  std::vector<tAbiFach> ergebnis;
  for (const auto& a : s.schueler_abifaecher) {
    if (a.abifach_nr == nr) ergebnis.push_back(a);
  }
  return ergebnis;
}

std::vector<tAbiFach> abifach_mit_fach(const tSchueler& s, tFach fach) {
  std::vector<tAbiFach> ergebnis;
  for (const auto& a : s.schueler_abifaecher) {
    if (a.abifach_fach == fach) ergebnis.push_back(a);
  }
  return ergebnis;
}

std::vector<tFach> sprache_jahr_zwischen(const tSchueler& s, int lo, int hi) {
  std::vector<tFach> ergebnis;
  for (const auto& sp : s.schueler_sprachen) {
    if (lo <= sp.sprache_jahr && sp.sprache_jahr <= hi) ergebnis.push_back(sp.sprache_fach);
  }
  return ergebnis;
}

std::vector<tKurs> kurse_mit_fach_semester(const std::vector<tKurs>& kurse, tFach fach, tSemester semester) {
  return kurse_filtern(kurse, [&](const tKurs& k) { return k.kurs_fach == fach && k.kurs_semester == semester; });
}

std::vector<tKurs> kurse_mit_fachart_fach_semester(const std::vector<tKurs>& kurse, tFachArt art, tFach fach,
                                                   tSemester semester) {
  return kurse_filtern(kurse, [&](const tKurs& k) {
    return k.kurs_fachart == art && k.kurs_fach == fach && k.kurs_semester == semester;
  });
}

std::vector<tKurs> kurse_mit_semester(const std::vector<tKurs>& kurse, tSemester semester) {
  return kurse_filtern(kurse, [&](const tKurs& k) { return k.kurs_semester == semester; });
}

int anzahl_fach(tFach fach, const std::vector<tKurs>& kurse) {
  int n = 0;
  for (const auto& k : kurse) n += k.kurs_fach == fach ? 1 : 0;
  return n;
}

int anzahl_fachart(tFachArt art, const std::vector<tKurs>& kurse) {
  int n = 0;
  for (const auto& k : kurse) n += k.kurs_fachart == art ? 1 : 0;
  return n;
}

std::int64_t summe_punkte(const std::vector<tKurs>& kurse) {
  std::int64_t summe = 0;
  // Negative points are added as they stand: 10, 12 and -1 give 21.
  for (const auto& k : kurse) summe += k.kurs_punkte;
  return summe;
}

std::int64_t summe_punkte_fachart(tFachArt art, const std::vector<tKurs>& kurse) {
  std::int64_t summe = 0;
  for (const auto& k : kurse) {
    if (k.kurs_fachart == art) summe += k.kurs_punkte;
  }
  return summe;
}

std::vector<tKurs> kurse_punkte_zwischen(const std::vector<tKurs>& kurse, int lo, int hi) {
  // A lo of 0 leaves out the ungraded courses; a lo above hi matches nothing.
  return kurse_filtern(kurse, [&](const tKurs& k) { return lo <= k.kurs_punkte && k.kurs_punkte <= hi; });
}

std::vector<tKurs> kurse_fach_fachart(const std::vector<tKurs>& kurse, tFach fach, tFachArt art) {
  return kurse_filtern(kurse, [&](const tKurs& k) { return k.kurs_fach == fach && k.kurs_fachart == art; });
}

std::vector<tKurs> kurse_in_semestern(const std::vector<tKurs>& kurse, const std::vector<tSemester>& semester) {
  return kurse_filtern(kurse, [&](const tKurs& k) { return ist_element(k.kurs_semester, semester); });
}

tSchueler schueler_ohne_freiwillige_kurse(const tSchueler& s, const std::vector<tSemester>& semester) {
  tSchueler ergebnis = s;
  // A course goes only if its half-year is listed and its subject and half-year form a voluntary
  // entry. With no half-years listed none goes, yet the courses still come back sorted and without
  // duplicates.
  ergebnis.schueler_wahlen = menge(kurse_filtern(s.schueler_wahlen, [&](const tKurs& k) {
    return !(ist_element(k.kurs_semester, semester) &&
             ist_element(tFachSemester{k.kurs_fach, k.kurs_semester}, s.schueler_freiwillig));
  }));
  ergebnis.schueler_schwerpunkt = tSchwerpunkt::spUnzulaessig;
  return ergebnis;
}

}  // namespace oberstufe
