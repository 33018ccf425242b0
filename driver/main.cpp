// Process entry: command-line arguments are accepted and ignored.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "driver/dateiquelle.hpp"
#include "driver/hauptschleife.hpp"

int main() {
  // A reader that closed the pipe is a failed write like any other, reported with its status 1.
  std::signal(SIGPIPE, SIG_IGN);
  oberstufe::Dateiquelle eingabe(STDIN_FILENO);
  return oberstufe::hauptschleife(eingabe, stdout, stderr);
}
