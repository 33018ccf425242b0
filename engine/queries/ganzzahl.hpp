#pragma once
// Points are signed 32-bit integers; sums and products wrap like them instead of overflowing.
#include <cstdint>

namespace oberstufe {

constexpr int wrap32(std::int64_t wert) {
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wert))));
}

constexpr int plus32(int a, int b) {
  return wrap32(static_cast<std::int64_t>(a) + b);
}

constexpr int mal32(int a, int b) {
  return wrap32(static_cast<std::int64_t>(a) * b);
}

}  // namespace oberstufe
