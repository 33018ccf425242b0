/*
 * Pins down the text formats of joined strings, course lists and check results. Each item, the
 * last one included, is followed by a bar; an empty list gives an empty string, or the Ok text in
 * a check result.
 */
#include "engine/report/texte.hpp"

#include <gtest/gtest.h>

#include "engine/report/pruef_ergebnis.hpp"
#include "testdaten.hpp"

namespace oberstufe {
namespace {

using namespace testdaten;
using enum tFach;
using enum tFachArt;
using enum tSemester;

TEST(Texte, JoinedTextsEachEndWithTheSeparator) {
  EXPECT_EQ(texte_verketten({}), "");
  EXPECT_EQ(texte_verketten({"a"}), "a|");
  EXPECT_EQ(texte_verketten({"a", "b"}), "a|b|");
}

TEST(Texte, CourseTextLeavesOutTheHoursAndWritesNegativePoints) {
  EXPECT_EQ(kurse_text({kurs(sLK, f_Deutsch, s12_1, 13, 2, 4)}), "sLK,f_Deutsch,s12_1,13,2|");
  EXPECT_EQ(kurse_text({kurs(sGK, f_Musik, s13_2, -1, 7, 2), kurs(sGK, f_Musik, s13_2, -1, 7, 3)}),
            "sGK,f_Musik,s13_2,-1,7|sGK,f_Musik,s13_2,-1,7|");
  EXPECT_EQ(kurse_text({}), "");
}

TEST(PruefErgebnis, OkTextOrPrefixWithTheSortedMessageSet) {
  const PruefTitel titel{6, "Versetzung nach 12: Ok", "Versetzung nach 12: Nein, "};
  EXPECT_EQ(pruef_ergebnis(titel, {}), (tErg{6, "Versetzung nach 12: Ok"}));
  EXPECT_EQ(pruef_ergebnis(titel, {"Mehr als zwei Defizite in 11/2"}),
            (tErg{6, "Versetzung nach 12: Nein, Mehr als zwei Defizite in 11/2|"}));
  // The second b is dropped and the rest sorted by bytes: blank, Z, b, then the UTF-8 lead byte of
  // Ü. One of the two blanks belongs to the prefix, the other to " a".
  EXPECT_EQ(pruef_ergebnis(titel, {"b", " a", "b", "Ü", "Z"}), (tErg{6, "Versetzung nach 12: Nein,  a|Z|b|Ü|"}));
}

}  // namespace
}  // namespace oberstufe
