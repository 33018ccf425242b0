#pragma once
// Sets in the standard order (sorted ascending, equal values once) and the membership test.
#include <algorithm>
#include <iterator>
#include <vector>

namespace oberstufe {

template <class T>
std::vector<T> menge(std::vector<T> werte) {
  std::sort(werte.begin(), werte.end());
  werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
  return werte;
}

// Any list will do: a vector of the record or a constant table of a rule.
template <class T, class Liste>
constexpr bool ist_element(const T& x, const Liste& liste) {
  return std::find(std::begin(liste), std::end(liste), x) != std::end(liste);
}

}  // namespace oberstufe
