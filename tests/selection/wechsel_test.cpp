// Two walks in turn: which one answers, how long each may walk, and what giving up does; with
// walks that count their steps and a clock that moves on at every reading.
#include "engine/selection/wechsel.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "takt.hpp"

namespace oberstufe::auswahl_detail {
namespace {

// A walk of a given number of steps (asks of its deadline); it may give up after some of them.
class Probeweg final : public Weg {
 public:
  Probeweg(std::string name, long noetig, long aufgeben_nach, std::vector<std::string>& protokoll, long& gemacht)
      : name_(std::move(name)), noetig_(noetig), aufgeben_nach_(aufgeben_nach), protokoll_(protokoll), gemacht_(gemacht) {}

  Ausgang weiter(Frist& frist) override {
    protokoll_.push_back(name_);
    while (gemacht_ < noetig_) {
      if (frist.vorbei()) return Ausgang::unterbrochen;
      if (++gemacht_ == aufgeben_nach_) return Ausgang::aufgegeben;
    }
    return Ausgang::fertig;
  }

  std::vector<tKurs> auswahl() const override { return {tKurs{tFachArt::sGK, 0, tFach::f_Deutsch, tSemester::s12_1, 0, kennung()}}; }

  int kennung() const { return name_ == "kurz" ? 1 : 2; }

 private:
  std::string name_;
  long noetig_;
  long aufgeben_nach_;
  std::vector<std::string>& protokoll_;
  long& gemacht_;  // outlives the walk, which the walks in turn let go when they return
};

struct Ausgangslage {
  long kurz;             // steps the shortcut walk needs
  long schlicht;         // steps the plain walk needs
  long aufgeben;         // the plain walk gives up after this many, 0 never
  int antwort;           // 1 the shortcut walk answers, 2 the plain walk
  bool schlicht_gemacht; // whether the plain walk was made at all
};

// Shows a case by its numbers where the test runner prints its parameter or names the test.
void PrintTo(const Ausgangslage& f, std::ostream* os) {
  *os << "kurz_" << f.kurz << "_schlicht_" << f.schlicht << "_aufgeben_" << f.aufgeben;
}

// A clock that stands until it is moved, and counts its readings.
class Stehuhr final : public Uhr {
 public:
  std::int64_t jetzt() override {
    ++gelesen;
    return zeit;
  }
  std::int64_t zeit = 0;
  long gelesen = 0;
};

// How many asks of a deadline lie between two readings of its clock (a million when it is never read).
long leseabstand() {
  Stehuhr uhr;
  Frist f(uhr, 1'000);
  const long vorher = uhr.gelesen;
  long abstand = 0;
  while (uhr.gelesen == vorher && abstand < 1'000'000) {
    f.vorbei();
    ++abstand;
  }
  return abstand;
}

class Abwechselnd : public testing::TestWithParam<Ausgangslage> {};

TEST_P(Abwechselnd, DerErsteAmZielAntwortet) {
  const Ausgangslage& f = GetParam();
  std::vector<std::string> protokoll;
  long kurz_gemacht = 0;
  long schlicht_gemacht = 0;
  bool schlicht_da = false;
  Probeweg kurz("kurz", f.kurz, 0, protokoll, kurz_gemacht);
  Takt takt;
  const auto auswahl = abwechselnd(takt, kurz, [&] {
    schlicht_da = true;
    return std::make_unique<Probeweg>("schlicht", f.schlicht, f.aufgeben, protokoll, schlicht_gemacht);
  });
  ASSERT_EQ(auswahl.size(), 1U);
  EXPECT_EQ(auswahl.front().kurs_position, f.antwort);
  EXPECT_EQ(schlicht_da, f.schlicht_gemacht);
  // The shortcut walk first, then the two in turn, the plain walk first in each round; once the
  // plain walk has given up, the shortcut walk alone.
  std::size_t letzter_schlichter = 0;
  for (std::size_t i = 0; i < protokoll.size(); ++i) {
    if (protokoll[i] == "schlicht") letzter_schlichter = i;
  }
  for (std::size_t i = 0; i < protokoll.size(); ++i) {
    EXPECT_EQ(protokoll[i], i % 2 == 1 && i <= letzter_schlichter ? "schlicht" : "kurz") << i;
  }
  if (f.antwort == 2) {
    // The plain walk had twice the shortcut walk's whiles after the first: the whole stays under
    // 1.5 times its own steps plus the first while (this clock moves a millisecond a reading), and
    // the one reading interval by which a while can run on.
    const long abstand = leseabstand();
    const long erster = erster_gang / 1'000'000 * abstand;
    EXPECT_LT(kurz_gemacht + schlicht_gemacht, 1.5 * static_cast<double>(schlicht_gemacht) + erster + abstand);
  } else {
    // The plain walk's whiles do not grow, so it cannot overshoot the shortcut walk's last one.
    EXPECT_LT(kurz_gemacht + schlicht_gemacht, 3 * kurz_gemacht);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wechsel, Abwechselnd,
    testing::Values(Ausgangslage{500, 1'000'000, 0, 1, false},       // done in the first while
                    Ausgangslage{1'000'000, 200, 0, 2, true},       // the plain walk in its first while
                    Ausgangslage{1'000'000, 3'000, 0, 2, true},     // ... or in a later one
                    Ausgangslage{1'000'000, 50'000, 0, 2, true},
                    Ausgangslage{2'000, 1'000'000, 0, 1, true},     // the shortcut walk in a later while
                    Ausgangslage{20'000, 1'000'000, 0, 1, true},
                    Ausgangslage{200'000, 1'000'000, 0, 1, true},
                    Ausgangslage{5'000, 1'000'000, 50, 1, true},    // the plain walk gives up
                    Ausgangslage{5'000, 1'000'000, 1'000, 1, true}),
    [](const testing::TestParamInfo<Ausgangslage>& info) { return testing::PrintToString(info.param); });

TEST(Frist, OhneEndeNieVorbei) {
  Frist f;
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(f.vorbei());
}

// Before its end a deadline is never over, however often asked; once the end has come, it is over
// within as many asks as lie between two readings of the clock, whatever that interval is.
TEST(Frist, VorbeiInnerhalbEinesLeseabstands) {
  const long abstand = leseabstand();
  ASSERT_LT(abstand, 1'000'000) << "the clock is never read";
  Stehuhr uhr;
  Frist f(uhr, 1'000);
  for (long i = 0; i < 10 * abstand; ++i) ASSERT_FALSE(f.vorbei());
  uhr.zeit = 1'000;
  long gefragt = 1;
  while (!f.vorbei()) ASSERT_LT(gefragt++, abstand) << "the end is noticed too late";
}

}  // namespace
}  // namespace oberstufe::auswahl_detail
