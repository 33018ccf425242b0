#pragma once
// The half-year chain s10_1 .. s13_2; every other half-year has neither successor nor predecessor.
#include <optional>

#include "engine/model/semester.hpp"

namespace oberstufe {

std::optional<tSemester> naechstes_semester(tSemester semester);
std::optional<tSemester> voriges_semester(tSemester semester);

}  // namespace oberstufe
