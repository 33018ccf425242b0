/*
 * Decides whether a student earns the Latinum or the Graecum by trying alternative routes, one of
 * which is enough. The routes combine a few local helpers that test when Latin began, whether a
 * course was passed, whether the subject was taken throughout and how the Abitur examination went.
 * They work on the student record passed in and keep no state, so a route gives the same answer
 * alone or through hat_latinum and hat_graecum.
 */
#include "engine/checks/altsprachen.hpp"

#include <initializer_list>
#include <optional>

#include "engine/queries/kursabfragen.hpp"
#include "engine/queries/punkte.hpp"

namespace oberstufe {

namespace {

// The bound is inclusive and shared by course points and the written examination: 5 passes, 4 does
// not.
constexpr int bestanden_ab_punkte = 5;

using S = tSemester;

// Some course of the subject with at least 5 points in one of the half-years, of the kind when one is given.
bool bestanden_in(const tSchueler& s, tFach fach, std::initializer_list<tSemester> semester,
                  std::optional<tFachArt> art = std::nullopt) {
  for (const auto& k : s.schueler_wahlen) {
    // Subject, points, kind and half-year must all fit the same course, so a pass in 11/1 does not
    // make up for 3 points in 13/2.
    if (k.kurs_fach != fach || k.kurs_punkte < bestanden_ab_punkte) continue;
    if (art && k.kurs_fachart != *art) continue;
    for (auto h : semester) {
      if (k.kurs_semester == h) return true;
    }
  }
  return false;
}

bool latein_begonnen_bis(const tSchueler& s, int jahr) {
  for (const auto& l : s.schueler_sprachen) {
    if (l.sprache_fach == tFach::f_Lateinisch && l.sprache_jahr <= jahr) return true;
  }
  return false;
}

// An Abitur subject of the subject whose number is at most `bis_nr` and whose points pass `passt`.
template <class Passt>
bool abifach_mit(const tSchueler& s, tFach fach, int bis_nr, Passt passt) {
  // The number is tested before `passt` runs, so the points of a subject numbered above bis_nr are
  // never looked at.
  for (const auto& a : s.schueler_abifaecher) {
    if (a.abifach_fach == fach && a.abifach_nr <= bis_nr && passt(a.abifach_note)) return true;
  }
  return false;
}

bool schriftlich_bestanden(const tAbiPunkte& p) { return p.abi_schr >= bestanden_ab_punkte; }

bool griechisch_11_bis_13(const tSchueler& s) {
  return belegt_durchgehend(s, tFach::f_Griechisch, S::s11_1, S::s13_2, 1);
}

}  // namespace

bool hat_latinum_ab_6(const tSchueler& s) {
  return latein_begonnen_bis(s, 6) &&
         bestanden_in(s, tFach::f_Lateinisch, {S::s10_2, S::s11_1, S::s11_2, S::s12_1, S::s12_2, S::s13_1, S::s13_2});
}

// A pass in 12/2 is enough, so Latin need not be continued in year 13 on this route.
bool hat_latinum_ab_7(const tSchueler& s) {
  return latein_begonnen_bis(s, 7) && belegt_durchgehend(s, tFach::f_Lateinisch, S::s11_1, S::s11_2, 1) &&
         belegt_durchgehend(s, tFach::f_Lateinisch, S::s12_1, S::s12_2, 1) &&
         bestanden_in(s, tFach::f_Lateinisch, {S::s12_2, S::s13_1, S::s13_2});
}

bool hat_latinum_ab_9(const tSchueler& s) {
  return latein_begonnen_bis(s, 9) && belegt_durchgehend(s, tFach::f_Lateinisch, S::s11_1, S::s13_2, 1) &&
         bestanden_in(s, tFach::f_Lateinisch, {S::s13_2});
}

bool hat_latinum_spaet(const tSchueler& s) {
  return latein_begonnen_bis(s, 11) &&
         abifach_mit(s, tFach::f_Lateinisch, 4, [](const tAbiPunkte& p) { return pruefungspunkte(4, p) >= 20; }) &&
         bestanden_in(s, tFach::f_Lateinisch, {S::s13_2});
}

bool hat_latinum_abifach(const tSchueler& s) { return abifach_mit(s, tFach::f_Lateinisch, 3, schriftlich_bestanden); }

// The routes overlap on purpose of the result: Latin begun in year 8 fails the first two but can
// still succeed through hat_latinum_ab_9.
bool hat_latinum(const tSchueler& s) {
  return hat_latinum_ab_6(s) || hat_latinum_ab_7(s) || hat_latinum_ab_9(s) || hat_latinum_spaet(s) ||
         hat_latinum_abifach(s);
}

bool graecum_abschlusskurs(const tSchueler& s) {
  return griechisch_11_bis_13(s) && bestanden_in(s, tFach::f_Griechisch, {S::s13_2});
}

// The passed course must be of kind sLK itself; sLKe does not match. With 6 points in 12/2 the
// route holds even if 13/2 brings only 3, where graecum_abschlusskurs fails.
bool graecum_lk(const tSchueler& s) {
  return griechisch_11_bis_13(s) && bestanden_in(s, tFach::f_Griechisch, {S::s12_2, S::s13_1, S::s13_2}, tFachArt::sLK);
}

bool hat_graecum_abifach(const tSchueler& s) { return abifach_mit(s, tFach::f_Griechisch, 3, schriftlich_bestanden); }

bool hat_graecum(const tSchueler& s) { return graecum_abschlusskurs(s) || graecum_lk(s) || hat_graecum_abifach(s); }

}  // namespace oberstufe
