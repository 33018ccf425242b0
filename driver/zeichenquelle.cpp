#include "driver/zeichenquelle.hpp"

#include <algorithm>

namespace oberstufe {

namespace {

constexpr bool ist_folgebyte(int byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Takes what the stream holds ready, but waits for one byte at most: an interactive writer gets its
// answer before it sends the next record. Once the stream has ended, it is never asked again.
bool Zeichenquelle::nachfuellen() {
  if (am_ende_) return false;
  const std::streamsize bereit = eingabe_.in_avail();
  std::streamsize gelesen = 0;
  if (bereit > 0) {
    gelesen = eingabe_.sgetn(puffer_, std::min<std::streamsize>(bereit, sizeof puffer_));
  } else {
    const int byte = eingabe_.sbumpc();
    if (byte != std::char_traits<char>::eof()) {
      puffer_[0] = static_cast<char>(byte);
      gelesen = 1;
    }
  }
  if (gelesen <= 0) {
    am_ende_ = true;
    return false;
  }
  lesestelle_ = puffer_;
  pufferende_ = puffer_ + gelesen;
  return true;
}

// A sequence ends before the first byte that cannot continue it, so a broken sequence never swallows
// a quote or a line feed that follows it.
int Zeichenquelle::mehrbyte(int erstes_byte) {
  int laenge = 0;
  int code = 0;
  if ((erstes_byte & 0xE0) == 0xC0) {
    laenge = 2;
    code = erstes_byte & 0x1F;
  } else if ((erstes_byte & 0xF0) == 0xE0) {
    laenge = 3;
    code = erstes_byte & 0x0F;
  } else if ((erstes_byte & 0xF8) == 0xF0) {
    laenge = 4;
    code = erstes_byte & 0x07;
  } else {
    return fehler;
  }
  for (int i = 1; i < laenge; ++i) {
    const int byte = byte_sehen();
    if (byte == kein_byte || !ist_folgebyte(byte)) return fehler;
    ++lesestelle_;
    code = (code << 6) | (byte & 0x3F);
  }
  constexpr int kleinster[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kleinster[laenge] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return fehler;
  return code;
}

}  // namespace oberstufe
