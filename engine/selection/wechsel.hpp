#pragma once
// Two exact walks of one search in turn. Both find the same selection, but which one is faster
// depends on the record in ways that cannot be told beforehand; so each walks for a while in turn,
// and the first to finish gives the answer.
//
// The shortcut walk goes first, alone for `erster_gang`, which all but hostile records never
// outlast. Then, round by round, the plain walk walks for 2 g and the shortcut walk for g
// (g = `gang`), the plain walk first. If the plain walk finishes in round k, it has walked more
// than 2 g (k - 1) before that round, and the shortcut walk g (k - 1) after its first while, so the
// whole takes less than 1.5 times the plain walk's own time T plus `erster_gang`. If the shortcut
// walk finishes in round k after walking s beyond its first while, s > g (k - 1), the plain walk has
// walked 2 g k < 2 (s + g): the whole stays under three times the shortcut walk's own time S.
// Whiles that doubled would let the plain walk's last one overshoot that by as much again. A walk
// that gives up (the plain walk at its memory budget) leaves the other to walk on alone.
//
// Both bounds hold up to what the clock does not see. A while ends at the first reading at or past
// its end, and the clock is read every few asks whatever a step costs (a step may hold a witness
// question or copy a list; the plain walk is made between two readings), so each while, and each
// switch between the walks, may run on by up to d, the longest stretch between two readings. With
// k rounds that adds less than 3 d k, which makes the bounds 1.5 T (1 + d / g) + `erster_gang` + 2 d
// and 3 S (1 + d / g) + 3 d. The work before the first reading, p (the candidates, the groups, the
// shortcut walk's start), comes on top of both. T and S are each walk's time in turn, which caches
// and the heap can make longer than alone. The benchmark GegenSchlicht reports d and p.
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/model/kurs.hpp"

namespace oberstufe::auswahl_detail {

// A clock in nanoseconds; the tests give the walks one of their own.
class Uhr {
 public:
  virtual std::int64_t jetzt() = 0;

 protected:
  ~Uhr() = default;
};

class Systemuhr final : public Uhr {
 public:
  std::int64_t jetzt() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// When a walk must stop for now. Walks ask between their steps; the clock is read every few asks,
// as a step takes far less than a reading is worth.
class Frist {
 public:
  // No end: the walk goes on until it is done.
  Frist() = default;
  Frist(Uhr& uhr, std::int64_t dauer) : uhr_(&uhr), ende_(sicher_plus(uhr.jetzt(), dauer)) {}

  bool vorbei() {
    if (uhr_ == nullptr || ++gefragt_ % lesen_alle != 0) return false;
    return uhr_->jetzt() >= ende_;
  }

 private:
  static constexpr unsigned lesen_alle = 16;
  static std::int64_t sicher_plus(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max() : a + b;
  }
  Uhr* uhr_ = nullptr;
  std::int64_t ende_ = 0;
  unsigned gefragt_ = 0;
};

// How a walk stands when it returns.
enum class Ausgang {
  fertig,        // its selection is known
  unterbrochen,  // the time was up; it goes on where it stopped
  aufgegeben,    // it stopped for good (the plain walk beyond its memory budget)
};

// A walk of a best-selection search that can stop between its steps and go on later.
class Weg {
 public:
  virtual ~Weg() = default;
  virtual Ausgang weiter(Frist& frist) = 0;
  // Once it is done: the best admissible selection, empty when there is none.
  virtual std::vector<tKurs> auswahl() const = 0;
};

inline constexpr std::int64_t erster_gang = 50'000'000;  // 50 ms
inline constexpr std::int64_t gang = 10'000'000;          // 10 ms

// A walk alone, to its end: at one go, or (with a clock) stopping after each while of it and going
// on, which the tests use to stop a walk at many places.
inline Ausgang zu_ende_gehen(Weg& weg, Uhr* uhr = nullptr) {
  if (uhr == nullptr) {
    Frist ohne_ende;
    return weg.weiter(ohne_ende);
  }
  for (;;) {
    Frist f(*uhr, gang);
    if (const Ausgang a = weg.weiter(f); a != Ausgang::unterbrochen) return a;
  }
}

inline std::vector<tKurs> zu_ende(Weg& weg, Uhr* uhr = nullptr) {
  zu_ende_gehen(weg, uhr);
  return weg.auswahl();
}

// The selection of whichever walk finishes first: `kurz`, the shortcut walk, which must not give
// up, and the plain walk that `schlicht_machen` makes (as a std::unique_ptr<Weg>) only once the
// shortcut walk has outlasted its first while.
template <class Machen>
std::vector<tKurs> abwechselnd(Uhr& uhr, Weg& kurz, Machen schlicht_machen) {
  Frist erste(uhr, erster_gang);
  if (kurz.weiter(erste) == Ausgang::fertig) return kurz.auswahl();
  const auto schlicht = schlicht_machen();
  for (;;) {
    Frist lang(uhr, 2 * gang);
    const Ausgang a = schlicht->weiter(lang);
    if (a == Ausgang::fertig) return schlicht->auswahl();
    if (a == Ausgang::aufgegeben) return zu_ende(kurz, &uhr);
    Frist kurz_gang(uhr, gang);
    if (kurz.weiter(kurz_gang) == Ausgang::fertig) return kurz.auswahl();
  }
}

}  // namespace oberstufe::auswahl_detail
