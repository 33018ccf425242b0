/*
 * Plain values compared field by field in declaration order, so moving a field changes how lists
 * of this record sort.
 */
#pragma once
// A bilingually taught course.
#include <compare>

#include "engine/model/fach.hpp"
#include "engine/model/fachart.hpp"
#include "engine/model/semester.hpp"

namespace oberstufe {

struct tBilingualSemester {
  tFach bi_fach{};
  tFachArt bi_fachart{};
  tSemester bi_semester{};
  tFach bi_sprache{};

  friend auto operator<=>(const tBilingualSemester&, const tBilingualSemester&) = default;
  friend bool operator==(const tBilingualSemester&, const tBilingualSemester&) = default;
};

}  // namespace oberstufe
