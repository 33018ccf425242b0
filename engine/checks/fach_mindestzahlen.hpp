#pragma once
// The minimum rules of a selection reduced to course counts per subject (for the bounds of the
// selection searches).
#include <array>
#include <vector>

#include "engine/model/fach.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// Every list that meets the minimum rules holds at least `fest` courses of each subject, and for
// each entry of `eine_von` at least `mindestens` courses of one of its subjects.
struct FachMindestzahlen {
  struct EineVon {
    std::vector<tFach> faecher;
    int mindestens;
  };
  std::array<int, KursZaehlung::faecher> fest{};
  std::vector<EineVon> eine_von;
};

}  // namespace oberstufe
