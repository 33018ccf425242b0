#pragma once
// Examination points of one subject: a negative part was not taken.
#include <compare>

namespace oberstufe {

struct tAbiPunkte {
  int abi_schr = 0;
  int abi_prak = 0;
  int abi_mdl = 0;

  friend auto operator<=>(const tAbiPunkte&, const tAbiPunkte&) = default;
  friend bool operator==(const tAbiPunkte&, const tAbiPunkte&) = default;
};

}  // namespace oberstufe
