/*
 * Names the calculation steps and gives each one its text identifier, so that the helpers of
 * aufzaehlung.hpp can convert in both directions.
 */
#pragma once
// One enumeration with its identifier table; the standard order is the ordinal order.
#include "engine/model/aufzaehlung.hpp"

namespace oberstufe {

// The position is the value: bWahlen11 has ordinal 2 and finds its text in namen[2]. Inserting or
// moving a step therefore shifts all later ordinals.
enum class tBerechnungsSchritte : unsigned char {
  bDummy,
  bAltsprachen,
  bWahlen11,
  bVersetzung12,
  bAbiFaecher,
  bWahlen12,
  bVorNote,
  bAbiNote,
  bFHR11_2,
  bFHR12_1,
  bFHR12_2,
  bFHR13_1,
  bFHR13_2,
  bCheckFHR11_2,
  bCheckFHR12_1,
  bCheckFHR12_2,
  bCheckFHR13_1,
  bCheckFHR13_2,
  bCheckVorNote,
  bKlausurLimit,
};

template <>
struct Aufzaehlung<tBerechnungsSchritte> {
  // Must match the enumerators in order and number. A size larger than the list would leave empty
  // names at the end, which aus_bezeichner would match for an empty text.
  static constexpr std::array<std::string_view, 20> namen = {
      "bDummy",
      "bAltsprachen",
      "bWahlen11",
      "bVersetzung12",
      "bAbiFaecher",
      "bWahlen12",
      "bVorNote",
      "bAbiNote",
      "bFHR11_2",
      "bFHR12_1",
      "bFHR12_2",
      "bFHR13_1",
      "bFHR13_2",
      "bCheckFHR11_2",
      "bCheckFHR12_1",
      "bCheckFHR12_2",
      "bCheckFHR13_1",
      "bCheckFHR13_2",
      "bCheckVorNote",
      "bKlausurLimit",
  };
};

}  // namespace oberstufe
