// Process entry: command-line arguments are accepted and ignored.
#include <cstdio>
#include <iostream>

#include "driver/hauptschleife.hpp"

int main() {
  // A buffered standard input; the reader is its only user.
  std::ios::sync_with_stdio(false);
  return oberstufe::hauptschleife(*std::cin.rdbuf(), stdout, stderr);
}
