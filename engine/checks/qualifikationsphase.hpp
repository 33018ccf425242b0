#pragma once
// Half-years and subject lists of the qualification phase, shared by the course choice for 12/13
// and the rules of the counted courses.
#include <array>

#include "engine/model/fach.hpp"
#include "engine/model/semester.hpp"

namespace oberstufe {

inline constexpr std::array<tSemester, 4> semester_12_13 = {tSemester::s12_1, tSemester::s12_2, tSemester::s13_1,
                                                            tSemester::s13_2};

inline constexpr std::array<tFach, 3> nw_faecher = {tFach::f_Physik, tFach::f_Chemie, tFach::f_Biologie};

inline constexpr std::array<tFach, 4> kunstfaecher_12_13 = {tFach::f_Musik, tFach::f_Ensemble_Musik,
                                                            tFach::f_Darstellendes_Spiel, tFach::f_Bildende_Kunst};

}  // namespace oberstufe
