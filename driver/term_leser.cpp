/*
 * Reads one term in two stages: the parser fills the tree, then umwandeln turns the tree into the
 * type asked for. Each stage can end the call with its own Lesefehler, and the tree is reused by
 * the next call. The second half writes such an error as a quoted, escaped term.
 */
#include "driver/term_leser.hpp"

#include <cstdio>
#include <vector>

#include "driver/term_umwandlung.hpp"
#include "engine/model/abifach.hpp"
#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/bilingualsemester.hpp"
#include "engine/model/fachsemester.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/semester.hpp"
#include "engine/model/sprache.hpp"

namespace oberstufe {

namespace {

constexpr const char* nicht_grund = "term is not ground";
constexpr const char* falscher_typ = "term does not have the right type";

}  // namespace

template <class T>
LeseErgebnis<T> TermLeser::term_lesen() {
  const TermParser::Ergebnis roh = parser_.lesen(baum_);
  if (std::holds_alternative<Eingabeende>(roh)) return Eingabeende{};
  if (const auto* fehler = std::get_if<Lesefehler>(&roh)) return *fehler;
  const std::int64_t endzeile = std::get<TermParser::Gelesen>(roh).endzeile;
  // Checked before the conversion, so a term with a variable gets this message even if its type is
  // wrong too. Both errors carry the line of the full stop.
  if (!baum_.grund()) return Lesefehler{nicht_grund, endzeile};
  T wert{};
  if (!umwandeln(baum_, baum_.wurzel, wert)) return Lesefehler{falscher_typ, endzeile};
  return wert;
}

// The template body is visible in this source file alone, so a type asked for elsewhere needs its
// instantiation here or the link fails.
template LeseErgebnis<std::string> TermLeser::term_lesen<std::string>();
template LeseErgebnis<std::vector<tKurs>> TermLeser::term_lesen<std::vector<tKurs>>();
template LeseErgebnis<std::vector<tSprache>> TermLeser::term_lesen<std::vector<tSprache>>();
template LeseErgebnis<std::vector<tAbiFach>> TermLeser::term_lesen<std::vector<tAbiFach>>();
template LeseErgebnis<std::vector<tFachSemester>> TermLeser::term_lesen<std::vector<tFachSemester>>();
template LeseErgebnis<std::vector<tBilingualSemester>> TermLeser::term_lesen<std::vector<tBilingualSemester>>();
template LeseErgebnis<std::vector<tSemester>> TermLeser::term_lesen<std::vector<tSemester>>();
template LeseErgebnis<std::vector<tBerechnungsSchritte>> TermLeser::term_lesen<std::vector<tBerechnungsSchritte>>();

std::string lesefehler_text(const Lesefehler& fehler) {
  std::string text = "error(\"";
  for (const char zeichen : fehler.meldung) {
    // With a signed char, bytes from 0x80 on would be negative and fall under the 0x20 test; as
    // unsigned they are copied unchanged.
    const auto byte = static_cast<unsigned char>(zeichen);
    switch (byte) {
      case '"':
        text += "\\\"";
        break;
      case '\'':
        text += "\\'";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\t':
        text += "\\t";
        break;
      case '\b':
        text += "\\b";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char oktal[8];
          // Three octal digits and a closing backslash: byte 0x1B becomes \033\, five characters
          // and the terminator in a buffer of eight.
          std::snprintf(oktal, sizeof oktal, "\\%03o\\", byte);
          text += oktal;
        } else {
          text += zeichen;
        }
    }
  }
  text += "\", ";
  text += std::to_string(fehler.zeile);
  text += ')';
  return text;
}

}  // namespace oberstufe
