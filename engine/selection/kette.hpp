#pragma once
// A chain of tables that remembers what made them, so that a caller asking again with mostly the
// same steps makes only the tables from its first changed step on.
#include <cstddef>
#include <utility>
#include <vector>

namespace oberstufe::auswahl_detail {

// Tables made step by step, each from the one before and what its step is given. A table stays
// while its step and every step before it are given what they were given when it was made; the
// asker tells the steps in order (`weiter`) and makes only the tables that do not stay.
template <class Tafel, class Eingabe>
class Kette {
 public:
  explicit Kette(Tafel start) { tafeln_.push_back(std::move(start)); }

  void beginnen() {
    schritt_ = 0;
    wie_zuvor_ = true;
  }

  // Moves to the next step; true when its table must be made (from `alt()` into `neu()`).
  bool weiter(const Eingabe& eingabe) {
    ++schritt_;
    if (wie_zuvor_ && schritt_ <= gueltig_ && eingaben_[schritt_ - 1] == eingabe) return false;
    wie_zuvor_ = false;
    gueltig_ = schritt_;  // the later tables were made from another table before them
    if (tafeln_.size() <= schritt_) {
      tafeln_.emplace_back();
      eingaben_.emplace_back();
    }
    eingaben_[schritt_ - 1] = eingabe;
    return true;
  }

  const Tafel& alt() const { return tafeln_[schritt_ - 1]; }
  Tafel& neu() { return tafeln_[schritt_]; }
  const Tafel& letzte() const { return tafeln_[schritt_]; }

 private:
  std::vector<Tafel> tafeln_;      // tafeln_[s] after step s; tafeln_[0] the start
  std::vector<Eingabe> eingaben_;  // eingaben_[s - 1] what step s was given
  std::size_t schritt_ = 0;
  std::size_t gueltig_ = 0;  // the steps whose tables follow from the steps before them
  bool wie_zuvor_ = true;    // every step so far was given what it was given before
};

}  // namespace oberstufe::auswahl_detail
