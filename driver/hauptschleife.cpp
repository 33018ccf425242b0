#include "driver/hauptschleife.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "driver/ausgabe.hpp"
#include "driver/schueler_aufbau.hpp"
#include "driver/term_leser.hpp"
#include "engine/model/fach_bereich.hpp"
#include "engine/model/menge.hpp"
#include "engine/report/bericht.hpp"
#include "engine/report/texte.hpp"

namespace oberstufe {

namespace {

// The identifiers of every subject of the subject table, as a set of texts.
std::vector<std::string_view> alle_fachnamen() {
  std::vector<std::string_view> namen;
  for (const auto& zeile : fach_bereich) namen.push_back(bezeichner(zeile.fach));
  return menge(std::move(namen));
}

// One term of the record: an unreadable term is echoed (without a line end) and takes its default.
template <class T>
T lesen(TermLeser& leser, Ausgabe& aus) {
  auto ergebnis = leser.term_lesen<T>();
  if (auto* wert = std::get_if<T>(&ergebnis)) return std::move(*wert);
  if (const auto* fehler = std::get_if<Lesefehler>(&ergebnis)) aus.schreiben(lesefehler_text(*fehler));
  return T{};
}

Datensatz datensatz_lesen(TermLeser& leser, Ausgabe& aus) {
  Datensatz d;
  d.name = lesen<std::string>(leser, aus);
  d.wahlen = lesen<std::vector<tKurs>>(leser, aus);
  d.sprachen = lesen<std::vector<tSprache>>(leser, aus);
  d.abifaecher_eingabe = lesen<std::vector<tAbiFach>>(leser, aus);
  d.schriftlich = lesen<std::vector<tFachSemester>>(leser, aus);
  d.freiwillig = lesen<std::vector<tFachSemester>>(leser, aus);
  d.bilingual = lesen<std::vector<tBilingualSemester>>(leser, aus);
  d.eb_vornote = lesen<std::vector<tKurs>>(leser, aus);
  d.eb_fhr11_2 = lesen<std::vector<tKurs>>(leser, aus);
  d.eb_fhr12_1 = lesen<std::vector<tKurs>>(leser, aus);
  d.eb_fhr12_2 = lesen<std::vector<tKurs>>(leser, aus);
  d.eb_fhr13_1 = lesen<std::vector<tKurs>>(leser, aus);
  d.eb_fhr13_2 = lesen<std::vector<tKurs>>(leser, aus);
  d.wiederholungen = lesen<std::vector<tSemester>>(leser, aus);
  d.schritte = lesen<std::vector<tBerechnungsSchritte>>(leser, aus);
  return d;
}

std::optional<std::time_t> uhrzeit() {
  const std::time_t jetzt = std::time(nullptr);
  if (jetzt == static_cast<std::time_t>(-1)) return std::nullopt;
  return jetzt;
}

void ergebnisse_schreiben(const Datensatz& d, Ausgabe& aus) {
  aus.zeile("Schüler: " + d.name);
  const tSchueler schueler = schueler_aufbauen(d);
  aus.schreiben("Debug> ");
  aus.zeile("Schwerpunkt: " + std::string(bezeichner(schueler.schueler_schwerpunkt)));
  for (const auto& erg : bericht_erstellen(schueler, d.schritte)) aus.zeile(erg.erg_str);
  aus.zeile("Ok");
  aus.leeren();
}

// Flushes what was written, reports the failure on one line and gives the exit status. The report
// allocates nothing, so it can follow a failed allocation.
int abbrechen(Ausgabe& aus, std::FILE* fehler, const char* bericht, const char* grund = "") {
  aus.leeren();
  std::fprintf(fehler, "%s%s\n", bericht, grund);
  std::fflush(fehler);
  return 1;
}

int schreibfehler(Ausgabe& aus, std::FILE* fehler) {
  return abbrechen(aus, fehler, "error writing to output file: ", std::strerror(aus.fehlernummer()));
}

int datensaetze_verarbeiten(Bytequelle& eingabe, Ausgabe& aus, std::FILE* fehler) {
  TermLeser leser(eingabe);

  aus.zeile(texte_verketten(alle_fachnamen()));
  aus.leeren();
  if (aus.fehlerhaft()) return schreibfehler(aus, fehler);

  for (;;) {
    const auto t0 = uhrzeit();
    if (!t0) return abbrechen(aus, fehler, "can't get time value");
    const Datensatz d = datensatz_lesen(leser, aus);
    if (!d.schritte.empty()) ergebnisse_schreiben(d, aus);
    const auto t1 = uhrzeit();
    if (!t1) return abbrechen(aus, fehler, "can't get time value");
    aus.zeile("Zeit: " + std::to_string(static_cast<long long>(*t1 - *t0)) + ".0");
    if (aus.fehlerhaft()) return schreibfehler(aus, fehler);
    if (d.schritte.empty()) break;
  }
  aus.leeren();
  if (aus.fehlerhaft()) return schreibfehler(aus, fehler);
  return 0;
}

}  // namespace

int hauptschleife(Bytequelle& eingabe, std::FILE* ausgabe, std::FILE* fehler) {
  Ausgabe aus(ausgabe);
  // Memory can run out anywhere in reading, judging or writing a record. That ends the process like a
  // failed write; by the time it is reported, unwinding has released the record's memory.
  try {
    return datensaetze_verarbeiten(eingabe, aus, fehler);
  } catch (const std::bad_alloc&) {
    return abbrechen(aus, fehler, "error allocating memory: ", std::strerror(ENOMEM));
  }
}

}  // namespace oberstufe
