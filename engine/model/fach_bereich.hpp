#pragma once
// The subject table: each subject with its area, in the table's own row order (not the tFach order).
#include <array>
#include <vector>

#include "engine/model/fach.hpp"
#include "engine/model/fachbereich.hpp"

namespace oberstufe {

struct FachBereichZeile {
  tFachBereich bereich;
  tFach fach;
};

inline constexpr std::array<FachBereichZeile, 37> fach_bereich = {{
    {tFachBereich::b_sp, tFach::f_Deutsch},
    {tFachBereich::b_sp, tFach::f_Musik},
    {tFachBereich::b_sp, tFach::f_Ensemble_Musik},
    {tFachBereich::b_sp, tFach::f_Darstellendes_Spiel},
    {tFachBereich::b_sp, tFach::f_Bildende_Kunst},
    {tFachBereich::b_sp, tFach::f_Englisch},
    {tFachBereich::b_sp, tFach::f_Franzoesisch},
    {tFachBereich::b_sp, tFach::f_Russisch},
    {tFachBereich::b_sp, tFach::f_Spanisch},
    {tFachBereich::b_sp, tFach::f_Italienisch},
    {tFachBereich::b_sp, tFach::f_Lateinisch},
    {tFachBereich::b_sp, tFach::f_Griechisch},
    {tFachBereich::b_sp, tFach::f_NeuGriechisch},
    {tFachBereich::b_sp, tFach::f_Hebraeisch},
    {tFachBereich::b_sp, tFach::f_Portugiesisch},
    {tFachBereich::b_sp, tFach::f_Japanisch},
    {tFachBereich::b_sp, tFach::f_Chinesisch},
    {tFachBereich::b_sp, tFach::f_Polnisch},
    {tFachBereich::b_sp, tFach::f_Tuerkisch},
    {tFachBereich::b_gw, tFach::f_Politikwissenschaft},
    {tFachBereich::b_gw, tFach::f_Geschichte},
    {tFachBereich::b_gw, tFach::f_Erdkunde},
    {tFachBereich::b_gw, tFach::f_Psychologie},
    {tFachBereich::b_gw, tFach::f_Philosophie},
    {tFachBereich::b_gw, tFach::f_Sozialwissenschaften},
    {tFachBereich::b_gw, tFach::f_Wirtschaftswissenschaft},
    {tFachBereich::b_gw, tFach::f_Recht},
    {tFachBereich::b_na, tFach::f_Mathematik},
    {tFachBereich::b_na, tFach::f_Physik},
    {tFachBereich::b_na, tFach::f_Biologie},
    {tFachBereich::b_na, tFach::f_Chemie},
    {tFachBereich::b_na, tFach::f_Informatik},
    {tFachBereich::b_so, tFach::f_Sport},
    {tFachBereich::b_so, tFach::f_SportTheorie},
    {tFachBereich::b_so, tFach::f_Seminarkurs},
    {tFachBereich::b_so, tFach::f_Sonstige},
    {tFachBereich::b_so, tFach::f_Dummy},
}};

constexpr std::size_t anzahl_im_bereich(tFachBereich bereich) {
  std::size_t n = 0;
  for (const auto& zeile : fach_bereich) n += zeile.bereich == bereich ? 1 : 0;
  return n;
}

// The subjects of one area in row order, as a constant for the rules that search an area.
template <tFachBereich Bereich>
inline constexpr auto faecher_des_bereichs = [] {
  std::array<tFach, anzahl_im_bereich(Bereich)> faecher{};
  std::size_t n = 0;
  for (const auto& zeile : fach_bereich) {
    if (zeile.bereich == Bereich) faecher[n++] = zeile.fach;
  }
  return faecher;
}();

// The subjects of one area, in row order.
std::vector<tFach> faecher_im_bereich(tFachBereich bereich);

// The area of the row that names the subject.
tFachBereich bereich_von(tFach fach);

}  // namespace oberstufe
