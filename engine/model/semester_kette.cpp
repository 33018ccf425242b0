/*
 * Finds the neighbours of a half-year by linear search in a fixed list.
 */
#include "engine/model/semester_kette.hpp"

#include <array>

namespace oberstufe {

namespace {
// Differs from the enum order, where s10 and s11 stand between the half-years.
constexpr std::array<tSemester, 8> kette = {
    tSemester::s10_1, tSemester::s10_2, tSemester::s11_1, tSemester::s11_2,
    tSemester::s12_1, tSemester::s12_2, tSemester::s13_1, tSemester::s13_2,
};
}  // namespace

std::optional<tSemester> naechstes_semester(tSemester semester) {
  // Stops one short, so s13_2 yields nullopt.
  for (std::size_t i = 0; i + 1 < kette.size(); ++i) {
    if (kette[i] == semester) return kette[i + 1];
  }
  return std::nullopt;
}

std::optional<tSemester> voriges_semester(tSemester semester) {
  for (std::size_t i = 1; i < kette.size(); ++i) {
    if (kette[i] == semester) return kette[i - 1];
  }
  return std::nullopt;
}

}  // namespace oberstufe
