#pragma once
// Course choice for year 11: which subjects must be taken in both half-years of year 11.
#include <array>
#include <string_view>
#include <vector>

#include "engine/checks/meldungen.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

inline constexpr std::array<tSemester, 2> semester_11 = {tSemester::s11_1, tSemester::s11_2};

inline constexpr std::array<tFach, 4> kunstfaecher_11 = {tFach::f_Bildende_Kunst, tFach::f_Musik,
                                                         tFach::f_Ensemble_Musik, tFach::f_Darstellendes_Spiel};

// A subject with an acceptable course in 11/1 and in 11/2.
bool belegt_11(const tSchueler& s, tFach fach);

// Two different languages of the student taken in year 11.
bool zwei_fremdsprachen_11(const tSchueler& s);

// Some arts subject taken in year 11.
bool kunst_oder_musik_11(const tSchueler& s);

// The subjects taken in year 11, in the row order of the subject table.
std::vector<tFach> faecher_durchgehend_11(const tSchueler& s);

// The messages of the violated course-choice rules for year 11.
Meldungen kurswahl11_fehler(const tSchueler& s);

}  // namespace oberstufe
