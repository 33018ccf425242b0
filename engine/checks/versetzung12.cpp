/*
 * Decides from the courses of 11/2 what stands against promotion. versetzung12_fehler first asks
 * versetzung_13_kurse, which can end the check without messages; otherwise it weighs zero-point
 * subjects, deficits and compensating subjects. The subject lists share faecher_11_2, which
 * filters the courses with a predicate and returns each subject once.
 */
#include "engine/checks/versetzung12.hpp"

#include <string_view>

#include "engine/model/menge.hpp"
#include "engine/queries/kursabfragen.hpp"

namespace oberstufe {

namespace {

constexpr std::string_view meldung_null_punkte = "Zwei Kurse mit 0 Punkten in 11/2";
constexpr std::string_view meldung_defizite = "Mehr als zwei Defizite in 11/2";
constexpr std::string_view meldung_ausgleich = "Defizite können nicht ausgeglichen werden";

constexpr int ausgleich_ab_punkte = 7;

std::vector<tKurs> kurse_11_2(const tSchueler& s) { return kurse_in_semestern(s.schueler_wahlen, {tSemester::s11_2}); }

bool musisch(tFach fach) {
  for (auto f : ausgleich_musisch_faecher) {
    if (f == fach) return true;
  }
  return false;
}

template <class Passt>
std::vector<tFach> faecher_11_2(const tSchueler& s, Passt passt) {
  std::vector<tFach> faecher;
  for (const auto& k : kurse_11_2(s)) {
    if (passt(k)) faecher.push_back(k.kurs_fach);
  }
  return menge(std::move(faecher));
}

}  // namespace

// `> 12` means at least 13 courses with 5 to 15 points.
bool versetzung_13_kurse(const tSchueler& s) { return kurse_punkte_zwischen(kurse_11_2(s), 5, 15).size() > 12; }

std::vector<tFach> faecher_null_punkte_11_2(const tSchueler& s) {
  return faecher_11_2(s, [](const tKurs& k) { return k.kurs_punkte == 0; });
}

std::vector<tFach> faecher_ausgleich_11_2(const tSchueler& s) {
  return faecher_11_2(s, [](const tKurs& k) { return k.kurs_punkte >= ausgleich_ab_punkte && !musisch(k.kurs_fach); });
}

std::vector<tFach> faecher_ausgleich_musisch_11_2(const tSchueler& s) {
  return faecher_11_2(s, [](const tKurs& k) { return k.kurs_punkte >= ausgleich_ab_punkte && musisch(k.kurs_fach); });
}

Meldungen versetzung12_fehler(const tSchueler& s) {
  if (versetzung_13_kurse(s)) return {};
  Meldungen m;
  if (faecher_null_punkte_11_2(s).size() >= 2) m.push_back(meldung_null_punkte);
  const auto defizite = kurse_punkte_zwischen(kurse_11_2(s), 0, 4).size();
  if (defizite > 2) m.push_back(meldung_defizite);
  // The arts-and-sport subjects add one at most: Musik and Sport with 10 points each give 1, so a
  // subject outside that list is still needed to reach 2.
  const auto ausgleich = faecher_ausgleich_11_2(s).size() + (faecher_ausgleich_musisch_11_2(s).empty() ? 0u : 1u);
  // Compensation matters only at exactly two deficits: one needs none, and three or more are
  // already reported above.
  if (defizite == 2 && ausgleich <= 1) m.push_back(meldung_ausgleich);
  return m;
}

}  // namespace oberstufe
