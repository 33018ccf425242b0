#pragma once
// Reads the record stream one term at a time, in the type the caller expects at that place.
#include <string>
#include <variant>

#include "driver/term_baum.hpp"
#include "driver/term_ergebnis.hpp"
#include "driver/term_parser.hpp"

namespace oberstufe {

class TermLeser {
 public:
  explicit TermLeser(Bytequelle& eingabe) : parser_(eingabe) {}

  // The next term as a T; each call goes on where the previous one stopped.
  template <class T>
  LeseErgebnis<T> term_lesen();

 private:
  TermParser parser_;
  Baum baum_;
};

// The echo of a read error in term form: error("message with escapes", LINE), without a line end.
std::string lesefehler_text(const Lesefehler& fehler);

}  // namespace oberstufe
