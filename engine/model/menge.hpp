#pragma once
// Sets in the standard order (sorted ascending, equal values once) and the membership test.
#include <algorithm>
#include <vector>

namespace oberstufe {

template <class T>
std::vector<T> menge(std::vector<T> werte) {
  std::sort(werte.begin(), werte.end());
  werte.erase(std::unique(werte.begin(), werte.end()), werte.end());
  return werte;
}

template <class T>
bool ist_element(const T& x, const std::vector<T>& liste) {
  return std::find(liste.begin(), liste.end(), x) != liste.end();
}

}  // namespace oberstufe
