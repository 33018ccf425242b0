#pragma once
// Builds the student record from the terms of one record.
#include <string>
#include <vector>

#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

// The terms of one record as read, in stream order (term 4 still holds the entries numbered 0).
struct Datensatz {
  std::string name;
  std::vector<tKurs> wahlen;
  std::vector<tSprache> sprachen;
  std::vector<tAbiFach> abifaecher_eingabe;
  std::vector<tFachSemester> schriftlich;
  std::vector<tFachSemester> freiwillig;
  std::vector<tBilingualSemester> bilingual;
  std::vector<tKurs> eb_vornote;
  std::vector<tKurs> eb_fhr11_2;
  std::vector<tKurs> eb_fhr12_1;
  std::vector<tKurs> eb_fhr12_2;
  std::vector<tKurs> eb_fhr13_1;
  std::vector<tKurs> eb_fhr13_2;
  std::vector<tSemester> wiederholungen;
  std::vector<tBerechnungsSchritte> schritte;
};

bool abifach_nr_ist_null(const tAbiFach& a);
bool abifach_nr_ist_positiv(const tAbiFach& a);

tSchueler schueler_aufbauen(const Datensatz& d);

}  // namespace oberstufe
