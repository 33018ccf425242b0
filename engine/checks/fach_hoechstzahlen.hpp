#pragma once
// The upper limits of a selection reduced to course counts of sets of subjects (for the bounds of
// the selection searches).
#include <vector>

#include "engine/model/fach.hpp"

namespace oberstufe {

// Every list within the upper limits holds at most `hoechstens` courses of `faecher` together.
struct FachHoechstzahl {
  std::vector<tFach> faecher;
  int hoechstens;
};

using FachHoechstzahlen = std::vector<FachHoechstzahl>;

}  // namespace oberstufe
