#pragma once
// One result of the report builder; results sort by kind first, then by text bytes.
#include <compare>
#include <string>

namespace oberstufe {

struct tErg {
  int erg_num = 0;
  std::string erg_str;  // compared byte by byte as unsigned bytes (char_traits<char>)

  friend auto operator<=>(const tErg&, const tErg&) = default;
  friend bool operator==(const tErg&, const tErg&) = default;
};

}  // namespace oberstufe
