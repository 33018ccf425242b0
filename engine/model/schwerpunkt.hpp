#pragma once
// One enumeration with its identifier table; the standard order is the ordinal order.
#include "engine/model/aufzaehlung.hpp"

namespace oberstufe {

enum class tSchwerpunkt : unsigned char {
  spUnzulaessig,
};

template <>
struct Aufzaehlung<tSchwerpunkt> {
  static constexpr std::array<std::string_view, 1> namen = {
      "spUnzulaessig",
  };
};

}  // namespace oberstufe
