#include "driver/dateiquelle.hpp"

#include <unistd.h>

#include <cerrno>

namespace oberstufe {

Lesestueck Dateiquelle::lesen(char* ziel, std::size_t platz) {
  for (;;) {
    const ssize_t gelesen = ::read(deskriptor_, ziel, platz);
    if (gelesen >= 0) return {static_cast<std::size_t>(gelesen), 0};
    // A signal before the first byte is no failure of the input; any other error is final.
    if (errno != EINTR) return {0, errno != 0 ? errno : EIO};
  }
}

}  // namespace oberstufe
