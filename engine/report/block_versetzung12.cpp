#include "engine/checks/versetzung12.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

namespace {

constexpr PruefTitel versetzung12_titel{6, "Versetzung nach 12: Ok", "Versetzung nach 12: Nein, "};

}  // namespace

// Voluntary courses count for the promotion like all others.
Ergebnisse versetzung12_block(const tSchueler& s) {
  return {pruef_ergebnis(versetzung12_titel, versetzung12_fehler(s))};
}

}  // namespace oberstufe
