/*
 * Reports the best FHR selection for each of three half-years. A table row supplies the half-year
 * and the labels; one routine runs the search and writes the candidates, the chosen courses and
 * their totals. The blocks at the end only choose the row.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/model/menge.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/fhr_punkte_text.hpp"
#include "engine/report/texte.hpp"
#include "engine/selection/fhr_auswahl.hpp"

namespace oberstufe {

namespace {

// One best FHR selection: its half-year (the candidates come from it and the one before) and its texts.
struct FhrZeile {
  int erg_num;
  // The later half-year of the pair: s13_1 stands for candidates from 12/2 and 13/1.
  tSemester halbjahr;
  // The complete text for a search without a result; its points 0 and note 60 are fixed here, not
  // computed.
  std::string_view keine_zulaessige_wahl;
  std::string_view eingabe;
  std::string_view kurse;
  FhrPunkteTitel summen;
};

// Rows are picked by index below, so a new order would swap the results of the blocks.
constexpr std::array<FhrZeile, 3> fhr_zeilen = {{
    {12, tSemester::s12_2, "FHR12_2: keine zulässige Wahl\nFHR12_2 Punkte: 0\nFHR12_2 Note: 60", "FHR12_2 Input: ",
     "\nFHR12_2 Kurse: ", {"\nFHR12_2 Punkte: ", "\nFHR12_2 Punkte LK: ", "\nFHR12_2 Punkte GK: ", "\nFHR12_2 Note: "}},
    {13, tSemester::s13_1, "FHR13_1: keine zulässige Wahl\nFHR13_1 Punkte: 0\nFHR13_1 Note: 60", "FHR13_1 Input: ",
     "\nFHR13_1 Kurse: ", {"\nFHR13_1 Punkte: ", "\nFHR13_1 Punkte LK: ", "\nFHR13_1 Punkte GK: ", "\nFHR13_1 Note: "}},
    {14, tSemester::s13_2, "FHR13_2: keine zulässige Wahl\nFHR13_2 Punkte: 0\nFHR13_2 Note: 60", "FHR13_2 Input: ",
     "\nFHR13_2 Kurse: ", {"\nFHR13_2 Punkte: ", "\nFHR13_2 Punkte LK: ", "\nFHR13_2 Punkte GK: ", "\nFHR13_2 Note: "}},
}};

tErg fhr_ergebnis(const FhrZeile& zeile, const tSchueler& s) {
  const auto auswahl = fhr_auswahl(zeile.halbjahr, s);
  // Leaves before the candidates are gathered, so a search without a result shows no Input line.
  if (auswahl.empty()) return tErg{zeile.erg_num, std::string(zeile.keine_zulaessige_wahl)};

  // The input lists every candidate of the two half-years, also those the selection leaves out.
  const auto eingabe = menge(fhr_eingabekurse(s, zeile.halbjahr));
  std::string text(zeile.eingabe);
  text += kurse_text(eingabe);
  text += zeile.kurse;
  text += kurse_text(auswahl);
  // Adds no separator, since each label in the row starts with its own line feed.
  text += fhr_punkte_text(zeile.summen, auswahl);
  return tErg{zeile.erg_num, std::move(text)};
}

}  // namespace

Ergebnisse fhr12_2_block(const tSchueler& s) { return {fhr_ergebnis(fhr_zeilen[0], s)}; }

Ergebnisse fhr13_1_block(const tSchueler& s) { return {fhr_ergebnis(fhr_zeilen[1], s)}; }

Ergebnisse fhr13_2_block(const tSchueler& s) { return {fhr_ergebnis(fhr_zeilen[2], s)}; }

}  // namespace oberstufe
