#pragma once
// One enumeration with its identifier table; the standard order is the ordinal order.
#include "engine/model/aufzaehlung.hpp"

namespace oberstufe {

enum class tFachArt : unsigned char {
  sGK,
  sLK,
  sLKe,
  sLKa,
  sAG,
  sKK,
  sPF,
  sNF,
};

template <>
struct Aufzaehlung<tFachArt> {
  static constexpr std::array<std::string_view, 8> namen = {
      "sGK",
      "sLK",
      "sLKe",
      "sLKa",
      "sAG",
      "sKK",
      "sPF",
      "sNF",
  };
};

}  // namespace oberstufe
