#pragma once
// One course in one half-year; the standard order compares the fields in declaration order.
#include <compare>

#include "engine/model/fach.hpp"
#include "engine/model/fachart.hpp"
#include "engine/model/semester.hpp"

namespace oberstufe {

struct tKurs {
  tFachArt kurs_fachart{};
  int kurs_stunden = 0;
  tFach kurs_fach{};
  tSemester kurs_semester{};
  int kurs_punkte = 0;  // negative: no points yet
  int kurs_position = 0;

  friend auto operator<=>(const tKurs&, const tKurs&) = default;
  friend bool operator==(const tKurs&, const tKurs&) = default;
};

}  // namespace oberstufe
