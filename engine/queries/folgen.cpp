/*
 * Flattens the groups' course lists into one; an empty group adds nothing.
 */
#include "engine/queries/folgen.hpp"

namespace oberstufe {

std::vector<tKurs> kursgruppen_kurse(const std::vector<tKursGruppe>& gruppen) {
  std::vector<tKurs> kurse;
  for (const auto& g : gruppen) kurse.insert(kurse.end(), g.kg_kurse.begin(), g.kg_kurse.end());
  return kurse;
}

}  // namespace oberstufe
