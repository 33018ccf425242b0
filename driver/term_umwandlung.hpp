#pragma once
// Turns a read term into a value of the record model; false when the term has another shape.
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "driver/term_baum.hpp"
#include "engine/model/abifach.hpp"
#include "engine/model/aufzaehlung.hpp"
#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/bilingualsemester.hpp"
#include "engine/model/fachsemester.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/sprache.hpp"

namespace oberstufe {

bool umwandeln(Baum& baum, std::uint32_t knoten, std::string& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, int& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, tAbiPunkte& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, tKurs& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, tSprache& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, tAbiFach& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, tFachSemester& wert);
bool umwandeln(const Baum& baum, std::uint32_t knoten, tBilingualSemester& wert);

// An enumeration value is an atom that spells one of the type's identifiers.
template <class E>
requires std::is_enum_v<E>
bool umwandeln(const Baum& baum, std::uint32_t knoten, E& wert) {
  const Knoten& k = baum.knoten[knoten];
  if (k.art != KnotenArt::atom) return false;
  const auto gefunden = aus_bezeichner<E>(baum.name(k));
  if (!gefunden) return false;
  wert = *gefunden;
  return true;
}

// A list walks its tails in a loop: a long list is a deep term.
template <class T>
bool umwandeln(const Baum& baum, std::uint32_t knoten, std::vector<T>& werte) {
  werte.clear();
  for (;;) {
    const Knoten& k = baum.knoten[knoten];
    if (k.art == KnotenArt::atom) return baum.name(k) == "[]";
    if (k.art != KnotenArt::listenzelle) return false;
    T wert{};
    if (!umwandeln(baum, baum.kind(k, 0), wert)) return false;
    werte.push_back(std::move(wert));
    knoten = baum.kind(k, 1);
  }
}

}  // namespace oberstufe
