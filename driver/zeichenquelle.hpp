#pragma once
// UTF-8 characters from a byte source, with two characters of lookahead and the line count.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/bytequelle.hpp"

namespace oberstufe {

class Zeichenquelle {
 public:
  // Pseudo characters beside the code points 0 to 10FFFF.
  static constexpr int ende = -1;  // no more input, now and for every later read

  // A byte sequence that is not UTF-8 (its bytes are consumed with it), or a failed read (the input
  // ends after it); the value carries the system's error number.
  static constexpr int fehler(int fehlernummer) { return ende - 1 - fehlernummer; }
  static constexpr bool ist_fehler(int zeichen) { return zeichen < ende; }
  static constexpr int fehlernummer(int zeichen) { return ende - 1 - zeichen; }
  static constexpr int ungueltige_folge = ende - 1 - EILSEQ;  // fehler(EILSEQ)

  explicit Zeichenquelle(Bytequelle& eingabe) : eingabe_(eingabe) {}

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
    if (zeichen == '\n') ++zeile_;
    return zeichen;
  }

  // Takes the following characters while `passt` holds and appends them; `passt` accepts only ASCII
  // characters other than the line feed, so whole runs can be copied from the buffer.
  template <class Bedingung>
  void nehmen_solange(Bedingung passt, std::string& ziel) {
    while (anzahl_ > 0) {
      if (!passt(vorrat_[0])) return;
      ziel += static_cast<char>(nehmen());
    }
    for (;;) {
      const char* anfang = lesestelle_;
      while (lesestelle_ != pufferende_ && passt(static_cast<unsigned char>(*lesestelle_))) ++lesestelle_;
      ziel.append(anfang, lesestelle_);
      if (lesestelle_ != pufferende_ || !nachfuellen()) return;
    }
  }

  // Counted in 64 bits: a directive may set the largest int, and the count goes on from there.
  std::int64_t zeile() const { return zeile_; }
  void zeile_setzen(std::int64_t zeile) { zeile_ = zeile; }

 private:
  static constexpr int kein_byte = -1;

  int byte_nehmen() {
    if (lesestelle_ == pufferende_ && !nachfuellen()) return kein_byte;
    return static_cast<unsigned char>(*lesestelle_++);
  }

  int byte_sehen() {
    if (lesestelle_ == pufferende_ && !nachfuellen()) return kein_byte;
    return static_cast<unsigned char>(*lesestelle_);
  }

  int dekodieren() {
    const int byte = byte_nehmen();
    if (byte == kein_byte) return ende_oder_lesefehler();
    if (byte < 0x80) return byte;
    return mehrbyte(byte);
  }

  int ende_oder_lesefehler();
  int mehrbyte(int erstes_byte);
  bool nachfuellen();

  Bytequelle& eingabe_;
  char puffer_[4096];
  const char* lesestelle_ = puffer_;
  const char* pufferende_ = puffer_;
  bool am_ende_ = false;
  int lesefehler_ = 0;  // errno of the failed read, until it is handed out as a character
  int vorrat_[2] = {0, 0};
  int anzahl_ = 0;
  std::int64_t zeile_ = 1;
};

}  // namespace oberstufe
