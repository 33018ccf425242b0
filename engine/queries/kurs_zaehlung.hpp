#pragma once
// Counts of a course list by kind, subject and half-year, kept up to date course by course,
// so that the rules on counted courses can be asked cheaply inside the searches.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe {

struct KursZaehlung {
  static constexpr std::size_t arten = anzahl_werte<tFachArt>();
  static constexpr std::size_t faecher = anzahl_werte<tFach>();
  static constexpr std::size_t semester = anzahl_werte<tSemester>();

  int kurse = 0;
  std::array<int, arten> je_fachart{};
  std::array<std::int64_t, arten> punkte_je_fachart{};  // plain points, exact
  std::array<int, arten> defizite_je_fachart{};  // courses with 0 to 4 points
  std::array<int, faecher> je_fach{};
  std::array<std::array<int, semester>, faecher> je_fach_semester{};

  void hinzu(const tKurs& k) { aendern(k, 1); }
  void weg(const tKurs& k) { aendern(k, -1); }

  int fachart(tFachArt a) const { return je_fachart[ordinal(a)]; }
  std::int64_t punkte_fachart(tFachArt a) const { return punkte_je_fachart[ordinal(a)]; }
  int defizite(tFachArt a) const { return defizite_je_fachart[ordinal(a)]; }
  int fach(tFach f) const { return je_fach[ordinal(f)]; }
  int fach_semester(tFach f, tSemester h) const { return je_fach_semester[ordinal(f)][ordinal(h)]; }

  // True when some subject of the list has at least `mindestens` courses.
  template <class Faecher>
  bool ein_fach_mit_mindestens(const Faecher& faecher, int mindestens) const {
    for (const tFach f : faecher) {
      if (fach(f) >= mindestens) return true;
    }
    return false;
  }

 private:
  void aendern(const tKurs& k, int d) {
    const auto a = ordinal(k.kurs_fachart);
    kurse += d;
    je_fachart[a] += d;
    punkte_je_fachart[a] += std::int64_t{d} * k.kurs_punkte;
    if (0 <= k.kurs_punkte && k.kurs_punkte <= 4) defizite_je_fachart[a] += d;
    je_fach[ordinal(k.kurs_fach)] += d;
    je_fach_semester[ordinal(k.kurs_fach)][ordinal(k.kurs_semester)] += d;
  }
};

inline KursZaehlung zaehlung(const std::vector<tKurs>& kurse) {
  KursZaehlung z;
  for (const auto& k : kurse) z.hinzu(k);
  return z;
}

}  // namespace oberstufe
