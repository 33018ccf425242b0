// Process entry: command-line arguments are accepted and ignored.
#include <unistd.h>

#include <cstdio>

#include "driver/dateiquelle.hpp"
#include "driver/hauptschleife.hpp"

int main() {
  oberstufe::Dateiquelle eingabe(STDIN_FILENO);
  return oberstufe::hauptschleife(eingabe, stdout, stderr);
}
