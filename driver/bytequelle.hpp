#pragma once
// Where the reader's bytes come from. A failed read is a value, the system's error number, so the
// reader can report it as an input error and treat the input as ended.
#include <cstddef>

namespace oberstufe {

struct Lesestueck {
  std::size_t anzahl = 0;  // bytes read; none without an error number is the end of the input
  int fehlernummer = 0;    // errno of a failed read
};

class Bytequelle {
 public:
  // Waits for the first byte only and takes what is ready after it, so an interactive writer gets
  // its answer before it sends the next record.
  virtual Lesestueck lesen(char* ziel, std::size_t platz) = 0;

 protected:
  ~Bytequelle() = default;
};

}  // namespace oberstufe
