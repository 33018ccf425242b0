/*
 * Writes bytes to a C stream and keeps the first error, after which further writes and flushes do
 * nothing.
 */
#include "driver/ausgabe.hpp"

#include <cerrno>

namespace oberstufe {

void Ausgabe::schreiben(std::string_view text) {
  if (fehler_ != 0 || text.empty()) return;
  // Cleared so that a stale errno is not reported.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), datei_) != text.size()) fehler_ = errno != 0 ? errno : EIO;
}

void Ausgabe::zeile(std::string_view text) {
  schreiben(text);
  schreiben("\n");
}

void Ausgabe::leeren() {
  if (fehler_ != 0) return;
  errno = 0;
  if (std::fflush(datei_) != 0) fehler_ = errno != 0 ? errno : EIO;
}

}  // namespace oberstufe
