// Reading speed of the term reader on a realistic record stream held in memory.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

#include "driver/term_leser.hpp"
#include "driver/textquelle.hpp"
#include "engine/model/abifach.hpp"
#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/bilingualsemester.hpp"
#include "engine/model/fach.hpp"
#include "engine/model/fachsemester.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/semester.hpp"
#include "engine/model/sprache.hpp"

namespace oberstufe {
namespace {

// Courses of kind sLK get 5 hours and any other kind 3, so the hours follow from the kind and need
// no parameter.
std::string kurs_text(tFachArt art, tFach fach, tSemester semester, int punkte, int position) {
  return "tKurs(" + std::string(bezeichner(art)) + ", " + (art == tFachArt::sLK ? "5" : "3") + ", " +
         std::string(bezeichner(fach)) + ", " + std::string(bezeichner(semester)) + ", " + std::to_string(punkte) +
         ", " + std::to_string(position) + ")";
}

// Elements are parted by a comma and a line break, so long lists span many lines of input; an
// empty vector gives "[]".
std::string liste(const std::vector<std::string>& elemente) {
  std::string text = "[";
  for (std::size_t i = 0; i < elemente.size(); ++i) {
    if (i > 0) text += ",\n ";
    text += elemente[i];
  }
  return text + "]";
}

// One student: eleven subjects over six half-years, languages, Abitur subjects and selections.
std::string schueler(int nr) {
  constexpr tFach faecher[] = {tFach::f_Deutsch, tFach::f_Englisch, tFach::f_Franzoesisch, tFach::f_Mathematik,
                               tFach::f_Physik,  tFach::f_Biologie, tFach::f_Geschichte,   tFach::f_Erdkunde,
                               tFach::f_Musik,   tFach::f_Sport,    tFach::f_Informatik};
  constexpr tSemester halbjahre[] = {tSemester::s11_1, tSemester::s11_2, tSemester::s12_1,
                                     tSemester::s12_2, tSemester::s13_1, tSemester::s13_2};
  std::vector<std::string> kurse;
  std::vector<std::string> auswahl;
  int position = 1;
  // Eleven subjects times six half-years give 66 courses, with positions 1 to 66 in this order.
  for (std::size_t f = 0; f < std::size(faecher); ++f) {
    for (std::size_t h = 0; h < std::size(halbjahre); ++h) {
      // Indices 0 and 3 are f_Deutsch and f_Mathematik, the two sLK subjects.
      const tFachArt art = f == 0 || f == 3 ? tFachArt::sLK : tFachArt::sGK;
      // The remainder keeps the points within 0 to 15 and varies them by student: nr 1, f 2, h 3
      // gives 7 + 6 + 15 = 28, so 12 points.
      const int punkte = static_cast<int>((nr * 7 + f * 3 + h * 5) % 16);
      kurse.push_back(kurs_text(art, faecher[f], halbjahre[h], punkte, position++));
      // Skips the two half-years of year 11. Four courses per subject reach the cap of 32 after
      // eight subjects, so f_Musik, f_Sport and f_Informatik are never selected.
      if (h >= 2 && auswahl.size() < 32) auswahl.push_back(kurse.back());
    }
  }
  // From here on the order of the terms must match the order of the reads in BM_Datenstrom, since
  // each read expects a fixed type.
  std::string text = "% Schüler " + std::to_string(nr) + "\n\"Schüler Nummer " + std::to_string(nr) + "\".\n";
  text += liste(kurse) + ".\n";
  text += "[tSprache(f_Englisch, 5, 1, 1), tSprache(f_Franzoesisch, 7, 1, 1)].\n";
  text +=
      "[tAbiFach(1, f_Deutsch, tAbiPunkte(11, -1, -1)), tAbiFach(2, f_Mathematik, tAbiPunkte(9, -1, -1)),\n"
      " tAbiFach(3, f_Englisch, tAbiPunkte(12, -1, -1)), tAbiFach(4, f_Geschichte, tAbiPunkte(-1, -1, 10)),\n"
      " tAbiFach(5, f_Physik, tAbiPunkte(8, -1, 13)), tAbiFach(0, f_Informatik, tAbiPunkte(14, -1, 12))].\n";
  text += "[tFachSemester(f_Deutsch, s12_1), tFachSemester(f_Mathematik, s12_2)].\n";
  text += "[tFachSemester(f_Musik, s13_2)].\n";
  text += "[tBilingualSemester(f_Geschichte, sGK, s12_1, f_Englisch)].\n";
  text += liste(auswahl) + ".\n";
  text += "[].\n[].\n";
  // With the full selection and the two empty lists above, these make the six course lists of a
  // record. Taking eight elements is valid because the selection holds 32.
  for (int i = 0; i < 3; ++i) text += liste(std::vector<std::string>(auswahl.begin(), auswahl.begin() + 8)) + ".\n";
  text += "[s11_2].\n[bWahlen11, bVersetzung12, bAbiFaecher, bWahlen12, bVorNote, bAbiNote, bFHR12_2].\n";
  return text;
}

std::string datenstrom(int anzahl) {
  std::string text;
  for (int i = 0; i < anzahl; ++i) text += schueler(i);
  // Two closing terms after the last student: a name and a course list, with nothing behind them.
  return text + "\"\".\n[].\n";
}

// Reads one term as T and counts it. The end of the input gives false, while an unreadable term
// aborts the run, so no speed is reported for a stream the reader rejects.
template <class T>
bool gelesen(TermLeser& leser, std::size_t& werte) {
  auto ergebnis = leser.term_lesen<T>();
  if (std::holds_alternative<Eingabeende>(ergebnis)) return false;
  if (std::holds_alternative<Lesefehler>(ergebnis)) std::abort();
  ++werte;
  return true;
}

void BM_Datenstrom(benchmark::State& zustand) {
  const std::string text = datenstrom(static_cast<int>(zustand.range(0)));
  std::size_t werte = 0;
  for (auto _ : zustand) {
    // A new source and reader per pass start again at the beginning of the text, which is built
    // once outside the timed loop.
    Textquelle quelle(text);
    TermLeser leser(quelle);
    for (;;) {
      // Only a missing name ends the pass. After the two closing terms the remaining reads of that
      // round meet the end, their results are ignored, and the next name read breaks the loop.
      if (!gelesen<std::string>(leser, werte)) break;
      gelesen<std::vector<tKurs>>(leser, werte);
      gelesen<std::vector<tSprache>>(leser, werte);
      gelesen<std::vector<tAbiFach>>(leser, werte);
      gelesen<std::vector<tFachSemester>>(leser, werte);
      gelesen<std::vector<tFachSemester>>(leser, werte);
      gelesen<std::vector<tBilingualSemester>>(leser, werte);
      for (int i = 0; i < 6; ++i) gelesen<std::vector<tKurs>>(leser, werte);
      gelesen<std::vector<tSemester>>(leser, werte);
      gelesen<std::vector<tBerechnungsSchritte>>(leser, werte);
    }
    benchmark::DoNotOptimize(werte);
  }
  // Each pass reads the whole text, so passes times its size is the number of bytes read.
  zustand.SetBytesProcessed(static_cast<std::int64_t>(zustand.iterations() * text.size()));
}
BENCHMARK(BM_Datenstrom)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oberstufe
