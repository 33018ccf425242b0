/*
 * Checks the reader that turns text into typed values, one term up to its full stop per call. A
 * text is wrapped in a source, one reader takes several terms from it in turn, and each outcome is
 * reduced to a short string, so a table row shows the message, its line and where reading resumes
 * after an error. Errors arise in stages: characters and tokens first, then grammar, then
 * variables, then the requested type. The last tests turn to depth, size and the printed form of
 * an error.
 */
#include "driver/term_leser.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/abifach.hpp"
#include "engine/model/berechnungsschritte.hpp"
#include "engine/model/bilingualsemester.hpp"
#include "engine/model/fachsemester.hpp"
#include "engine/model/kurs.hpp"
#include "engine/model/semester.hpp"
#include "engine/model/sprache.hpp"
#include "textquelle.hpp"

namespace oberstufe {
namespace {

// "eof", "=" and the value of a string read, "ok" for another value, or "LINE: message".
template <class T>
std::string ergebnis_text(const LeseErgebnis<T>& ergebnis) {
  // The "=" put before a string value keeps a string that reads "eof" apart from the end of the
  // input.
  if (std::holds_alternative<Eingabeende>(ergebnis)) return "eof";
  if (const auto* fehler = std::get_if<Lesefehler>(&ergebnis)) {
    return std::to_string(fehler->zeile) + ": " + fehler->meldung;
  }
  // The branch has to be chosen at compile time: std::get<std::string> does not compile for a
  // result type without a string alternative.
  if constexpr (std::is_same_v<T, std::string>) {
    return "=" + std::get<std::string>(ergebnis);
  } else {
    return "ok";
  }
}

// Reads `anzahl` terms in a row from the text, each as a T; after the text a read fails with `fehlernummer`.
template <class T = std::string>
std::vector<std::string> lesen(std::string_view eingabe, std::size_t anzahl, int fehlernummer = 0) {
  // All terms come from one reader, so a later result shows what an earlier error left unread.
  Textquelle quelle{std::string(eingabe), fehlernummer};
  TermLeser leser(quelle);
  std::vector<std::string> ergebnisse;
  for (std::size_t i = 0; i < anzahl; ++i) ergebnisse.push_back(ergebnis_text(leser.term_lesen<T>()));
  return ergebnisse;
}

template <class T>
T wert_lesen(std::string_view eingabe) {
  Textquelle quelle{std::string(eingabe)};
  TermLeser leser(quelle);
  auto ergebnis = leser.term_lesen<T>();
  // An ASSERT macro cannot be used in a function that returns a value. After a failure the default
  // value goes back, and the caller's comparison runs on that.
  EXPECT_TRUE(std::holds_alternative<T>(ergebnis)) << eingabe << " -> " << ergebnis_text(ergebnis);
  return std::holds_alternative<T>(ergebnis) ? std::get<T>(ergebnis) : T{};
}

struct Fall {
  std::string_view name;
  // A std::string can hold the NUL bytes that some inputs contain; a C string would end at the
  // first one.
  std::string eingabe;
  std::vector<std::string> erwartet;  // the results of reading that many strings in a row
};

void pruefen(const std::vector<Fall>& faelle) {
  for (const Fall& fall : faelle) {
    // As many terms are read as results are listed, so a row checks what follows an error only if
    // it lists a further result. A final "eof" proves that nothing is left over.
    EXPECT_EQ(lesen(fall.eingabe, fall.erwartet.size()), fall.erwartet) << fall.name;
  }
}

// The term is well formed but is not of the requested type, for example a name where a string is
// wanted.
const std::string falsch = "term does not have the right type";
// The term contains a variable. This is reported before its type is looked at.
const std::string ungebunden = "term is not ground";
// Arises when a full stop stands where a term should begin, typically because a lexical error
// ended the previous term early and left its full stop behind.
const std::string am_ende = "Syntax error at token `. ': unexpected token at start of (sub)term";

// The system's text for the error number is fetched at run time because its wording differs
// between platforms.
std::string lesefehler(int fehlernummer) { return std::string("I/O error: read failed: ") + std::strerror(fehlernummer); }
// Bytes that are not valid UTF-8 are reported like a failed read with EILSEQ.
std::string lesefehler_eingabe() { return lesefehler(EILSEQ); }

TEST(TermLeser, LexicalMessagesAndWhereReadingGoesOn) {
  using namespace std::string_literals;
  // A lexical error ends the term at once, and the next read starts right behind the bad token. In
  // "0b2. " the error covers "0b"; the 2 left over is an integer and no string, hence the type
  // message. A bad escape takes the whole string with it, up to the real closing quote, so what
  // remains is the full stop. Inputs with NUL need the s suffix, otherwise they would be cut
  // there.
  pruefen({
      {"unterminated comment", "\"a\". /* rest\n\n", {"=a", "1: Syntax error: unterminated '/*' comment", "eof"}},
      {"unterminated string", "\n\"abc\ndef", {"2: Syntax error: unterminated quote", "eof"}},
      {"unterminated quoted name", "'abc", {"1: Syntax error: unterminated quote", "eof"}},
      {"invalid escape: the rest of the string goes with it",
       "\"a\\qb\\\"c\". \"x\". ",
       {"1: Syntax error: invalid escape character", "1: " + am_ende, "=x"}},
      {"octal escape for 0", "\"a\\0\\b\". ", {"1: Syntax error: null character is illegal in strings and names"}},
      {"hex escape for 0", "'\\x00\\'. ", {"1: Syntax error: null character is illegal in strings and names"}},
      {"NUL between quotes",
       "\"a\0b\". \"c\". "s,
       {"1: Syntax error: invalid character in quoted name", "1: " + am_ende, "=c"}},
      {"surrogate", "\"\\uD800\". ", {"1: Syntax error: invalid Unicode character code"}},
      {"above 10FFFF", "\"\\U00110000\". ", {"1: Syntax error: invalid Unicode character code"}},
      {"short Unicode escape: the closing quote still closes",
       "\"\\u12\". \"d\". ",
       {"1: Syntax error: invalid hex character in Unicode escape", "1: " + am_ende, "=d"}},
      {"hex escape without closing backslash", "\"\\x41q\". ", {"1: Syntax error: unterminated hex escape"}},
      {"empty hex escape", "\"\\x\\\". ", {"1: Syntax error: empty hex escape"}},
      {"hex escape above 10FFFF", "\"\\x110000\\\". ", {"1: Syntax error: invalid hex escape"}},
      {"octal digit 8, closing backslash included",
       "\"\\18\\\". \"e\". ",
       {"1: Syntax error: invalid octal escape", "1: " + am_ende, "=e"}},
      {"octal escape above 10FFFF", "\"\\4200000\\\". ", {"1: Syntax error: invalid octal escape"}},
      {"char code at the end", "0'", {"1: Syntax error: unterminated char code constant", "eof"}},
      {"binary", "0b2. ", {"1: Syntax error: unterminated binary constant", "1: " + falsch}},
      {"octal", "0o8. ", {"1: Syntax error: unterminated octal constant", "1: " + falsch}},
      {"hex", "0xg. ", {"1: Syntax error: unterminated hex constant", "1: " + falsch}},
      {"exponent", "1.5e+x. ", {"1: Syntax error: unterminated exponent in float token", "1: " + falsch}},
      {"exponent after the digits alone",
       "12e. ",
       {"1: Syntax error: unterminated exponent in float token", "1: " + am_ende}},
      {"directive at the end", "#12", {"1: Syntax error: unexpected end-of-file in `#' line number directive", "eof"}},
      {"directive with 0",
       "\n#00\n\"a\". ",
       {"2: Syntax error: invalid line number `00' in `#' line number directive", "=a"}},
      {"directive beyond int",
       "#2147483648\n",
       {"1: Syntax error: invalid line number `2147483648' in `#' line number directive"}},
      {"directive with a letter",
       "#12a\n. ",
       {"1: Syntax error: invalid character `a' in `#' line number directive", "2: " + am_ende}},
      {"directive with NUL", "#1\0\n"s, {"1: Syntax error: invalid character `NUL' in `#' line number directive"}},
      {"directive with a blank", "# 3\n", {"1: Syntax error: invalid character ` ' in `#' line number directive"}},
  });
}

TEST(TermLeser, IllegalCharactersAndInputErrors) {
  using namespace std::string_literals;
  // An illegal character, unlike a lexical error, does not stop the term: tokens are collected up
  // to the full stop and the next term is read normally. The message gives the code point, not the
  // bytes: C3 BC is reported as 0xFC. A malformed sequence counts as one error, and a byte that
  // cannot continue it is read again, such as the quote after C3. The literal "ab\xFF" is split
  // from "cd. " because a hex escape in C++ would take c and d as further digits.
  pruefen({
      {"u umlaut outside quotes", "f(\xC3\xBC). ", {"1: Syntax error: Illegal character 0xFC (252) in input"}},
      {"byte order mark",
       "\xEF\xBB\xBF\"a\". \"b\". ",
       {"1: Syntax error: Illegal character 0xFEFF (65279) in input", "=b"}},
      {"NUL", "a\0. \"b\". "s, {"1: Syntax error: Illegal character 0x0 (0) in input", "=b"}},
      {"DEL", "\x7F", {"1: Syntax error: Illegal character 0x7F (127) in input", "eof"}},
      {"illegal character alone at the end", "\n\x01", {"2: Syntax error: Illegal character 0x1 (1) in input", "eof"}},
      {"u umlaut inside quotes", "\"\xC3\xBC\". ", {"=\xC3\xBC"}},
      {"illegal character: collection goes on to the full stop",
       "[a, \x02, b c]. \"d\". ",
       {"1: Syntax error: Illegal character 0x2 (2) in input", "=d"}},
      {"the first erroneous token decides; a lexical error stops the term",
       "\x03 \"\\q\" \"z\". ",
       {"1: Syntax error: Illegal character 0x3 (3) in input", "=z"}},
      {"an erroneous token outweighs a syntax error before it",
       "a b c \n\x04. \"e\". ",
       {"2: Syntax error: Illegal character 0x4 (4) in input", "=e"}},
      {"stray byte", "\x80\"a\". ", {"1: " + lesefehler_eingabe(), "=a"}},
      {"broken sequence leaves the byte that cannot continue it",
       "\"a\xC3\". \"b\". ",
       {"1: " + lesefehler_eingabe(), "1: " + am_ende, "=b"}},
      {"overlong form", "\xC0\xAF \"a\". ", {"1: " + lesefehler_eingabe(), "=a"}},
      {"encoded surrogate", "\xED\xA0\x80. ", {"1: " + lesefehler_eingabe(), "1: " + am_ende}},
      {"beyond 10FFFF", "\xF4\x90\x80\x80", {"1: " + lesefehler_eingabe(), "eof"}},
      {"truncated at the end", "\"a\". \xE2\x82", {"=a", "1: " + lesefehler_eingabe(), "eof"}},
      {"inside a comment, which goes with it", "% a\xFF b\n\"c\". ", {"1: " + lesefehler_eingabe(), "=c"}},
      {"inside a block comment", "/*\n\xFF\n*/ \"c\". ", {"1: " + lesefehler_eingabe(), "=c"}},
      {"in the middle of a name",
       "ab\xFF"
       "cd. ",
       {"1: " + lesefehler_eingabe(), "1: " + falsch}},
  });
}

// A failed read is the input error of the term it falls in, and the input has ended after it.
TEST(TermLeser, FailedRead) {
  // The source delivers the text and then fails with the given error number instead of reporting
  // its end.
  struct Lesefall {
    std::string_view name;
    std::string eingabe;  // read before the failure
    int fehlernummer;
    std::vector<std::string> erwartet;
  };
  const std::vector<Lesefall> faelle = {
      {"at the start", "", EISDIR, {"1: " + lesefehler(EISDIR), "eof", "eof"}},
      {"between terms, on the line it falls in", "\"a\".\n\n", EBADF, {"=a", "3: " + lesefehler(EBADF), "eof"}},
      {"inside a string, which it ends", "\"a\". \"b\nc", EIO, {"=a", "1: " + lesefehler(EIO), "eof"}},
      {"before a syntax error of its term", "f(a,\n b", EIO, {"2: " + lesefehler(EIO), "eof"}},
      {"after a term without its full stop", "\"a\"", EIO, {"1: " + lesefehler(EIO), "eof"}},
      {"inside a comment", "\"a\". % c", EIO, {"=a", "1: " + lesefehler(EIO), "eof"}},
      {"inside a line number directive", "#12", EIO, {"1: " + lesefehler(EIO), "eof"}},
      {"after a broken sequence, which comes first", "\"a\xC3", EIO, {"1: " + lesefehler_eingabe(), "eof"}},
  };
  for (const Lesefall& fall : faelle) {
    EXPECT_EQ(lesen(fall.eingabe, fall.erwartet.size(), fall.fehlernummer), fall.erwartet) << fall.name;
  }
}

TEST(TermLeser, ParserMessages) {
  // A syntax error uses up its term as far as the full stop, even one inside parentheses: "f(a.
  // b). " breaks at the first full stop, and "b). " is then a term of its own with its own error.
  // An int ends at 2147483647, so 2147483648 is already refused by the grammar, except directly
  // after a minus, where it is the smallest int.
  pruefen({
      {"term followed by a term", "a b. ", {"1: Syntax error at token 'b': operator or `.' expected"}},
      {"no full stop at the end", "\n[bWahlen11]", {"2: Syntax error: operator or `.' expected", "eof"}},
      {"non-associative operators", "a = b = c. ", {"1: Syntax error at token '=': operator precedence error"}},
      {"operators of one priority that do not combine",
       "2 ** 3 ^ 4. ",
       {"1: Syntax error at token '^': operator precedence error"}},
      {"operator too high for an argument",
       "f(a :- b). ",
       {"1: Syntax error at token ':-': operator precedence error"}},
      {"prefix operator too high for a list element",
       "[:- a]. ",
       {"1: Syntax error at token ':-': operator precedence error"}},
      {"prefix operator too high for its neighbour",
       "a = \\+ b. ",
       {"1: Syntax error at token '\\+': operator precedence error"}},
      {"comma where a term begins", "f(a, , b). ", {"1: Syntax error at token `,': operator precedence error"}},
      {"end inside the arguments", "f(a,\nb", {"1: Syntax error: unexpected end-of-file in argument list", "eof"}},
      {"argument followed by a term", "f(a b). ", {"1: Syntax error at token 'b': expected `,', `)', or operator"}},
      {"argument followed by the full stop",
       "f(a. b). ",
       {"1: Syntax error at token `. ': expected `,', `)', or operator",
        "1: Syntax error at token `)': operator or `.' expected"}},
      {"end inside a list", "[a", {"1: Syntax error: unexpected end-of-file in list", "eof"}},
      {"element followed by a term",
       "[a b]. ",
       {"1: Syntax error at token 'b': expected comma, `|', `]', or operator"}},
      {"tail not closed", "[a|b c]. ", {"1: Syntax error at token 'c': expecting ']' or operator"}},
      {"end after the tail", "[a|b", {"1: Syntax error: expecting ']' or operator"}},
      {"parenthesis not closed", "(a b). ", {"1: Syntax error at token 'b': expecting `)' or operator"}},
      {"end inside parentheses", "(a", {"1: Syntax error: expecting `)' or operator"}},
      {"brace not closed", "{a b}. ", {"1: Syntax error at token 'b': expecting `}' or operator"}},
      {"end where a term begins", "f(", {"1: Syntax error: unexpected end-of-file at start of sub-term", "eof"}},
      {"end after a prefix operator with its argument begun",
       "- (",
       {"1: Syntax error: unexpected end-of-file at start of sub-term"}},
      {"close parenthesis where a term begins",
       "f(). ",
       {"1: Syntax error at token `)': unexpected token at start of (sub)term"}},
      {"bar where a term begins", "[|a]. ", {"1: Syntax error at token `|': unexpected token at start of (sub)term"}},
      {"full stop alone", "\n. \"a\". ", {"2: " + am_ende, "=a"}},
      {"big integer",
       "2147483648. ",
       {"1: Syntax error at big integer `2147483648': unexpected token at start of (sub)term"}},
      {"negated big integer other than the smallest int",
       "- 2147483649. ",
       {"1: Syntax error at big integer `2147483649': unexpected token at start of (sub)term"}},
  });
}

TEST(TermLeser, TokenDescriptions) {
  // A complete term "a" stands before the token under test, so the parser fails at that second
  // token and the message shows how it is described.
  const auto nach_a = [](std::string beschreibung) {
    return "1: Syntax error at " + beschreibung + ": operator or `.' expected";
  };
  // Values are shown after conversion: 0x1F as 31, 1.5e3 as 1500.0. 0xFFFFFFFF fills 32 bits and
  // wraps to -1, while a decimal number that is too large keeps its digits, leading zeros
  // included. A parenthesis after a blank or a comment is a different token from one that follows
  // directly, because only the latter can open an argument list.
  pruefen({
      {"name", "a b. ", {nach_a("token 'b'")}},
      {"quoted name", "a 'x y'. ", {nach_a("token 'x y'")}},
      {"graphic name", "a @@ . ", {nach_a("token '@@'")}},
      {"variable", "a _X1. ", {nach_a("variable `_X1'")}},
      {"integer in another base", "a 0x1F. ", {nach_a("integer `31'")}},
      {"integer that wraps", "a 0xFFFFFFFF. ", {nach_a("integer `-1'")}},
      {"char code", "a 0'a. ", {nach_a("integer `97'")}},
      {"big integer keeps its digits", "a 0099999999999. ", {nach_a("big integer `0099999999999'")}},
      {"float", "a 1.5e3. ", {nach_a("float `1500.0'")}},
      {"float with a fraction", "a 0.25. ", {nach_a("float `0.25'")}},
      {"string after escapes", "a \"x\\ty\". ", {nach_a("string \"x\ty\"")}},
      {"implementation-defined name", "a $foo. ", {nach_a("implementation-defined `$foo'")}},
      {"open parenthesis after layout", "a (b). ", {nach_a("token ` ('")}},
      {"open parenthesis after a comment", "a/**/(b). ", {nach_a("token ` ('")}},
      {"open parenthesis directly after a token", "X(b). ", {"1: Syntax error at token `(': operator or `.' expected"}},
      {"close parenthesis", "a). ", {nach_a("token `)'")}},
      {"open bracket", "a [b]. ", {nach_a("token `['")}},
      {"close bracket", "a]. ", {nach_a("token `]'")}},
      {"open brace", "a {b}. ", {nach_a("token `{'")}},
      {"close brace", "a}. ", {nach_a("token `}'")}},
      {"bar", "f(a|b). ", {"1: Syntax error at token `|': expected `,', `)', or operator"}},
      {"comma", "[a|b,c]. ", {"1: Syntax error at token `,': expecting ']' or operator"}},
      {"full stop", ". ", {"1: " + am_ende}},
  });
}

TEST(TermLeser, FullStopsCommentsAndLines) {
  pruefen({
      {"only layout and comments", " % one\n/* two\n */\t\r\n", {"eof", "eof"}},
      {"full stop before a comment, before the end", "\"a\".% c\n\"b\".", {"=a", "=b", "eof"}},
      {"full stop followed by a graphic character",
       "a.+ \"b\". ",
       {"1: Syntax error at token '.+': operator or `.' expected", "eof"}},
      {"integer directly before the full stop", "1.\n", {"1: " + falsch}},
      {"full stop followed by a letter", "a.b. ", {"1: Syntax error at token '.': operator or `.' expected"}},
      {"a token's line is where it begins",
       "\n\n  a\n b. ",
       {"4: Syntax error at token 'b': operator or `.' expected"}},
      {"string over lines: the line where it began",
       "\"ab\ncd\\q\nef\". ",
       {"1: Syntax error: invalid escape character", "3: " + am_ende}},
      {"string over lines keeps its line feeds", "\"ab\ncd\\\nef\". ", {"=ab\ncdef"}},
      {"directive", "#100\n. \n\n. ", {"100: " + am_ende, "102: " + am_ende}},
      {"the count goes on past the largest directive",
       "#2147483647\n\n\n. \n. ",
       {"2147483649: " + am_ende, "2147483650: " + am_ende}},
      {"directive between tokens",
       "f(a,\n#7\nb c). ",
       {"7: Syntax error at token 'c': expected `,', `)', or operator"}},
      {"conversion message: the line of the full stop", "[a,\n b\n]\n.\n", {"4: " + falsch}},
      {"not ground: the line of the full stop", "\n[X\n]. ", {"3: " + ungebunden}},
  });
}

TEST(TermLeser, RecordTypes) {
  // Quoting a name does not change it, a minus may be separated from its number by a blank, and
  // 0x10 is 16. The last argument is the smallest int, whose digits would be too large without the
  // sign.
  const auto kurse = wert_lesen<std::vector<tKurs>>(
      "[tKurs(sGK, 3, f_Deutsch, s12_1, 11, 1), tKurs(sLK, 5, f_Mathematik, s12_2, - 1, 2),\n"
      " 'tKurs'('sLKe', 0x10, 'f_Bildende_Kunst', s13_2, -1, -2147483648)]. ");
  EXPECT_EQ(kurse, (std::vector<tKurs>{
                       {tFachArt::sGK, 3, tFach::f_Deutsch, tSemester::s12_1, 11, 1},
                       {tFachArt::sLK, 5, tFach::f_Mathematik, tSemester::s12_2, -1, 2},
                       {tFachArt::sLKe, 16, tFach::f_Bildende_Kunst, tSemester::s13_2, -1, INT_MIN},
                   }));
  // The four integer notations: 0b101 is 5, 0o17 is 15, and 0' followed by a blank is the code of
  // the blank, 32. The tail |[] closes the list without adding an element.
  EXPECT_EQ(wert_lesen<std::vector<tSprache>>("[tSprache(f_Englisch, 0b101, 0o17, 0' )|[]]. "),
            (std::vector<tSprache>{{tFach::f_Englisch, 5, 15, 32}}));
  EXPECT_EQ(wert_lesen<std::vector<tAbiFach>>("[tAbiFach(0, f_Informatik, tAbiPunkte(14, -1, 12))]. "),
            (std::vector<tAbiFach>{{0, tFach::f_Informatik, {14, -1, 12}}}));
  EXPECT_EQ(wert_lesen<std::vector<tFachSemester>>("[tFachSemester(f_Musik, s13_2)]. "),
            (std::vector<tFachSemester>{{tFach::f_Musik, tSemester::s13_2}}));
  EXPECT_EQ(
      wert_lesen<std::vector<tBilingualSemester>>("[tBilingualSemester(f_Geschichte, sGK, s12_1, f_Englisch)]. "),
      (std::vector<tBilingualSemester>{{tFach::f_Geschichte, tFachArt::sGK, tSemester::s12_1, tFach::f_Englisch}}));
  EXPECT_EQ(wert_lesen<std::vector<tSemester>>("[s11_2, s10]. "),
            (std::vector<tSemester>{tSemester::s11_2, tSemester::s10}));
  // A list given as the tail continues the first one, so the result has three elements.
  EXPECT_EQ(wert_lesen<std::vector<tBerechnungsSchritte>>("[bWahlen11, bKlausurLimit|[bDummy]]. "),
            (std::vector<tBerechnungsSchritte>{tBerechnungsSchritte::bWahlen11, tBerechnungsSchritte::bKlausurLimit,
                                               tBerechnungsSchritte::bDummy}));
  // The quoted name '[]' is the same term as the empty list.
  EXPECT_EQ(wert_lesen<std::vector<tSemester>>("'[]'. "), std::vector<tSemester>{});
}

TEST(TermLeser, StringsAndEscapes) {
  // The raw string passes the backslashes through to the reader. Hex 41 and octal 101 are both 65,
  // the letter A; code points above 127 come out as UTF-8, two bytes for 00fc and four for 1F600.
  EXPECT_EQ(wert_lesen<std::string>(R"("\x41\\101\\u00fc\U0001F600\a\b\f\n\r\t\v\\\'\"\`". )"),
            "AA\xC3\xBC\xF0\x9F\x98\x80\a\b\f\n\r\t\v\\'\"`");
  // A doubled quote inside a string stands for one quote; the other kind of quote needs no
  // doubling.
  EXPECT_EQ(wert_lesen<std::string>("\"say \"\"hi\"\" it's\". "), "say \"hi\" it's");
  // The b is no octal digit and ends \101 by itself, whereas \102 is closed by its backslash.
  EXPECT_EQ(wert_lesen<std::string>("\"\\101b\\102\\\". "), "AbB") << "the closing backslash of octal is optional";
  // A backslash before a line end joins the lines, and the carriage return goes with the line
  // feed.
  EXPECT_EQ(wert_lesen<std::string>("\"a\\\r\nb\". "), "ab");
  EXPECT_EQ(wert_lesen<std::string>("\"\". "), "");
  EXPECT_EQ(wert_lesen<std::vector<tSemester>>("['s11_1']. "), std::vector<tSemester>{tSemester::s11_1});
}

TEST(TermLeser, ConversionMessages) {
  const std::string f = "1: " + falsch;
  const auto als_kurse = [](std::string_view text) { return lesen<std::vector<tKurs>>(text, 1).front(); };
  EXPECT_EQ(als_kurse("[tKurs(sGK, 3, f_Deutsch, s12_1, 11)]. "), f) << "one argument too few";
  EXPECT_EQ(als_kurse("[tKurs(sGK, 3, f_Deutsch, s12_1, 11, 1, 1)]. "), f) << "one too many";
  EXPECT_EQ(als_kurse("[tKurs(sGK, 3, f_deutsch, s12_1, 11, 1)]. "), f) << "misspelled identifier";
  EXPECT_EQ(als_kurse("[tKurs(sGK, 3.0, f_Deutsch, s12_1, 11, 1)]. "), f) << "float for an int";
  // The oversized number fails in the grammar, before any conversion, so the message differs from
  // that of the neighbouring cases.
  EXPECT_EQ(als_kurse("[tKurs(sGK, 2147483648, f_Deutsch, s12_1, 11, 1)]. "),
            "1: Syntax error at big integer `2147483648': unexpected token at start of (sub)term");
  EXPECT_EQ(als_kurse("[tKurs(sGK, -(3), f_Deutsch, s12_1, 11, 1)]. "), f) << "a negated compound is no integer";
  EXPECT_EQ(als_kurse("\"text\". "), f) << "string for a list";
  EXPECT_EQ(als_kurse("[a|b]. "), f) << "tail that is no list";
  // SGK starts with a capital letter and is therefore a variable, not a misspelled identifier.
  EXPECT_EQ(als_kurse("[tKurs(SGK, 3, f_Deutsch, s12_1, 11, 1)]. "), "1: " + ungebunden);
  // The blank separates the name from its parenthesis, so there is no argument list but two terms
  // in a row.
  EXPECT_EQ(als_kurse("[tKurs (sGK, 3, f_Deutsch, s12_1, 11, 1)]. "),
            "1: Syntax error at token ` (': expected comma, `|', `]', or operator");
  EXPECT_EQ(lesen("f(_). ", 1).front(), "1: " + ungebunden) << "the variable decides before the type";
  // All six terms get past the grammar and fail at the type. In the last one the operators stand
  // alone as arguments, without operands.
  EXPECT_EQ(lesen("[\"a\"]. ", 1).front(), f) << "a list is no string";
  EXPECT_EQ(lesen("- a = b. (a :- b, c ; d -> e). {a}. [a|b]. 'a' + - 1 * 2 ** 3. f(-, :-, [\\+]). ", 6),
            std::vector<std::string>(6, f))
      << "well-formed operator terms, and operators standing alone, are of no record type";
}

TEST(TermLeser, EndOfInputInsideEveryConstruct) {
  // An escape cut off by the end is reported as an unterminated quote rather than as a bad escape.
  // A lone minus is a complete name and lacks only its full stop, while "a =" lacks its right
  // side, which gives a different message.
  pruefen({
      {"escape", "\"a\\", {"1: Syntax error: unterminated quote", "eof"}},
      {"hex escape", "\"\\x4", {"1: Syntax error: unterminated quote", "eof"}},
      {"Unicode escape", "'\\u00", {"1: Syntax error: unterminated quote", "eof"}},
      {"octal escape", "\"\\12", {"1: Syntax error: unterminated quote", "eof"}},
      {"exponent", "1e", {"1: Syntax error: unterminated exponent in float token", "eof"}},
      {"number", "12", {"1: Syntax error: operator or `.' expected", "eof"}},
      {"hex constant", "0x", {"1: Syntax error: unterminated hex constant", "eof"}},
      {"name after a full stop", "\"a\". b", {"=a", "1: Syntax error: operator or `.' expected", "eof"}},
      {"full stop at the very end", "\"a\".", {"=a", "eof"}},
      {"prefix operator", "-", {"1: Syntax error: operator or `.' expected", "eof"}},
      {"infix operator", "a =", {"1: Syntax error: unexpected end-of-file at start of sub-term", "eof"}},
      {"brace", "{", {"1: Syntax error: unexpected end-of-file at start of sub-term", "eof"}},
      {"directive", "#", {"1: Syntax error: unexpected end-of-file in `#' line number directive", "eof"}},
  });
}

// Deep enough that any recursion per level would overflow the stack, also in sanitizer builds.
TEST(TermLeser, DeepNestingCostsNoStack) {
  // The depth has to exceed what a call stack could hold if each level took a frame.
  constexpr std::size_t tiefe = 100'000;
  const auto wiederholt = [](std::string_view stueck, std::size_t anzahl) {
    std::string text;
    text.reserve(stueck.size() * anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) text += stueck;
    return text;
  };
  // A million nested lists, deeper still than the other forms.
  const std::string million_listen = std::string(1'000'000, '[') + std::string(1'000'000, ']') + ". ";
  // Five terms in a row nest lists, arguments, parentheses, prefix operators and braces. Building,
  // checking and releasing each of them has to work without recursion; the type message shows that
  // they were parsed to the end.
  EXPECT_EQ(lesen(million_listen + wiederholt("f(", tiefe) + "a" + std::string(tiefe, ')') + ". " +
                      std::string(tiefe, '(') + "a" + std::string(tiefe, ')') + ". " + wiederholt("- ", tiefe) + "1. " +
                      std::string(tiefe, '{') + "a" + std::string(tiefe, '}') + ". ",
                  5),
            std::vector<std::string>(5, "1: " + falsch));
  EXPECT_EQ(lesen(std::string(tiefe, '['), 2),
            (std::vector<std::string>{"1: Syntax error: unexpected end-of-file at start of sub-term", "eof"}));
  // The repetition ends with a comma, which is overwritten by the closing bracket, so the list has
  // exactly tiefe elements.
  std::string lange_liste = "[" + wiederholt("s11_1,", tiefe);
  lange_liste.back() = ']';
  EXPECT_EQ(wert_lesen<std::vector<tSemester>>(lange_liste + ". ").size(), tiefe);
  // The comma operator nests to the right and the variable sits at the bottom, so the search for
  // variables has to go down all the levels.
  EXPECT_EQ(lesen(wiederholt("a, ", tiefe) + "X. ", 1).front(), "1: " + ungebunden);
}

TEST(TermLeser, HugeAndHostileInput) {
  const std::string riesig(10'000'000, 'x');
  EXPECT_EQ(wert_lesen<std::string>("\"" + riesig + "\". ").size(), riesig.size());
  // The long name is a valid token; the error is at the b behind it.
  EXPECT_EQ(lesen("a" + riesig + " b. ", 1).front(), "1: Syntax error at token 'b': operator or `.' expected");
  // Of 100000 illegal characters only the first is reported, and they cost one term together.
  EXPECT_EQ(lesen(std::string(100'000, '\0') + ". ", 1).front(), "1: Syntax error: Illegal character 0x0 (0) in input");
  // Malformed bytes, in contrast, each end a term of their own, so the second read meets the
  // second byte and the string is not reached.
  EXPECT_EQ(lesen(std::string(100'000, '\xFF') + "\"a\". ", 2),
            (std::vector<std::string>{"1: " + lesefehler_eingabe(), "1: " + lesefehler_eingabe()}));
  // Exponents far outside the range of a float, up or down, still give a float token and thus the
  // type message, not a syntax error.
  EXPECT_EQ(lesen("1." + std::string(100'000, '5') + "e99999999999. 1e-99999999999. ", 2),
            (std::vector<std::string>{"1: " + falsch, "1: " + falsch}));
}

TEST(LesefehlerText, EscapesTheMessage) {
  // The single quote in the message comes out with a backslash, the backquote without one.
  EXPECT_EQ(lesefehler_text({"Syntax error at token `. ': unexpected token at start of (sub)term", 3}),
            "error(\"Syntax error at token `. \\': unexpected token at start of (sub)term\", 3)");
  // The text contains a NUL, so its length comes from sizeof, less the closing NUL. The letter
  // after each hex or octal escape is no digit of it and ends it.
  static const char steuerzeichen[] = "q\"a\\b\nc\td\be\rf\x01g\x7Fh\x0Bi\0j \xC3\xBC~";
  // Control characters without a letter escape in the output become three octal digits between
  // backslashes: 0x7F is \177\, and the carriage return is written as \015\. Bytes above 127 pass
  // unchanged, and the line number is printed as it is, even when negative.
  EXPECT_EQ(lesefehler_text({std::string(steuerzeichen, sizeof steuerzeichen - 1), -5}),
            "error(\"q\\\"a\\\\b\\nc\\td\\be\\015\\f\\001\\g\\177\\h\\013\\i\\000\\j \xC3\xBC~\", -5)");
}

}  // namespace
}  // namespace oberstufe
