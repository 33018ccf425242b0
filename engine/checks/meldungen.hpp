#pragma once
// What a check yields: the messages of the rules that the record violates. Each points into a
// constant table of its check; the caller makes a set of them.
#include <string_view>
#include <vector>

namespace oberstufe {

using Meldungen = std::vector<std::string_view>;

}  // namespace oberstufe
