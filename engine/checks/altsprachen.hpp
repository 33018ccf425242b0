#pragma once
// Latinum and Graecum: the ways in which a student earns either certificate.
#include "engine/model/schueler.hpp"

namespace oberstufe {

// Latin begun by year 6 and passed in some half-year from 10/2 on.
bool hat_latinum_ab_6(const tSchueler& s);
// Latin begun by year 7, taken through 11 and through 12, passed in 12/2 or later.
bool hat_latinum_ab_7(const tSchueler& s);
// Latin begun by year 9, taken from 11/1 to 13/2 and passed in 13/2.
bool hat_latinum_ab_9(const tSchueler& s);
// Latin begun by year 11, examined as subject 1 to 4 with at least 20 points, passed in 13/2.
bool hat_latinum_spaet(const tSchueler& s);
// Latin as Abitur subject 1 to 3 with a written part of at least 5.
bool hat_latinum_abifach(const tSchueler& s);
bool hat_latinum(const tSchueler& s);

// Greek taken from 11/1 to 13/2 and passed in 13/2.
bool graecum_abschlusskurs(const tSchueler& s);
// Greek taken from 11/1 to 13/2 and passed as an sLK course in 12/2 or later.
bool graecum_lk(const tSchueler& s);
// Greek as Abitur subject 1 to 3 with a written part of at least 5.
bool hat_graecum_abifach(const tSchueler& s);
bool hat_graecum(const tSchueler& s);

}  // namespace oberstufe
