#pragma once
// The minimum rules of a selection reduced to course counts per subject and the points of the sGK
// and sLK courses (for the bounds of the selection searches).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/model/fach.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// Every list that meets the minimum rules holds at least `fest` courses of each subject, for each
// entry of `eine_von` at least `mindestens` courses of one of its subjects, and sGK and sLK courses
// of at least `punkte` plain points each.
struct FachMindestzahlen {
  struct EineVon {
    std::vector<tFach> faecher;
    int mindestens;
  };
  std::array<int, KursZaehlung::faecher> fest{};
  std::vector<EineVon> eine_von;
  std::array<std::int64_t, 2> punkte{};  // sGK, sLK
};

}  // namespace oberstufe
