/*
 * Picks the courses counted for the Vornote by handing the student's candidate courses, the rules
 * built from the same student and the numbers in `vornote_mass` to the shared search
 * `beste_auswahl`, whose result it returns unchanged.
 */
#include "engine/selection/vornote_auswahl.hpp"

#include "engine/checks/einbringung_vornote.hpp"

namespace oberstufe {

namespace {

// Offers VornoteRegeln under the member names the search asks for; just `unzulaessig` and
// `zaehlt_halbjahr` are renamed.
struct VornoteAuswahlRegeln {
  VornoteRegeln regeln;
  bool mindest_unzulaessig(const KursZaehlung& k) const { return regeln.unzulaessig(k); }
  bool maxima_unzulaessig(const KursZaehlung& k) const { return regeln.maxima_unzulaessig(k); }
  bool halbjahr_zaehlt(tFach f, tSemester h) const { return regeln.zaehlt_halbjahr(f, h); }
  FachMindestzahlen mindestzahlen() const { return regeln.mindestzahlen(); }
  FachHoechstzahlen hoechstzahlen() const { return regeln.hoechstzahlen(); }
};

}  // namespace

std::vector<tKurs> vornote_auswahl(const tSchueler& s, Schranken schranken, Verfahren verfahren, auswahl_detail::Uhr* uhr,
                                   bool* schlicht_aufgegeben) {
  const VornoteAuswahlRegeln regeln{VornoteRegeln(s)};
  return beste_auswahl(qualikurse(s, s.schueler_wahlen), regeln, vornote_mass, schranken, verfahren, uhr,
                       schlicht_aufgegeben);
}

}  // namespace oberstufe
