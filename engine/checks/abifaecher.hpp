#pragma once
// The choice of the Abitur examination subjects (with or without a special learning achievement).
#include "engine/checks/meldungen.hpp"
#include "engine/model/fach.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

// The messages of the violated rules of the examination-subject choice.
Meldungen abifaecher_fehler(const tSchueler& s);

// True when some examination subject, of any number, is the subject.
bool fach_ist_abifach(const tSchueler& s, tFach fach);

// True when some language of the student's language list is an examination subject.
bool fremdsprache_ist_abifach(const tSchueler& s);

// True when some examination subject belongs to the social-science area.
bool hat_abifach_bereich_gw(const tSchueler& s);

// True when some examination subject belongs to the mathematics and science area.
bool hat_abifach_bereich_na(const tSchueler& s);

}  // namespace oberstufe
