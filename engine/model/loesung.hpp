#pragma once
// The solution record (a value and its courses) with its order; no operation builds one.
#include <compare>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe {

struct tLoesung {
  int ls_wert = 0;
  std::vector<tKurs> ls_kurse;

  friend auto operator<=>(const tLoesung&, const tLoesung&) = default;
  friend bool operator==(const tLoesung&, const tLoesung&) = default;
};

}  // namespace oberstufe
