#pragma once
// A text in memory as the reader's input, optionally ending in a failed read.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "driver/bytequelle.hpp"

namespace oberstufe {

class Textquelle final : public Bytequelle {
 public:
  // After the text, every read fails with `fehlernummer` (0: the input ends).
  explicit Textquelle(std::string text, int fehlernummer = 0)
      : text_(std::move(text)), fehlernummer_(fehlernummer) {}

  Lesestueck lesen(char* ziel, std::size_t platz) override {
    const std::size_t anzahl = std::min(platz, text_.size() - stelle_);
    if (anzahl == 0) return {0, fehlernummer_};
    std::memcpy(ziel, text_.data() + stelle_, anzahl);
    stelle_ += anzahl;
    return {anzahl, 0};
  }

 private:
  std::string text_;
  std::size_t stelle_ = 0;
  int fehlernummer_;
};

}  // namespace oberstufe
