/*
 * Converts nodes of a read term into strings, integers and model records, returning false when the
 * shape differs. A record overload checks name and field count with ist_satz, then
 * felder_umwandeln converts the children, choosing the overload by each field's type. Conversion
 * stops at the first failing field, and earlier fields are already overwritten by then, so the
 * target is meaningful only after true.
 */
#include "driver/term_umwandlung.hpp"

#include <string_view>

namespace oberstufe {

namespace {

// The node is a compound of the record's name and field count.
bool ist_satz(const Baum& baum, std::uint32_t knoten, std::string_view name, std::uint32_t felder) {
  const Knoten& k = baum.knoten[knoten];
  return k.art == KnotenArt::verbund && k.anzahl == felder && baum.name(k) == name;
}

// The fold runs from left to right, so i++ gives child 0 to the first field; arguments must follow
// the order in the term. ist_satz has to confirm the count beforehand.
template <class... Felder>
bool felder_umwandeln(const Baum& baum, std::uint32_t knoten, Felder&... felder) {
  const Knoten& k = baum.knoten[knoten];
  std::uint32_t i = 0;
  return (umwandeln(baum, baum.kind(k, i++), felder) && ...);
}

}  // namespace

// The text store is handed over whole when the string is all it holds.
bool umwandeln(Baum& baum, std::uint32_t knoten, std::string& wert) {
  const Knoten& k = baum.knoten[knoten];
  if (k.art != KnotenArt::zeichenkette) return false;
  // Moving saves copying a long string but empties the store: converting the same node again would
  // yield an empty string.
  if (k.text == 0 && k.laenge == baum.text.size()) {
    wert = std::move(baum.text);
    // A moved-from string has an unspecified value, so it is emptied explicitly.
    baum.text.clear();
  } else {
    wert.assign(baum.text, k.text, k.laenge);
  }
  return true;
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, int& wert) {
  const Knoten& k = baum.knoten[knoten];
  if (k.art != KnotenArt::ganzzahl) return false;
  wert = k.zahl;
  return true;
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, tAbiPunkte& wert) {
  // The number must equal the count of fields listed behind it.
  return ist_satz(baum, knoten, "tAbiPunkte", 3) &&
         felder_umwandeln(baum, knoten, wert.abi_schr, wert.abi_prak, wert.abi_mdl);
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, tKurs& wert) {
  return ist_satz(baum, knoten, "tKurs", 6) &&
         felder_umwandeln(baum, knoten, wert.kurs_fachart, wert.kurs_stunden, wert.kurs_fach, wert.kurs_semester,
                          wert.kurs_punkte, wert.kurs_position);
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, tSprache& wert) {
  return ist_satz(baum, knoten, "tSprache", 4) && felder_umwandeln(baum, knoten, wert.sprache_fach, wert.sprache_jahr,
                                                                   wert.sprache_pflicht, wert.sprache_anerkannt);
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, tAbiFach& wert) {
  return ist_satz(baum, knoten, "tAbiFach", 3) &&
         felder_umwandeln(baum, knoten, wert.abifach_nr, wert.abifach_fach, wert.abifach_note);
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, tFachSemester& wert) {
  return ist_satz(baum, knoten, "tFachSemester", 2) && felder_umwandeln(baum, knoten, wert.fs_fach, wert.fs_semester);
}

bool umwandeln(const Baum& baum, std::uint32_t knoten, tBilingualSemester& wert) {
  return ist_satz(baum, knoten, "tBilingualSemester", 4) &&
         felder_umwandeln(baum, knoten, wert.bi_fach, wert.bi_fachart, wert.bi_semester, wert.bi_sprache);
}

}  // namespace oberstufe
