#pragma once
// One read term as a flat store of nodes: depth costs no stack, and freeing it is a few vectors.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oberstufe {

enum class KnotenArt : std::uint8_t {
  atom,  // also the empty list
  ganzzahl,
  gleitzahl,
  zeichenkette,
  variable,
  sondername,
  verbund,     // name and arguments
  listenzelle  // head and tail
};

struct Knoten {
  std::size_t text = 0;  // atom, functor, string or variable name: a slice of the text store
  std::size_t laenge = 0;
  std::uint32_t kinder = 0;  // first argument in the argument store
  std::uint32_t anzahl = 0;  // number of arguments
  int zahl = 0;
  KnotenArt art = KnotenArt::atom;
};

struct Baum {
  std::string text;
  std::vector<Knoten> knoten;
  std::vector<std::uint32_t> kinder;
  std::uint32_t wurzel = 0;

  std::string_view name(const Knoten& k) const { return std::string_view(text).substr(k.text, k.laenge); }
  std::uint32_t kind(const Knoten& k, std::uint32_t i) const { return kinder[k.kinder + i]; }

  // No variable anywhere: every stored node belongs to the finished term.
  bool grund() const {
    for (const Knoten& k : knoten) {
      if (k.art == KnotenArt::variable) return false;
    }
    return true;
  }

  void leeren() {
    text.clear();
    knoten.clear();
    kinder.clear();
    wurzel = 0;
  }
};

}  // namespace oberstufe
