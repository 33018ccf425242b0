#pragma once
// A clock for the tests of walks in turn: a fixed time later at every reading (a millisecond unless
// given), so that a walk stops after a fixed number of steps, the same on every machine.
#include <cstdint>

#include "engine/selection/wechsel.hpp"

namespace oberstufe::auswahl_detail {

class Takt final : public Uhr {
 public:
  explicit Takt(std::int64_t schritt = 1'000'000) : schritt_(schritt) {}
  std::int64_t jetzt() override { return zeit_ += schritt_; }

 private:
  std::int64_t schritt_;
  std::int64_t zeit_ = 0;
};

}  // namespace oberstufe::auswahl_detail
