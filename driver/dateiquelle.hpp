#pragma once
// The reader's bytes from an open file descriptor, read straight into the reader's buffer.
#include "driver/bytequelle.hpp"

namespace oberstufe {

class Dateiquelle final : public Bytequelle {
 public:
  explicit Dateiquelle(int deskriptor) : deskriptor_(deskriptor) {}

  Lesestueck lesen(char* ziel, std::size_t platz) override;

 private:
  int deskriptor_;
};

}  // namespace oberstufe
