#pragma once
// Generated students for the selection searches, deterministic from a seed (shared by tests and bench).
//
// realistisch: a plausible Berlin course record, 30 to 48 candidates for the overall qualification.
// schwer: the same with several courses of one subject and kind per half-year, up to 60 candidates.
// doppelt: a smaller record (30 to 40 candidates) with two courses per half-year in one or two subjects.
// Points follow one of several patterns (spread, all equal, two values, weak with deficits), and some
// records carry twins (courses that differ only in position or hours) and exact duplicates.
// `mit_vielen` adds many candidates of one subject and kind to a student, in the shapes that make
// the number of course groups grow fastest.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/model/schueler.hpp"

namespace oberstufe::generator {

class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : zustand_(saat) {}

  std::uint64_t naechste() {
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A whole number from lo to hi, both included.
  int zahl(int lo, int hi) { return lo + static_cast<int>(naechste() % static_cast<std::uint64_t>(hi - lo + 1)); }

  bool chance(int prozent) { return zahl(1, 100) <= prozent; }

  template <class T, std::size_t N>
  T wahl(const std::array<T, N>& werte) {
    return werte[static_cast<std::size_t>(zahl(0, static_cast<int>(N) - 1))];
  }

 private:
  std::uint64_t zustand_;
};

enum class Profil { realistisch, schwer, doppelt };

namespace detail {

using enum tFach;
using enum tFachArt;
using enum tSemester;

inline constexpr std::array<tSemester, 4> q_phase = {s12_1, s12_2, s13_1, s13_2};

enum class Muster { gestreut, gleich, zwei_werte, schwach };

struct Bau {
  Zufall z;
  Profil profil;
  Muster muster;
  int wert_a;
  int wert_b;
  int position = 1;
  tSchueler s;

  int punkte() {
    switch (muster) {
      case Muster::gleich:
        return z.chance(5) ? z.zahl(1, 15) : wert_a;
      case Muster::zwei_werte:
        return z.chance(50) ? wert_a : wert_b;
      case Muster::schwach:
        return z.chance(12) ? z.zahl(1, 4) : z.zahl(5, 9);
      case Muster::gestreut:
        break;
    }
    if (z.chance(1)) return 0;
    if (z.chance(6)) return z.zahl(1, 4);
    return z.zahl(5, 15);
  }

  void kurs(tFachArt art, tFach fach, tSemester h) {
    const int stunden = art == sGK ? 3 : 5;
    s.schueler_wahlen.push_back(tKurs{art, stunden, fach, h, punkte(), position++});
  }

  // One course in each of the first `anzahl` half-years of 12/1 to 13/2 (from the end when `hinten`).
  void belegen(tFachArt art, tFach fach, int anzahl, bool hinten = false) {
    for (int j = 0; j < anzahl; ++j) kurs(art, fach, q_phase[static_cast<std::size_t>(hinten ? 3 - j : j)]);
  }

