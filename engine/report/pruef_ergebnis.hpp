#pragma once
// The one way a check's messages become its result text.
#include <string>
#include <string_view>

#include "engine/checks/meldungen.hpp"
#include "engine/model/erg.hpp"

namespace oberstufe {

// The check's title texts: the Ok text and the prefix before the messages.
struct PruefTitel {
  int erg_num;
  std::string_view ok_text;
  std::string_view praefix;
};

// Prefix followed by the message set (sorted by bytes, each once), each message followed by "|".
std::string meldungs_text(std::string_view praefix, Meldungen meldungen);

// The Ok text when no rule is violated, else the prefix with the message set.
tErg pruef_ergebnis(const PruefTitel& titel, Meldungen meldungen);

}  // namespace oberstufe
