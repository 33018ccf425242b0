// The "one subject of a set" rules in blocks: rules that share a subject, directly or through a
// later rule that names subjects of two blocks, form one block, numbered by its first rule; a block
// lists only its subjects that have candidates.
#include <gtest/gtest.h>

#include <vector>

#include "engine/selection/regelbloecke.hpp"

namespace oberstufe::auswahl_detail {
namespace {

using enum tFach;

int f(tFach fach) { return static_cast<int>(ordinal(fach)); }

TEST(Regelbloecke, RegelnMitGemeinsamemFachBildenEinenBlock) {
  FachMindestzahlen mindest;
  mindest.eine_von = {{{f_Physik, f_Chemie}, 2},
                      {{f_Biologie}, 2},
                      {{f_Englisch, f_Franzoesisch}, 1},
                      {{f_Biologie, f_Physik}, 3}};  // joins the blocks of the first two
  const std::vector<Paar> paare = {{f_Physik, tFachArt::sGK, 0, {}, 1, 0},
                                   {f_Chemie, tFachArt::sLK, 1, {}, 1, 0},
                                   {f_Englisch, tFachArt::sGK, 0, {}, 1, 0},
                                   {f_Deutsch, tFachArt::sGK, 0, {}, 1, 0}};
  const Regelbloecke b(mindest, paare);

  EXPECT_EQ(b.bloecke, (std::vector<std::vector<int>>{{0, 1, 3}, {2}}));
  for (const tFach fach : {f_Physik, f_Chemie, f_Biologie}) EXPECT_EQ(b.fach_block[ordinal(fach)], 0);
  for (const tFach fach : {f_Englisch, f_Franzoesisch}) EXPECT_EQ(b.fach_block[ordinal(fach)], 1);
  EXPECT_EQ(b.fach_block[ordinal(f_Deutsch)], keines);
  EXPECT_EQ(b.fach_paare[ordinal(f_Deutsch)], std::vector<int>{3});
  EXPECT_TRUE(b.fach_paare[ordinal(f_Biologie)].empty());
  // Biologie and Franzoesisch have no candidates.
  EXPECT_EQ(b.block_faecher, (std::vector<std::vector<int>>{{f(f_Physik), f(f_Chemie)}, {f(f_Englisch)}}));
}

}  // namespace
}  // namespace oberstufe::auswahl_detail
