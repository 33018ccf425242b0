#pragma once
// A subject in a half-year (written and voluntary marks).
#include <compare>

#include "engine/model/fach.hpp"
#include "engine/model/semester.hpp"

namespace oberstufe {

struct tFachSemester {
  tFach fs_fach{};
  tSemester fs_semester{};

  friend auto operator<=>(const tFachSemester&, const tFachSemester&) = default;
  friend bool operator==(const tFachSemester&, const tFachSemester&) = default;
};

}  // namespace oberstufe
