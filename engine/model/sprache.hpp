#pragma once
// One foreign language of a student.
#include <compare>

#include "engine/model/fach.hpp"

namespace oberstufe {

struct tSprache {
  tFach sprache_fach{};
  int sprache_jahr = 0;  // school year in which the language was begun
  int sprache_pflicht = 0;
  int sprache_anerkannt = 0;

  friend auto operator<=>(const tSprache&, const tSprache&) = default;
  friend bool operator==(const tSprache&, const tSprache&) = default;
};

}  // namespace oberstufe
