#pragma once
// UTF-8 characters from a byte stream, with two characters of lookahead and the line count.
#include <cstdint>
#include <streambuf>
#include <string>

namespace oberstufe {

class Zeichenquelle {
 public:
  // Pseudo characters beside the code points 0 to 10FFFF.
  static constexpr int ende = -1;    // no more input, now and for every later read
  static constexpr int fehler = -2;  // a byte sequence that is not UTF-8 (its bytes are consumed with it)

  explicit Zeichenquelle(std::streambuf& eingabe) : eingabe_(eingabe) {}

  // The next character without taking it.
  int sehen() {
    if (anzahl_ == 0) vorrat_[anzahl_++] = dekodieren();
    return vorrat_[0];
  }

  // The character after the next one without taking either.
  int sehen2() {
    sehen();
    if (anzahl_ == 1) vorrat_[anzahl_++] = dekodieren();
    return vorrat_[1];
  }

  int nehmen() {
    const int zeichen = sehen();
    if (zeichen == ende) return zeichen;
    vorrat_[0] = vorrat_[1];
    --anzahl_;
    if (zeichen == '\n') zeile_ = static_cast<int>(static_cast<std::uint32_t>(zeile_) + 1u);
    return zeichen;
  }

  int zeile() const { return zeile_; }
  void zeile_setzen(int zeile) { zeile_ = zeile; }

 private:
  int dekodieren() {
    if (am_ende_) return ende;
    const int byte = eingabe_.sbumpc();
    if (byte < 0x80 && byte >= 0) return byte;
    if (byte == std::char_traits<char>::eof()) {
      am_ende_ = true;
      return ende;
    }
    return mehrbyte(byte);
  }
  int mehrbyte(int erstes_byte);

  std::streambuf& eingabe_;
  int vorrat_[2] = {0, 0};
  int anzahl_ = 0;
  int zeile_ = 1;
  bool am_ende_ = false;
};

}  // namespace oberstufe
