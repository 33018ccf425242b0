#pragma once
// The totals and the mark of an FHR selection, as the best selection and the user's check write them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe {

// The labels before the four numbers, each beginning with its line feed.
struct FhrPunkteTitel {
  std::string_view punkte;
  std::string_view punkte_lk;
  std::string_view punkte_gk;
  std::string_view note;
};

std::string fhr_punkte_text(const FhrPunkteTitel& titel, const std::vector<tKurs>& kurse);

}  // namespace oberstufe