  void vorher(tFachArt art, tFach fach) {
    kurs(art, fach, s11_1);
    kurs(art, fach, s11_2);
  }
};

}  // namespace detail

inline tSchueler schueler(std::uint64_t saat, Profil profil) {
  using namespace detail;
  Bau b{Zufall(saat * 7919 + static_cast<std::uint64_t>(profil)), profil, Muster::gestreut, 0, 0, 1, {}};
  const int m = b.z.zahl(1, 100);
  b.muster = m <= 55 ? Muster::gestreut : m <= 70 ? Muster::gleich : m <= 88 ? Muster::zwei_werte : Muster::schwach;
  b.wert_a = b.z.zahl(5, 14);
  b.wert_b = b.z.chance(70) ? b.wert_a + 1 : b.z.zahl(3, 15);
  tSchueler& s = b.s;
  s.schueler_name = "G" + std::to_string(saat);

  // Abitur subjects: two advanced courses, three more.
  constexpr std::array lk_pool = {f_Deutsch,  f_Englisch,   f_Mathematik,          f_Biologie,      f_Geschichte,
                                  f_Physik,   f_Chemie,     f_Politikwissenschaft, f_Franzoesisch, f_Bildende_Kunst,
                                  f_Erdkunde, f_Informatik};
  tFach lk1 = b.z.wahl(lk_pool);
  tFach lk2 = b.z.wahl(lk_pool);
  while (lk2 == lk1) lk2 = b.z.wahl(lk_pool);
  constexpr std::array abi_pool = {f_Deutsch, f_Englisch, f_Mathematik, f_Biologie, f_Geschichte, f_Physik,
                                   f_Erdkunde, f_Philosophie, f_Musik, f_Chemie, f_Sport, f_Politikwissenschaft};
  constexpr std::array abi_kern = {f_Deutsch, f_Englisch, f_Mathematik, f_Biologie, f_Geschichte,
                                   f_Politikwissenschaft};
  std::vector<tFach> abi = {lk1, lk2};
  while (abi.size() < 5) {
    const tFach f = abi.size() < 4 && b.z.chance(75) ? b.z.wahl(abi_kern) : b.z.wahl(abi_pool);
    if (std::find(abi.begin(), abi.end(), f) == abi.end()) abi.push_back(f);
  }
  for (int nr = 1; nr <= 5; ++nr) {
    s.schueler_abifaecher.push_back(tAbiFach{nr, abi[static_cast<std::size_t>(nr - 1)], {b.z.zahl(3, 15), -1, -1}});
  }

  s.schueler_sprachen.push_back(tSprache{f_Englisch, 5, 1, 1});
  const bool zweite_sprache = b.z.chance(60);
  const tFach sprache2 = b.z.chance(70) ? f_Franzoesisch : f_Lateinisch;
  if (zweite_sprache) s.schueler_sprachen.push_back(tSprache{sprache2, 7, 1, 1});
  if (b.z.chance(15)) s.schueler_sprachen.push_back(tSprache{f_Spanisch, 11, 0, 1});

  const auto art_von = [&](tFach f) {
    if (f == lk1 || f == lk2) return b.z.chance(12) ? sLKe : sLK;
    return sGK;
  };
  std::vector<tFach> belegt;
  const auto fach = [&](tFach f, int anzahl) {
    const bool mit_11 = f != f_Sport && f != f_SportTheorie && f != f_Seminarkurs;
    if (std::find(belegt.begin(), belegt.end(), f) != belegt.end()) return;
    belegt.push_back(f);
    const tFachArt art = art_von(f);
    if (mit_11) b.vorher(art == sGK ? sGK : sLK, f);
    // Two courses of Politikwissenschaft or Sport-Theorie are those of 13/1 and 13/2.
    b.belegen(art, f, anzahl, anzahl < 4 && (f == f_Politikwissenschaft || f == f_SportTheorie || b.z.chance(50)));
  };

  fach(lk1, 4);
  fach(lk2, 4);
  for (std::size_t j = 2; j < 5; ++j) fach(abi[j], abi[j] == f_Sport ? 3 : 4);
  if (std::find(abi.begin(), abi.end(), f_Sport) != abi.end()) fach(f_SportTheorie, 2);
  fach(f_Deutsch, 4);
  fach(f_Mathematik, 4);
  fach(f_Englisch, 4);
  fach(b.z.wahl(std::array{f_Biologie, f_Chemie, f_Physik}), 4);
  // Optional subjects up to the intended number of candidates.
  const int ziel = profil == Profil::realistisch ? b.z.zahl(30, 48)
                   : profil == Profil::schwer    ? b.z.zahl(40, 50)
                                                 : b.z.zahl(26, 32);
  const auto q_kurse = [&] {
    int n = 0;
    for (const auto& k : s.schueler_wahlen) n += k.kurs_semester >= s12_1 && k.kurs_semester <= s13_2 ? 1 : 0;
    return n;
  };
  const auto optional = [&](tFach f, int anzahl) {
    if (q_kurse() + anzahl <= ziel + 2) fach(f, anzahl);
  };
  optional(b.z.wahl(std::array{f_Physik, f_Chemie}), 2);
  optional(f_Geschichte, 2);
  optional(f_Politikwissenschaft, b.z.chance(60) ? 4 : 2);
  optional(b.z.wahl(std::array{f_Musik, f_Bildende_Kunst, f_Darstellendes_Spiel}), 2);
  if (zweite_sprache) optional(sprache2, b.z.zahl(2, 4));
  optional(f_Sport, b.z.zahl(3, 4));
  constexpr std::array extra_pool = {f_Erdkunde, f_Philosophie, f_Informatik, f_Psychologie,
                                     f_Seminarkurs, f_Chemie, f_Physik, f_Biologie, f_Recht,
                                     f_Wirtschaftswissenschaft, f_Sozialwissenschaften, f_Musik};
  for (int versuch = 0; versuch < 30 && q_kurse() < ziel; ++versuch) {
    optional(b.z.wahl(extra_pool), b.z.zahl(1, 4));
  }

  // Heavy records: several courses of one subject and kind in the same half-year.
  if (profil != Profil::realistisch) {
    const int doppelt = profil == Profil::schwer ? b.z.zahl(2, 4) : b.z.zahl(1, 2);
    std::vector<tKurs> q;
    for (const auto& k : s.schueler_wahlen) {
      if (k.kurs_semester >= s12_1 && k.kurs_semester <= s13_2) q.push_back(k);
    }
    for (int j = 0; j < doppelt && q_kurse() < 58; ++j) {
      const tFach f = q[static_cast<std::size_t>(b.z.zahl(0, static_cast<int>(q.size()) - 1))].kurs_fach;
      for (const auto& k : q) {
        if (k.kurs_fach == f && q_kurse() < 58) {
          s.schueler_wahlen.push_back(tKurs{k.kurs_fachart, k.kurs_stunden, f, k.kurs_semester, b.punkte(),
                                            b.position++});
        }
      }
    }
  }

  // Twins and duplicates.
  if (b.z.chance(25)) {
    const int n = static_cast<int>(s.schueler_wahlen.size());
    for (int j = b.z.zahl(1, 3); j > 0; --j) {
      tKurs k = s.schueler_wahlen[static_cast<std::size_t>(b.z.zahl(0, n - 1))];
      if (b.z.chance(50)) {
        k.kurs_position = b.position++;
      } else {
        k.kurs_stunden += 1;
      }
      s.schueler_wahlen.push_back(k);
    }
  }
  if (b.z.chance(15)) {
    const int n = static_cast<int>(s.schueler_wahlen.size());
    s.schueler_wahlen.push_back(s.schueler_wahlen[static_cast<std::size_t>(b.z.zahl(0, n - 1))]);
  }

  // The input order of the courses is not the set order.
  for (std::size_t j = s.schueler_wahlen.size(); j > 1; --j) {
    const auto k = static_cast<std::size_t>(b.z.zahl(0, static_cast<int>(j) - 1));
    std::swap(s.schueler_wahlen[j - 1], s.schueler_wahlen[k]);
  }
  return s;
}

// A record made for the FHR search of 12/2: several courses of one subject and kind in 12/1 and 12/2,
// advanced courses also of kinds without a limit (sLKe, sAG), many deficits and few point values, so
// that groups of different subjects tie and the deficit limits decide.
inline tSchueler fhr_schueler(std::uint64_t saat) {
  using enum tFach;
  using enum tFachArt;
  using enum tSemester;
  Zufall z(saat * 104729 + 17);
  tSchueler s;
  s.schueler_name = "F" + std::to_string(saat);
  s.schueler_sprachen = {tSprache{f_Englisch, 5, 1, 1}};
  s.schueler_abifaecher = {tAbiFach{1, f_Mathematik, {}}, tAbiFach{2, f_Biologie, {}}};
  const int tief = z.zahl(2, 5);      // points 1 .. tief are frequent
  const int haeufig = z.zahl(30, 70);  // per cent of such courses
  int position = 1;
  const auto kurs = [&](tFachArt art, tFach fach, tSemester h) {
    const int p = z.chance(haeufig) ? z.zahl(1, tief) : z.zahl(5, 15);
    s.schueler_wahlen.push_back(tKurs{art, art == sGK ? 3 : 5, fach, h, p, position++});
  };
  const auto fach = [&](tFachArt art, tFach f, int lo, int hi) {
    for (const tSemester h : {s12_1, s12_2}) {
      for (int j = z.zahl(lo, hi); j > 0; --j) kurs(art, f, h);
    }
  };
  for (const tSemester h : {s11_1, s11_2}) s.schueler_wahlen.push_back(tKurs{sGK, 3, f_Englisch, h, 9, position++});
  fach(sGK, f_Deutsch, 1, 2);
  fach(sGK, f_Englisch, 1, 2);
  fach(sLK, f_Mathematik, 1, 2);
  fach(sLK, f_Biologie, 1, 2);
  fach(z.chance(50) ? sLKe : sAG, f_Physik, 0, 2);
  fach(sGK, f_Geschichte, 1, 2);
  fach(sGK, f_Recht, 0, 3);
  fach(sGK, f_Erdkunde, 0, 2);
  fach(sGK, f_Chemie, 0, 2);
  fach(sGK, f_Musik, 0, 2);
  if (z.chance(50)) fach(sLKe, f_Informatik, 1, 2);
  return s;
}

// Many candidates of one subject and kind added to a student: k sGK courses of f_Recht (which no
// minimum rule needs), with spread points, spread over 12/1 to 13/2; all of them with equal points;
// split over f_Recht and f_Wirtschaftswissenschaft; or only in 13/1 and 13/2. The last shape adds
// them to the fifth Abitur subject instead, whose 13/2 course a minimum rule asks for.
enum class Form { gestreut, gleich, zwei_faecher, spaet, fuenftes_fach };

inline void mit_vielen(tSchueler& s, Form form, int k, std::uint64_t saat, int von = 1, int bis = 15) {
  using enum tFach;
  using enum tSemester;
  constexpr std::array<tSemester, 4> q = {s12_1, s12_2, s13_1, s13_2};
  Zufall z(saat);
  const int gleich = z.zahl(von, bis);
  int position = 1000;
  for (int j = 0; j < k; ++j) {
    tFach fach = form == Form::zwei_faecher && j % 2 == 1 ? f_Wirtschaftswissenschaft : f_Recht;
    if (form == Form::fuenftes_fach) {
      for (const auto& a : s.schueler_abifaecher) {
        if (a.abifach_nr == 5) fach = a.abifach_fach;
      }
    }
    const tSemester h = form == Form::spaet ? q[static_cast<std::size_t>(2 + j % 2)] : q[static_cast<std::size_t>(j % 4)];
    const int punkte = form == Form::gleich ? gleich : z.zahl(von, bis);
    s.schueler_wahlen.push_back(tKurs{tFachArt::sGK, 3, fach, h, punkte, position++});
  }
}

// q courses of any kind, subject and points from 1 to 15 added to a student in 12/2 to 13/2: many
// candidates of the kinds without a limit, which a selection keeps beyond its fifteen courses.
inline void mit_zufaelligen(tSchueler& s, int q, std::uint64_t saat) {
  constexpr std::array<tSemester, 3> halbjahre = {tSemester::s12_2, tSemester::s13_1, tSemester::s13_2};
  Zufall z(saat * 7919 + static_cast<std::uint64_t>(q));
  for (int j = 0; j < q; ++j) {
    s.schueler_wahlen.push_back(tKurs{static_cast<tFachArt>(z.zahl(0, 7)), 2, static_cast<tFach>(z.zahl(0, 35)),
                                      halbjahre[static_cast<std::size_t>(z.zahl(0, 2))], z.zahl(1, 15), 900 + j});
  }
}

// A student near the limits of the rules: a realistic record whose courses of 12/1 to 13/2 mostly
// have two point values near the deficit line, plus 20 to 40 further courses of 12/1 to 13/2, some
// of them surplus sLK courses, of kinds without a limit (at times a single one in an FHR window) or
// Sport and Sport-Theorie beyond their limits. Selections are then hard to reach, or none is
// admissible because the points minimums cannot be met or the upper limits bind.
inline tSchueler grenzschueler(std::uint64_t saat) {
  using enum tFach;
  using enum tFachArt;
  using enum tSemester;
  tSchueler s = schueler(saat, Profil::realistisch);
  s.schueler_name = "K" + std::to_string(saat);
  Zufall z(saat * 6364136223846793005ULL + 1442695040888963407ULL);
  constexpr std::array<std::array<int, 2>, 6> werte = {{{4, 5}, {3, 5}, {2, 7}, {5, 6}, {3, 4}, {4, 6}}};
  const auto paar = z.wahl(werte);
  const int streuung = z.zahl(0, 15);  // per cent of points anywhere from 1 to 15
  const auto punkte = [&] { return z.chance(streuung) ? z.zahl(1, 15) : paar[z.chance(50) ? 0 : 1]; };
  std::vector<tFach> faecher;
  for (auto& k : s.schueler_wahlen) {
    if (k.kurs_semester < s12_1 || k.kurs_semester > s13_2) continue;
    if (std::find(faecher.begin(), faecher.end(), k.kurs_fach) == faecher.end()) faecher.push_back(k.kurs_fach);
    if (z.chance(75)) k.kurs_punkte = punkte();
  }
  constexpr std::array<tSemester, 4> q = {s12_1, s12_2, s13_1, s13_2};
  // All further courses in one FHR window (two neighbouring half-years), or spread over 12/1 to 13/2.
  const int fenster = z.chance(50) ? z.zahl(0, 2) : -1;
  const auto halbjahr = [&] { return fenster < 0 ? z.wahl(q) : q[static_cast<std::size_t>(fenster + z.zahl(0, 1))]; };
  constexpr std::array andere = {sLKe, sLKa, sAG, sKK, sPF, sNF};
  const bool nur_einer = z.chance(35);  // at most one course of a kind without a limit
  const int anteil_andere = z.chance(50) ? z.zahl(5, 20) : 0;
  const int anteil_lk = z.zahl(5, 30);
  int position = 100;
  bool einer_da = false;
  for (int j = z.zahl(20, 40); j > 0; --j) {
    const tFach f = z.chance(65) ? faecher[static_cast<std::size_t>(z.zahl(0, static_cast<int>(faecher.size()) - 1))]
                                 : static_cast<tFach>(z.zahl(0, 34));
    tFachArt art = z.chance(anteil_lk) ? sLK : sGK;
    if ((nur_einer && !einer_da) || (!nur_einer && z.chance(anteil_andere))) {
      art = z.wahl(andere);
      einer_da = true;
    }
    s.schueler_wahlen.push_back(tKurs{art, art == sGK ? 3 : 5, f, halbjahr(), punkte(), position++});
  }
  // Sport and Sport-Theorie beyond the limits of the counted courses.
  if (z.chance(30)) {
    for (int j = z.zahl(2, 6); j > 0; --j) {
      s.schueler_wahlen.push_back(
          tKurs{sGK, 2, z.chance(60) ? f_Sport : f_SportTheorie, halbjahr(), punkte(), position++});
    }
  }
  for (std::size_t j = s.schueler_wahlen.size(); j > 1; --j) {
    std::swap(s.schueler_wahlen[j - 1], s.schueler_wahlen[static_cast<std::size_t>(z.zahl(0, static_cast<int>(j) - 1))]);
  }
  return s;
}

}  // namespace oberstufe::generator
