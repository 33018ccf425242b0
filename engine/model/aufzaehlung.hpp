#pragma once
// Identifier tables of the enumerations: one table per type, in ordinal order.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace oberstufe {

// Specialised next to each enumeration with `static constexpr std::array<std::string_view, N> namen`.
template <class E>
struct Aufzaehlung;

template <class E>
constexpr std::size_t anzahl_werte() {
  return Aufzaehlung<E>::namen.size();
}

template <class E>
constexpr std::string_view bezeichner(E wert) {
  return Aufzaehlung<E>::namen[static_cast<std::size_t>(wert)];
}

template <class E>
constexpr std::optional<E> aus_bezeichner(std::string_view text) {
  for (std::size_t i = 0; i < Aufzaehlung<E>::namen.size(); ++i) {
    if (Aufzaehlung<E>::namen[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <class E>
constexpr std::size_t ordinal(E wert) {
  return static_cast<std::size_t>(wert);
}

}  // namespace oberstufe
