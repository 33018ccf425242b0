#pragma once
// List operations of the searches: order-preserving sub-lists and differences of sorted lists.
#include <optional>
#include <vector>

#include "engine/model/kursgruppe.hpp"

namespace oberstufe {

// Every order-preserving sub-list of `liste`, handed to `besuch` in the fixed order:
// sub-lists with the head first (in the order of the tail's sub-lists), then those without it.
template <class T, class Besuch>
void teilfolge(const std::vector<T>& liste, Besuch&& besuch) {
  std::vector<T> aktuell;
  // Recursion depth is the list length; callers pass only one subject and kind.
  auto schritt = [&](auto&& selbst, std::size_t i) -> void {
    if (i == liste.size()) {
      besuch(static_cast<const std::vector<T>&>(aktuell));
      return;
    }
    aktuell.push_back(liste[i]);
    selbst(selbst, i + 1);
    aktuell.pop_back();
    selbst(selbst, i + 1);
  };
  schritt(schritt, 0);
}

template <class T>
std::vector<std::vector<T>> teilfolge(const std::vector<T>& liste) {
  std::vector<std::vector<T>> alle;
  teilfolge(liste, [&](const std::vector<T>& teil) { alle.push_back(teil); });
  return alle;
}

// Walks the sorted lists A and B together and keeps A without B; an element of B that A lacks
// is skipped, or ends the walk with false when `fehlende_ueberspringen` is off and A still goes on.
template <class T>
bool sortiert_abziehen(const std::vector<T>& a, const std::vector<T>& b, bool fehlende_ueberspringen,
                       std::vector<T>& ergebnis) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j]) {
      ++i;
      ++j;
    } else if (a[i] < b[j]) {
      ergebnis.push_back(a[i++]);
    } else if (fehlende_ueberspringen) {
      ++j;
    } else {
      return false;
    }
  }
  ergebnis.insert(ergebnis.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
  return true;
}

// A without B (both sorted); each element of B removes at most one equal element of A.
template <class T>
std::vector<T> sortiert_ohne(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> ergebnis;
  sortiert_abziehen(a, b, true, ergebnis);
  return ergebnis;
}

// A without B (both sorted); fails when an element of B is missing while A still holds a greater one.
template <class T>
std::optional<std::vector<T>> sortiert_entfernen(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> ergebnis;
  if (!sortiert_abziehen(a, b, false, ergebnis)) return std::nullopt;
  return ergebnis;
}

// The courses of the groups joined in list order, unsorted, duplicates kept.
std::vector<tKurs> kursgruppen_kurse(const std::vector<tKursGruppe>& gruppen);

}  // namespace oberstufe
