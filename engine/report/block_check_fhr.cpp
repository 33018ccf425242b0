/*
 * Judges the FHR courses that the user picked, for three pairs of half-years. A table row holds
 * all that differs between the three, and one routine does the work: narrow the picked list to the
 * row's half-years, report missing entries, then rule violations, else the totals. The blocks at
 * the end only choose the row.
 */
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/checks/einbringung_fhr.hpp"
#include "engine/queries/kursabfragen.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/fhr_punkte_text.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

namespace {

// One check of the user's own FHR selection: which field, which two half-years, which texts.
struct FhrCheckZeile {
  int erg_num;
  // A pointer to member lets the one routine read whichever of the three lists the row names.
  std::vector<tKurs> tSchueler::*auswahl;
  std::array<tSemester, 2> halbjahre;
  std::string_view keine_angaben;
  std::string_view praefix;
  std::string_view ok;
  FhrPunkteTitel summen;
};

// The blocks below pick rows by index, so the order matters: 0 gives result 16, 1 gives 17, 2
// gives 18.
constexpr std::array<FhrCheckZeile, 3> fhr_checks = {{
    {16, &tSchueler::schueler_eb_fhr12_2, {tSemester::s12_1, tSemester::s12_2},
     "Einbringung FHR12_2: Keine Angaben", "Einbringung FHR12_2: unzulässig, ", "Einbringung FHR12_2: Ok",
     {"\nEinbringung FHR12_2 Punkte: ", "\nEinbringung FHR12_2 Punkte LK: ", "\nEinbringung FHR12_2 Punkte GK: ",
     "\nEinbringung FHR12_2 Note: "}},
    {17, &tSchueler::schueler_eb_fhr13_1, {tSemester::s12_2, tSemester::s13_1},
     "Einbringung FHR13_1: Keine Angaben", "Einbringung FHR13_1: unzulässig, ", "Einbringung FHR13_1: Ok",
     {"\nEinbringung FHR13_1 Punkte: ", "\nEinbringung FHR13_1 Punkte LK: ", "\nEinbringung FHR13_1 Punkte GK: ",
     "\nEinbringung FHR13_1 Note: "}},
    {18, &tSchueler::schueler_eb_fhr13_2, {tSemester::s13_1, tSemester::s13_2},
     "Einbringung FHR13_2: Keine Angaben", "Einbringung FHR13_2: unzulässig, ", "Einbringung FHR13_2: Ok",
     {"\nEinbringung FHR13_2 Punkte: ", "\nEinbringung FHR13_2 Punkte LK: ", "\nEinbringung FHR13_2 Punkte GK: ",
     "\nEinbringung FHR13_2 Note: "}},
}};

tErg fhr_check(const FhrCheckZeile& zeile, const tSchueler& s) {
  // Points are not looked at here: courses with 0 or negative points stay in the selection.
  const auto kurse = kurse_in_semestern(s.*zeile.auswahl, {zeile.halbjahre.begin(), zeile.halbjahre.end()});
  // Without this exit, a list with no course in the two half-years would reach the rules and be
  // reported as Ok or unzulässig instead of as not given.
  if (kurse.empty()) return tErg{zeile.erg_num, std::string(zeile.keine_angaben)};

  auto meldungen = einbringung_fhr_alle_fehler(s, kurse);
  if (!meldungen.empty()) return tErg{zeile.erg_num, meldungs_text(zeile.praefix, std::move(meldungen))};

  // Only a selection without messages gets totals, taken from the same narrowed list that the
  // rules saw.
  return tErg{zeile.erg_num, std::string(zeile.ok) + fhr_punkte_text(zeile.summen, kurse)};
}

}  // namespace

Ergebnisse check_fhr12_2_block(const tSchueler& s) { return {fhr_check(fhr_checks[0], s)}; }

Ergebnisse check_fhr13_1_block(const tSchueler& s) { return {fhr_check(fhr_checks[1], s)}; }

Ergebnisse check_fhr13_2_block(const tSchueler& s) { return {fhr_check(fhr_checks[2], s)}; }

}  // namespace oberstufe
