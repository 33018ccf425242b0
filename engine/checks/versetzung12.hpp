#pragma once
// Promotion to year 12, judged on the courses of 11/2.
#include <array>
#include <vector>

#include "engine/checks/meldungen.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

// Arts and sport subjects: all of them together compensate at most once.
inline constexpr std::array<tFach, 5> ausgleich_musisch_faecher = {
    tFach::f_Musik, tFach::f_Ensemble_Musik, tFach::f_Bildende_Kunst, tFach::f_Darstellendes_Spiel, tFach::f_Sport};

// More than 12 passed courses in 11/2: promoted whatever the deficits.
bool versetzung_13_kurse(const tSchueler& s);

// The subjects with a 0-point course in 11/2.
std::vector<tFach> faecher_null_punkte_11_2(const tSchueler& s);

// The subjects outside the arts-and-sport list with a course of at least 7 points in 11/2.
std::vector<tFach> faecher_ausgleich_11_2(const tSchueler& s);

// The arts-and-sport subjects with a course of at least 7 points in 11/2.
std::vector<tFach> faecher_ausgleich_musisch_11_2(const tSchueler& s);

// The reasons against the promotion.
Meldungen versetzung12_fehler(const tSchueler& s);

}  // namespace oberstufe
