#pragma once
// One enumeration with its identifier table; the standard order is the ordinal order.
#include "engine/model/aufzaehlung.hpp"

namespace oberstufe {

enum class tFachBereich : unsigned char {
  b_sp,
  b_gw,
  b_na,
  b_so,
  b_wb,
};

template <>
struct Aufzaehlung<tFachBereich> {
  static constexpr std::array<std::string_view, 5> namen = {
      "b_sp",
      "b_gw",
      "b_na",
      "b_so",
      "b_wb",
  };
};

}  // namespace oberstufe
