#pragma once
// Upper limits of the courses counted for the overall qualification.
#include <vector>

#include "engine/checks/fach_hoechstzahlen.hpp"
#include "engine/checks/meldungen.hpp"
#include "engine/model/schueler.hpp"
#include "engine/queries/kurs_zaehlung.hpp"

namespace oberstufe {

// The upper limits with the student's Abitur subjects read once; the limits themselves are
// asked of a KursZaehlung, so a search can keep one count up to date and ask it again and again.
class VornoteMaxima {
 public:
  explicit VornoteMaxima(const tSchueler& s);

  // The messages of the exceeded limits, in rule order (each at most once).
  Meldungen fehler(const KursZaehlung& k) const;

  // True when some limit is exceeded; stops at the first and builds no message.
  bool unzulaessig(const KursZaehlung& k) const;

  // The course counts of sets of subjects that the limits allow at most (for the selection search).
  FachHoechstzahlen hoechstzahlen() const;

 private:
  friend struct VornoteMaximaTafel;
  bool sport_ist_abifach_ = false;         // some Abitur subject is f_Sport
  bool sport_ist_abifach_bis_4_ = false;   // f_Sport is Abitur subject 1 to 4
};

// The messages of the exceeded upper limits.
Meldungen vornote_maxima_fehler(const tSchueler& s, const std::vector<tKurs>& kurse);

// True when some upper limit is exceeded; stops at the first.
bool vornote_maxima_unzulaessig(const tSchueler& s, const std::vector<tKurs>& kurse);

// The courses of the kind with 0 to 4 points, in list order.
std::vector<tKurs> defizite_fachart(const std::vector<tKurs>& kurse, tFachArt art);

// True when some Abitur subject, whatever its number, is f_Sport.
bool sport_ist_abifach(const tSchueler& s);

}  // namespace oberstufe
