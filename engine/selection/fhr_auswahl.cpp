/*
 * Chooses the FHR courses by handing the general search `beste_auswahl` two things: the courses of
 * two successive half-years as candidates, and the student's rules wrapped in the form the search
 * asks for.
 */
#include "engine/selection/fhr_auswahl.hpp"

#include "engine/checks/einbringung_fhr.hpp"
#include "engine/model/menge.hpp"
#include "engine/model/semester_kette.hpp"
#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

struct FhrAuswahlRegeln {
  FhrRegeln regeln;
  bool mindest_unzulaessig(const KursZaehlung& k) const { return regeln.unzulaessig(k); }
  bool maxima_unzulaessig(const KursZaehlung& k) const { return fhr_maxima_unzulaessig(k); }
  // No FHR rule counts the courses of a half-year apart.
  bool halbjahr_zaehlt(tFach, tSemester) const { return false; }
  FachMindestzahlen mindestzahlen() const { return regeln.mindestzahlen(); }
};

}  // namespace

std::vector<tKurs> fhr_eingabekurse(const tSchueler& s, tSemester halbjahr) {
  std::vector<tSemester> halbjahre = {halbjahr};
  if (const auto vorher = voriges_semester(halbjahr)) halbjahre.push_back(*vorher);
  // Courses with 0 points drop out here, so a deficit among the candidates has 1 to 4 points.
  return kurse_punkte_zwischen(kurse_in_semestern(s.schueler_wahlen, halbjahre), 1, 15);
}

std::vector<tKurs> fhr_auswahl(tSemester halbjahr, const tSchueler& s, Schranken schranken, Verfahren verfahren,
                               auswahl_detail::Uhr* uhr, bool* schlicht_aufgegeben) {
  // Needed because `fhr_eingabekurse` still returns the single half-year's courses when there is
  // no predecessor.
  if (!voriges_semester(halbjahr)) return {};
  const FhrAuswahlRegeln regeln{FhrRegeln(s)};
  // `menge` comes first because the search orders courses by candidate number, which presumes a
  // sorted set.
  return beste_auswahl(menge(fhr_eingabekurse(s, halbjahr)), regeln, fhr_mass, schranken, verfahren, uhr,
                       schlicht_aufgegeben);
}

}  // namespace oberstufe
