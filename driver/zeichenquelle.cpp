#include "driver/zeichenquelle.hpp"

namespace oberstufe {

namespace {

constexpr bool ist_folgebyte(int byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Once the input has ended or failed, it is never asked again: no second wait after Ctrl-D, and no
// retry on a broken descriptor.
bool Zeichenquelle::nachfuellen() {
  if (am_ende_) return false;
  const Lesestueck stueck = eingabe_.lesen(puffer_, sizeof puffer_);
  if (stueck.anzahl == 0) {
    am_ende_ = true;
    lesefehler_ = stueck.fehlernummer;
    return false;
  }
  lesestelle_ = puffer_;
  pufferende_ = puffer_ + stueck.anzahl;
  return true;
}

// A failed read is one error character; after it the input has ended.
int Zeichenquelle::ende_oder_lesefehler() {
  if (lesefehler_ == 0) return ende;
  const int zeichen = fehler(lesefehler_);
  lesefehler_ = 0;
  return zeichen;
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
    return ungueltige_folge;
  }
  for (int i = 1; i < laenge; ++i) {
    const int byte = byte_sehen();
    if (byte == kein_byte || !ist_folgebyte(byte)) return ungueltige_folge;
    ++lesestelle_;
    code = (code << 6) | (byte & 0x3F);
  }
  constexpr int kleinster[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kleinster[laenge] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return ungueltige_folge;
  return code;
}

}  // namespace oberstufe
