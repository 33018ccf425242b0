#pragma once
// A check as a constant table of rules, each its message and the test that it is violated:
// the same table serves the message form and the any-violation form of the check.
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/checks/meldungen.hpp"

namespace oberstufe {

template <class... Argumente>
struct Regel {
  std::string_view meldung;
  bool (*verletzt)(const Argumente&...);
};

// The messages of the violated rules, in table order.
template <class Tafel, class... Argumente>
Meldungen verletzte_regeln(const Tafel& tafel, const Argumente&... argumente) {
  Meldungen meldungen;
  for (const auto& regel : tafel) {
    if (regel.verletzt(argumente...)) meldungen.push_back(regel.meldung);
  }
  return meldungen;
}

// True at the first violated rule. Unrolled over the constant table so that every test is a
// direct call the compiler can inline: the searches ask this millions of times.
template <const auto& tafel, class... Argumente>
bool irgendeine_verletzt(const Argumente&... argumente) {
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    return (tafel[i].verletzt(argumente...) || ...);
  }(std::make_index_sequence<tafel.size()>{});
}

}  // namespace oberstufe
