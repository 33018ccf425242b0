/*
 * Turns a student in memory into the text form that the term reader parses. One overload per value
 * type writes a single term, a template joins such terms into a bracketed list, and the last
 * function strings the lists together in the order the stream prescribes.
 */
#pragma once
// A student record written as the fifteen terms of the record stream, with the steps to request.
#include <string>
#include <vector>

#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe::testdaten {

inline std::string als_text(const tKurs& k) {
  // A course becomes, for example, tKurs(sGK, 3, f_Deutsch, s12_1, 11, 1). The arguments carry no
  // names, so their order has to match the reader's.
  return "tKurs(" + std::string(bezeichner(k.kurs_fachart)) + ", " + std::to_string(k.kurs_stunden) + ", " +
         std::string(bezeichner(k.kurs_fach)) + ", " + std::string(bezeichner(k.kurs_semester)) + ", " +
         std::to_string(k.kurs_punkte) + ", " + std::to_string(k.kurs_position) + ")";
}

inline std::string als_text(const tAbiPunkte& p) {
  return "tAbiPunkte(" + std::to_string(p.abi_schr) + ", " + std::to_string(p.abi_prak) + ", " +
         std::to_string(p.abi_mdl) + ")";
}

inline std::string als_text(const tAbiFach& a) {
  return "tAbiFach(" + std::to_string(a.abifach_nr) + ", " + std::string(bezeichner(a.abifach_fach)) + ", " +
         als_text(a.abifach_note) + ")";
}

inline std::string als_text(const tSprache& sp) {
  return "tSprache(" + std::string(bezeichner(sp.sprache_fach)) + ", " + std::to_string(sp.sprache_jahr) + ", " +
         std::to_string(sp.sprache_pflicht) + ", " + std::to_string(sp.sprache_anerkannt) + ")";
}

inline std::string als_text(const tFachSemester& fs) {
  return "tFachSemester(" + std::string(bezeichner(fs.fs_fach)) + ", " + std::string(bezeichner(fs.fs_semester)) + ")";
}

inline std::string als_text(tBerechnungsSchritte b) { return std::string(bezeichner(b)); }
inline std::string als_text(tSemester h) { return std::string(bezeichner(h)); }

// A new als_text overload has to stand above this template: argument-dependent lookup searches the
// namespace of the record types, not testdaten. An empty vector gives "[]".
template <class T>
std::string liste_text(const std::vector<T>& werte) {
  std::string text = "[";
  for (std::size_t i = 0; i < werte.size(); ++i) text += (i > 0 ? ", " : "") + als_text(werte[i]);
  return text + "]";
}

// The record's terms, each closed by a full stop and a line feed; the name must need no escapes.
inline std::string datensatz_text(const tSchueler& s, const std::vector<tBerechnungsSchritte>& schritte) {
  std::vector<tAbiFach> abi = s.schueler_abifaecher;
  // The special achievement travels as an entry with number 0. It goes in front because the first
  // such entry is the one taken when the record is rebuilt; default marks are left out. The
  // insertion changes a copy, not the student.
  if (s.schueler_besll != tAbiPunkte{}) abi.insert(abi.begin(), tAbiFach{0, tFach::f_Dummy, s.schueler_besll});
  std::string text = "\"" + s.schueler_name + "\".\n";
  text += liste_text(s.schueler_wahlen) + ".\n";
  text += liste_text(s.schueler_sprachen) + ".\n";
  text += liste_text(abi) + ".\n";
  text += liste_text(s.schueler_schriftlich) + ".\n";
  text += liste_text(s.schueler_freiwillig) + ".\n";
  text += "[].\n";  // bilingual courses: read by no rule
  // These six lists have the same element type and no label, so their position alone tells them
  // apart.
  for (const auto* auswahl : {&s.schueler_eb_vornote, &s.schueler_eb_fhr11_2, &s.schueler_eb_fhr12_1,
                              &s.schueler_eb_fhr12_2, &s.schueler_eb_fhr13_1, &s.schueler_eb_fhr13_2}) {
    text += liste_text(*auswahl) + ".\n";
  }
  text += liste_text(s.schueler_wiederholungen) + ".\n";
  text += liste_text(schritte) + ".\n";
  return text;
}

}  // namespace oberstufe::testdaten
