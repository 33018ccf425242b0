#pragma once
// One Abitur examination subject with its examination points.
#include <compare>

#include "engine/model/abipunkte.hpp"
#include "engine/model/fach.hpp"

namespace oberstufe {

struct tAbiFach {
  int abifach_nr = 0;
  tFach abifach_fach{};
  tAbiPunkte abifach_note{};

  friend auto operator<=>(const tAbiFach&, const tAbiFach&) = default;
  friend bool operator==(const tAbiFach&, const tAbiFach&) = default;
};

}  // namespace oberstufe
