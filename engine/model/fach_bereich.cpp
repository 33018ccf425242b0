/*
 * Both lookups scan the constant table from its first row, so matches come out in row order.
 */
#include "engine/model/fach_bereich.hpp"

namespace oberstufe {

std::vector<tFach> faecher_im_bereich(tFachBereich bereich) {
  std::vector<tFach> faecher;
  for (const auto& zeile : fach_bereich) {
    if (zeile.bereich == bereich) faecher.push_back(zeile.fach);
  }
  // Empty for b_wb, which no row carries.
  return faecher;
}

tFachBereich bereich_von(tFach fach) {
  for (const auto& zeile : fach_bereich) {
    if (zeile.fach == fach) return zeile.bereich;
  }
  return tFachBereich::b_wb;  // unreachable: every subject has a row
}

}  // namespace oberstufe
