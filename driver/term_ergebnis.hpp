#pragma once
// The three outcomes of reading one term.
#include <cstdint>
#include <string>
#include <variant>

namespace oberstufe {

struct Lesefehler {
  std::string meldung;
  std::int64_t zeile;

  friend bool operator==(const Lesefehler&, const Lesefehler&) = default;
};

struct Eingabeende {
  friend bool operator==(const Eingabeende&, const Eingabeende&) = default;
};

template <class T>
using LeseErgebnis = std::variant<T, Lesefehler, Eingabeende>;

}  // namespace oberstufe
