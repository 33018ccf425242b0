#pragma once
// The rule engine's single entry: a record and its requested steps give the set of results.
#include <vector>

#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/erg.hpp"
#include "engine/model/schueler.hpp"

namespace oberstufe {

std::vector<tErg> bericht_erstellen(const tSchueler& schueler, const std::vector<tBerechnungsSchritte>& schritte);

}  // namespace oberstufe
