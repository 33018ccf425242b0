/*
 * Turns the messages about the chosen Abitur subjects into one result numbered 7: the Ok text, or
 * the prefix followed by the messages.
 */
#include "engine/checks/abifaecher.hpp"
#include "engine/report/bloecke.hpp"
#include "engine/report/pruef_ergebnis.hpp"

namespace oberstufe {

namespace {

constexpr PruefTitel abifaecher_titel{7, "Wahl der Abiturfächer: Ok", "Wahl der Abiturfächer: unzulässig, "};

}  // namespace

Ergebnisse abifaecher_block(const tSchueler& s) { return {pruef_ergebnis(abifaecher_titel, abifaecher_fehler(s))}; }

}  // namespace oberstufe
