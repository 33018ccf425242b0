#pragma once
// Text helpers of all result blocks.
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe {

// The texts in list order, each followed by "|"; no texts give the empty text.
std::string texte_verketten(const std::vector<std::string_view>& texte);

// Per course: kind, subject, half-year, points, position, each followed by "," and the last by "|".
std::string kurse_text(const std::vector<tKurs>& kurse);

}  // namespace oberstufe
