#pragma once
// A group of candidate courses of one subject and kind that a best-selection search may leave out together.
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe {

struct tKursGruppe {
  double kg_sort = 0.0;
  double kg_schnitt = 0.0;
  std::int64_t kg_pkt = 0;
  int kg_kzahl = 0;
  std::vector<tKurs> kg_kurse;
  tFach kg_fach{};
  tFachArt kg_fachart{};

  friend auto operator<=>(const tKursGruppe&, const tKursGruppe&) = default;
  friend bool operator==(const tKursGruppe&, const tKursGruppe&) = default;
};

}  // namespace oberstufe
