#pragma once
// Small builders for test students and courses.
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "engine/checks/meldungen.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe::testdaten {

inline constexpr std::initializer_list<tSemester> Q = {tSemester::s12_1, tSemester::s12_2, tSemester::s13_1,
                                                      tSemester::s13_2};
inline constexpr std::initializer_list<tSemester> E = {tSemester::s11_1, tSemester::s11_2};

inline tKurs kurs(tFachArt art, tFach fach, tSemester semester, int punkte, int position = 0, int stunden = 3) {
  return tKurs{art, stunden, fach, semester, punkte, position};
}

// One course of the subject in each of the given half-years, all with the same points.
inline std::vector<tKurs> kurse(tFachArt art, tFach fach, std::initializer_list<tSemester> semester, int punkte) {
  std::vector<tKurs> ergebnis;
  for (auto h : semester) ergebnis.push_back(kurs(art, fach, h, punkte));
  return ergebnis;
}

inline void dazu(std::vector<tKurs>& ziel, const std::vector<tKurs>& neu) {
  ziel.insert(ziel.end(), neu.begin(), neu.end());
}

inline tSprache sprache(tFach fach, int jahr) { return tSprache{fach, jahr, 0, 0}; }

inline tAbiFach abifach(int nr, tFach fach, tAbiPunkte punkte = {-1, -1, -1}) { return tAbiFach{nr, fach, punkte}; }

// The message set of a check as plain strings, sorted by bytes without duplicates.
inline std::vector<std::string> als_menge(const Meldungen& meldungen) {
  std::vector<std::string> texte(meldungen.begin(), meldungen.end());
  std::sort(texte.begin(), texte.end());
  texte.erase(std::unique(texte.begin(), texte.end()), texte.end());
  return texte;
}

// The messages of the given rules, looked up in a check's table of rule numbers, sorted by bytes.
inline std::vector<std::string> meldungen_der_regeln(const std::map<int, std::string>& meldung,
                                                     const std::vector<int>& regeln) {
  std::vector<std::string> texte;
  for (int r : regeln) texte.push_back(meldung.at(r));
  std::sort(texte.begin(), texte.end());
  return texte;
}

}  // namespace oberstufe::testdaten
