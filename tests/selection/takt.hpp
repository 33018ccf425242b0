#pragma once
// A clock for the tests of walks in turn: a millisecond later at every reading, so that a walk
// stops after a fixed number of steps, the same on every machine.
#include <cstdint>

#include "engine/selection/wechsel.hpp"

namespace oberstufe::auswahl_detail {

class Takt final : public Uhr {
 public:
  std::int64_t jetzt() override { return zeit_ += 1'000'000; }

 private:
  std::int64_t zeit_ = 0;
};

}  // namespace oberstufe::auswahl_detail
