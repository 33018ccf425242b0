#pragma once
// The process: the subject-identifier line, then one record after the other until a record without steps.
#include <cstdio>

#include "driver/bytequelle.hpp"

namespace oberstufe {

// Returns the exit status: 0 after a normal end, 1 after a write, clock or allocation failure (reported on
// `fehler`).
int hauptschleife(Bytequelle& eingabe, std::FILE* ausgabe, std::FILE* fehler);

}  // namespace oberstufe
