/*
 * Copies the terms of a record into a student record. The exam entries are the one list that is
 * split: the first entry numbered 0 supplies the special achievement and positive numbers become
 * the exam subjects, so an entry with a negative number reaches neither.
 */
#include "driver/schueler_aufbau.hpp"

#include "engine/model/menge.hpp"

namespace oberstufe {

bool abifach_nr_ist_null(const tAbiFach& a) { return a.abifach_nr == 0; }

bool abifach_nr_ist_positiv(const tAbiFach& a) { return a.abifach_nr > 0; }

namespace {

// The special learning achievement: the first entry numbered 0; further ones are dropped.
tAbiPunkte besll_aus(const std::vector<tAbiFach>& eingabe) {
  for (const auto& a : eingabe) {
    if (abifach_nr_ist_null(a)) return a.abifach_note;
  }
  // Without an entry numbered 0 the achievement is three zeros, not an error.
  return tAbiPunkte{0, 0, 0};
}

std::vector<tAbiFach> abifaecher_aus(const std::vector<tAbiFach>& eingabe) {
  std::vector<tAbiFach> faecher;
  for (const auto& a : eingabe) {
    if (abifach_nr_ist_positiv(a)) faecher.push_back(a);
  }
  return faecher;
}

}  // namespace

tSchueler schueler_aufbauen(const Datensatz& d) {
  tSchueler s;
  s.schueler_name = d.name;
  s.schueler_besll = besll_aus(d.abifaecher_eingabe);
  s.schueler_wahlen = d.wahlen;
  s.schueler_sprachen = d.sprachen;
  s.schueler_abifaecher = abifaecher_aus(d.abifaecher_eingabe);
  s.schueler_schriftlich = d.schriftlich;
  s.schueler_freiwillig = d.freiwillig;
  s.schueler_bilingual = d.bilingual;
  s.schueler_eb_vornote = d.eb_vornote;
  s.schueler_eb_fhr11_2 = d.eb_fhr11_2;
  s.schueler_eb_fhr12_1 = d.eb_fhr12_1;
  s.schueler_eb_fhr12_2 = d.eb_fhr12_2;
  s.schueler_eb_fhr13_1 = d.eb_fhr13_1;
  s.schueler_eb_fhr13_2 = d.eb_fhr13_2;
  s.schueler_wiederholungen = d.wiederholungen;
  // The record has no term for these two fields, so they start from fixed values.
  s.schueler_reduzierung = 0;
  s.schueler_schwerpunkt = tSchwerpunkt::spUnzulaessig;
  // The steps themselves are not copied; bKlausurLimit is the one step looked for here, and it
  // becomes an option.
  if (ist_element(tBerechnungsSchritte::bKlausurLimit, d.schritte)) s.schueler_optionen = {tOption::opKlausurLimit};
  return s;
}

}  // namespace oberstufe
