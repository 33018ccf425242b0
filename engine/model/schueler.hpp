/*
 * Gathers what the checks and searches read about one student as plain values. A copy shares
 * nothing with its source, so a query can cut down its own copy, as
 * schueler_ohne_freiwillige_kurse does.
 */
#pragma once
// The student record, built once per record by the driver and never changed.
#include <compare>
#include <string>
#include <vector>

#include "engine/model/abifach.hpp"
#include "engine/model/abipunkte.hpp"
#include "engine/model/bilingualsemester.hpp"
#include "engine/model/fachsemester.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/option.hpp"
#include "engine/model/schwerpunkt.hpp"
#include "engine/model/semester.hpp"
#include "engine/model/sprache.hpp"

namespace oberstufe {

struct tSchueler {
  std::string schueler_name;
  tAbiPunkte schueler_besll{};
  std::vector<tKurs> schueler_wahlen;
  std::vector<tSprache> schueler_sprachen;
  std::vector<tAbiFach> schueler_abifaecher;
  std::vector<tFachSemester> schueler_schriftlich;
  // Matched by subject and half-year together, so one entry covers every course of that pair,
  // whatever its kind.
  std::vector<tFachSemester> schueler_freiwillig;
  std::vector<tBilingualSemester> schueler_bilingual;
  std::vector<tKurs> schueler_eb_vornote;
  std::vector<tKurs> schueler_eb_fhr11_2;
  std::vector<tKurs> schueler_eb_fhr12_1;
  std::vector<tKurs> schueler_eb_fhr12_2;
  std::vector<tKurs> schueler_eb_fhr13_1;
  std::vector<tKurs> schueler_eb_fhr13_2;
  std::vector<tSemester> schueler_wiederholungen;
  int schueler_reduzierung = 0;
  tSchwerpunkt schueler_schwerpunkt = tSchwerpunkt::spUnzulaessig;
  std::vector<tOption> schueler_optionen;

  // Lists compare element by element, so two records with the same courses in a different order
  // are not equal.
  friend auto operator<=>(const tSchueler&, const tSchueler&) = default;
  friend bool operator==(const tSchueler&, const tSchueler&) = default;
};

}  // namespace oberstufe
