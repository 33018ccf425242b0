#pragma once
// One enumeration with its identifier table; the standard order is the ordinal order.
#include "engine/model/aufzaehlung.hpp"

namespace oberstufe {

enum class tSemester : unsigned char {
  s9_1,
  s9_2,
  s10_1,
  s10_2,
  s10,
  s11_1,
  s11_2,
  s11,
  s12_1,
  s12_2,
  s13_1,
  s13_2,
  sSonder,
};

template <>
struct Aufzaehlung<tSemester> {
  static constexpr std::array<std::string_view, 13> namen = {
      "s9_1",
      "s9_2",
      "s10_1",
      "s10_2",
      "s10",
      "s11_1",
      "s11_2",
      "s11",
      "s12_1",
      "s12_2",
      "s13_1",
      "s13_2",
      "sSonder",
  };
};

}  // namespace oberstufe
