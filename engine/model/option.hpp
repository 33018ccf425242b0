#pragma once
// One enumeration with its identifier table; the standard order is the ordinal order.
#include "engine/model/aufzaehlung.hpp"

namespace oberstufe {

enum class tOption : unsigned char {
  opVersetzung,
  opKlausurLimit,
  opDummy,
};

template <>
struct Aufzaehlung<tOption> {
  static constexpr std::array<std::string_view, 3> namen = {
      "opVersetzung",
      "opKlausurLimit",
      "opDummy",
  };
};

}  // namespace oberstufe
