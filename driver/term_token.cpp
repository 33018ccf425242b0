/*
 * Turns characters from a Zeichenquelle into term tokens and words those tokens for syntax error
 * messages. lesen skips layout, comments and line directives, then chooses a branch by the next
 * one or two characters, and the branch fills the token with a number or with a slice of the
 * shared text store. Slices are offset and length rather than pointers, so they survive the growth
 * of the store. A failure is delivered as a token too: a lexical error keeps its message in the
 * store, an input error carries an error number. The private helpers write through text_, which
 * lesen sets before it calls them.
 */
#include "driver/term_token.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace oberstufe {

namespace {

// The end marker of the character source, not to be mixed up with TokenArt::ende, the full stop
// that closes a term.
constexpr int ende = Zeichenquelle::ende;

constexpr bool ist_fehler(int z) { return Zeichenquelle::ist_fehler(z); }
constexpr bool ist_layout(int z) { return z == ' ' || (z >= '\t' && z <= '\r'); }
constexpr bool ist_klein(int z) { return z >= 'a' && z <= 'z'; }
constexpr bool ist_gross(int z) { return z >= 'A' && z <= 'Z'; }
constexpr bool ist_ziffer(int z) { return z >= '0' && z <= '9'; }
// Accepts ASCII only and no line feed, as nehmen_solange demands of its predicate.
constexpr bool ist_namenszeichen(int z) { return ist_klein(z) || ist_gross(z) || ist_ziffer(z) || z == '_'; }

constexpr std::string_view grafische_zeichen = "!#$&*+-./:<=>?@\\^~";

constexpr bool ist_grafisch(int z) {
  // The range test comes before the cast because narrowing would fold other codes onto ASCII:
  // 0x12B would turn into 0x2B, a plus sign.
  return z > 0 && z < 0x80 && grafische_zeichen.find(static_cast<char>(z)) != std::string_view::npos;
}

// The escapes of one letter that stand for a control character.
constexpr std::string_view steuer_buchstaben = "abfnrtv";
// Matched to steuer_buchstaben by index, so both must change together: 'n' and the line feed both
// stand at index 3.
constexpr std::string_view steuer_zeichen = "\a\b\f\n\r\t\v";

constexpr int hexwert(int z) {
  if (ist_ziffer(z)) return z - '0';
  if (z >= 'a' && z <= 'f') return z - 'a' + 10;
  if (z >= 'A' && z <= 'F') return z - 'A' + 10;
  // The end marker and error characters are negative and end up here as well, so digit loops stop
  // on them without a test of their own.
  return -1;
}

// Digit value in base 2, 8 or 16; -1 for a character that is no digit of that base.
constexpr int ziffer_in_basis(int z, int basis) {
  // A -1 from hexwert is below every base and passes through unchanged; '9' in base 8 gives 9,
  // which is not below 8, and becomes -1.
  const int wert = hexwert(z);
  return wert < basis ? wert : -1;
}

constexpr std::uint32_t groesster_code = 0x10FFFF;

// Keeps a growing escape code just above the largest code, so long digit runs cannot overflow.
constexpr std::uint32_t saettigen(std::uint64_t wert) {
  // Once above the limit the value stays there: 0x110000 times 16 is computed in 64 bits and cut
  // back to 0x110000, which later range checks still recognise as too large.
  return wert > groesster_code ? groesster_code + 1 : static_cast<std::uint32_t>(wert);
}

// Appends one to four bytes by the size of the code. For 0xE4 the second branch gives 0xC0 | 3 =
// 0xC3 and 0x80 | 0x24 = 0xA4.
void utf8_anhaengen(std::string& text, std::uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// `fehlerzeichen` is the error character of the source that the token met first.
void eingabefehler(Token& token, std::int64_t zeile, int fehlerzeichen) {
  token.art = TokenArt::eingabefehler;
  token.zeile = zeile;
  token.zahl = Zeichenquelle::fehlernummer(fehlerzeichen);
}

// Reads the text between two quotes; after the first error it reads on to the closing quote by the
// same rules, so the whole quoted text belongs to the failed token.
class Zitatleser {
 public:
  Zitatleser(Zeichenquelle& quelle, std::string& text, int anfuehrung)
      : quelle_(quelle), text_(text), anfuehrung_(anfuehrung) {}

  // Reads up to and including the closing quote; the opening quote is already taken.
  void lesen() {
    for (;;) {
      // Taken before the tests, so each round moves the source on, after an error as well.
      const int z = quelle_.nehmen();
      if (z == ende) {
        melden("unterminated quote");
        return;
      }
      if (ist_fehler(z)) {
        eingabe_melden(z);
      } else if (z == anfuehrung_) {
        // A doubled quote stands for one quote character, a single one closes the text: 'a''b'
        // yields a'b. Only the character after the quote can tell the two apart.
        if (quelle_.sehen() != anfuehrung_) return;
        quelle_.nehmen();
        anhaengen(static_cast<std::uint32_t>(z));
      } else if (z == 0) {
        melden("invalid character in quoted name");
      } else if (z == '\\') {
        fluchtfolge();
      } else {
        // A raw line feed lands here too, so quoted text may span lines.
        anhaengen(static_cast<std::uint32_t>(z));
      }
    }
  }

  bool hat_fehler() const { return fehlerart_ != Fehlerart::keiner; }
  bool eingabe_kaputt() const { return fehlerart_ == Fehlerart::eingabe; }
  int fehlerzeichen() const { return fehlerzeichen_; }
  const char* meldung() const { return meldung_; }

 private:
  enum class Fehlerart { keiner, lexikalisch, eingabe };

  void melden(const char* meldung) {
    // The first error wins; what follows it is read only to find the closing quote.
    if (hat_fehler()) return;
    fehlerart_ = Fehlerart::lexikalisch;
    meldung_ = meldung;
  }

  void eingabe_melden(int zeichen) {
    if (hat_fehler()) return;
    fehlerart_ = Fehlerart::eingabe;
    fehlerzeichen_ = zeichen;
  }

  void anhaengen(std::uint32_t code) {
    // Text after an error would be thrown away, since zitat cuts the store back to the start of
    // the token.
    if (!hat_fehler()) utf8_anhaengen(text_, code);
  }

  void code_anhaengen(std::uint32_t code) {
    if (code == 0) {
      melden("null character is illegal in strings and names");
    } else {
      anhaengen(code);
    }
  }

  // After a backslash. The end of the input is left to the caller, which reports the open quote.
  void fluchtfolge() {
    const int z = quelle_.sehen();
    if (z == ende) return;
    quelle_.nehmen();
    // An error character is below every ASCII code, so it has to leave before the z < 0x80 test
    // and the cast below.
    if (ist_fehler(z)) return eingabe_melden(z);
    if (z == '\\' || z == '\'' || z == '"' || z == '`') return anhaengen(static_cast<std::uint32_t>(z));
    // Without the bound, code 0x161 would narrow to 0x61 and count as the letter 'a'.
    const auto stelle = z < 0x80 ? steuer_buchstaben.find(static_cast<char>(z)) : std::string_view::npos;
    if (stelle != std::string_view::npos) return anhaengen(static_cast<unsigned char>(steuer_zeichen[stelle]));
    // A backslash before a line feed joins two lines and adds nothing to the text. A carriage
    // return counts only together with the line feed after it; alone it is an invalid escape.
    if (z == '\n') return;
    if (z == '\r' && quelle_.sehen() == '\n') {
      quelle_.nehmen();
      return;
    }
    if (z == 'x') return hex_fluchtfolge();
    if (z == 'u') return unicode_fluchtfolge(4);
    if (z == 'U') return unicode_fluchtfolge(8);
    if (ist_ziffer(z)) return oktal_fluchtfolge(z);
    melden("invalid escape character");
  }

  void hex_fluchtfolge() {
    std::uint32_t code = 0;
    int ziffern = 0;
    for (int wert; (wert = hexwert(quelle_.sehen())) >= 0; ++ziffern) {
      quelle_.nehmen();
      code = saettigen(std::uint64_t{code} * 16 + static_cast<std::uint32_t>(wert));
    }
    if (quelle_.sehen() != '\\') {
      // The offending character is not taken, so a quote at this spot can still close the text. At
      // the end of the input lesen reports the open quote instead.
      if (quelle_.sehen() != ende) melden("unterminated hex escape");
      return;
    }
    quelle_.nehmen();
    if (ziffern == 0) {
      melden("empty hex escape");
    } else if (code > groesster_code) {
      melden("invalid hex escape");
    } else {
      code_anhaengen(code);
    }
  }

  // Takes exactly `ziffern` digits and no closing backslash. A wrong character stays in the
  // source, so a closing quote is still seen.
  void unicode_fluchtfolge(int ziffern) {
    std::uint32_t code = 0;
    for (int i = 0; i < ziffern; ++i) {
      const int wert = hexwert(quelle_.sehen());
      if (wert < 0) {
        if (quelle_.sehen() != ende) melden("invalid hex character in Unicode escape");
        return;
      }
      quelle_.nehmen();
      // Eight hex digits fill 32 bits exactly, so this cannot overflow and needs no saettigen.
      code = code * 16 + static_cast<std::uint32_t>(wert);
    }
    // D800 to DFFF are UTF-16 surrogates, which are not characters of their own.
    if (code > groesster_code || (code >= 0xD800 && code <= 0xDFFF)) {
      melden("invalid Unicode character code");
    } else {
      code_anhaengen(code);
    }
  }

  // The whole digit run and an optional closing backslash belong to the escape, also when it is invalid.
  void oktal_fluchtfolge(int erste) {
    bool ungueltige_ziffer = erste >= '8';
    std::uint32_t code = static_cast<std::uint32_t>(erste - '0');
    while (ist_ziffer(quelle_.sehen())) {
      const int ziffer = quelle_.nehmen() - '0';
      if (ziffer >= 8) ungueltige_ziffer = true;
      code = saettigen(std::uint64_t{code} * 8 + static_cast<std::uint32_t>(ziffer));
    }
    if (quelle_.sehen() == '\\') quelle_.nehmen();
    if (ungueltige_ziffer || code > groesster_code) {
      melden("invalid octal escape");
    } else {
      code_anhaengen(code);
    }
  }

  // Both references belong to the caller; a Zitatleser lives only for the one quoted text.
  Zeichenquelle& quelle_;
  std::string& text_;
  int anfuehrung_;
  Fehlerart fehlerart_ = Fehlerart::keiner;
  const char* meldung_ = "";
  int fehlerzeichen_ = 0;
};

}  // namespace

std::string gleitzahl_text(double wert) {
  char puffer[64];
  const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
  std::string text(puffer, ergebnis.ptr);
  // A bare digit string would look like an integer, so 3 becomes 3.0. Forms such as 1e+20 stay as
  // they are, and the 'n' in the search set keeps inf and nan from getting a fraction.
  if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
  return text;
}

std::string token_beschreibung(const Token& token, std::string_view text) {
  // `text` must be the store into which the token was read; an offset beyond its end makes substr
  // throw.
  const std::string_view eigen = text.substr(token.text, token.laenge);
  switch (token.art) {
    case TokenArt::name:
      return "token '" + std::string(eigen) + "'";
    case TokenArt::variable:
      return "variable `" + std::string(eigen) + "'";
    case TokenArt::ganzzahl:
      // Printed from the value, not the spelling: 0x1F is named 31, and character constants and
      // based numbers leave no text in the store.
      return "integer `" + std::to_string(token.zahl) + "'";
    case TokenArt::grosszahl:
      return "big integer `" + std::string(eigen) + "'";
    case TokenArt::gleitzahl:
      return "float `" + gleitzahl_text(token.gleitzahl) + "'";
    case TokenArt::zeichenkette:
      return "string \"" + std::string(eigen) + "\"";
    case TokenArt::sondername:
      return "implementation-defined `$" + std::string(eigen) + "'";
    case TokenArt::klammer_auf_nach_layout:
      return "token ` ('";
    case TokenArt::klammer_auf_direkt:
      return "token `('";
    case TokenArt::klammer_zu:
      return "token `)'";
    case TokenArt::eckig_auf:
      return "token `['";
    case TokenArt::eckig_zu:
      return "token `]'";
    case TokenArt::geschweift_auf:
      return "token `{'";
    case TokenArt::geschweift_zu:
      return "token `}'";
    case TokenArt::strich:
      return "token `|'";
    case TokenArt::komma:
      return "token `,'";
    case TokenArt::ende:
      return "token `. '";
    case TokenArt::unzulaessiges_zeichen:
    case TokenArt::lexikfehler:
    case TokenArt::eingabefehler:
    case TokenArt::eingabeende:
      break;
  }
  return "end-of-file";
}

void TokenLeser::lesen(Token& token, std::string& text) {
  // The caller may reuse a token, so each field is reset before anything can fail.
  token.art = TokenArt::eingabeende;
  token.kleinste_zahl = false;
  token.zahl = 0;
  token.gleitzahl = 0;
  // Set before the skipping loop because a broken comment or directive calls lexikfehler, which
  // cuts the store back to this offset.
  token.text = text.size();
  token.laenge = 0;
  text_ = &text;
  bool nach_layout = false;
  for (;;) {
    const int z = quelle_.sehen();
    if (ist_layout(z)) {
      quelle_.nehmen();
    } else if (z == '%') {
      // On false the helper has already turned the token into the failure, and lesen must return
      // without touching it.
      if (!zeilenkommentar(token)) return;
    } else if (z == '/' && quelle_.sehen2() == '*') {
      if (!blockkommentar(token)) return;
    } else if (z == '#') {
      // At the start of a token '#' opens a directive wherever it stands in the line; further
      // inside a graphic name, as in +#, it is an ordinary character.
      if (!zeilenanweisung(token)) return;
    } else {
      break;
    }
    // Reached only after something was skipped, so a comment separates tokens just as a blank
    // does.
    nach_layout = true;
  }
  // Read after the skipping and before the token's first character is taken, which makes it the
  // line where the token begins.
  token.zeile = quelle_.zeile();
  token.text = text.size();
  const int z = quelle_.sehen();
  // Handled ahead of the switch, whose default would report it as an illegal character.
  if (ist_fehler(z)) {
    quelle_.nehmen();
    return eingabefehler(token, token.zeile, z);
  }
  if (ist_klein(z)) return name_aus(token, TokenArt::name);
  if (ist_gross(z) || z == '_') return name_aus(token, TokenArt::variable);
  if (ist_ziffer(z)) return zahl(token);
  // A case that breaks leaves its single character to the nehmen behind the switch. A case that
  // returns has had its characters taken already or, at the end of the input, has none to take.
  switch (z) {
    case ende:
      token.art = TokenArt::eingabeende;
      return;
    case '"':
    case '\'':
      quelle_.nehmen();
      return zitat(token, z);
    case '(':
      // The distinction lets a reader of the tokens tell f(x) from f (x).
      token.art = nach_layout ? TokenArt::klammer_auf_nach_layout : TokenArt::klammer_auf_direkt;
      break;
    case ')':
      token.art = TokenArt::klammer_zu;
      break;
    case '[':
      token.art = TokenArt::eckig_auf;
      break;
    case ']':
      token.art = TokenArt::eckig_zu;
      break;
    case '{':
      token.art = TokenArt::geschweift_auf;
      break;
    case '}':
      token.art = TokenArt::geschweift_zu;
      break;
    case '|':
      token.art = TokenArt::strich;
      break;
    case ',':
      token.art = TokenArt::komma;
      break;
    case ';':
    case '`':
      token.art = TokenArt::name;
      text += static_cast<char>(z);
      token.laenge = 1;
      break;
    case '.': {
      const int danach = quelle_.sehen2();
      // The full stop needs layout, a comment sign or the end of the input behind it, and that
      // character stays in the source. In a.b the point is a name instead, and before a graphic
      // character it begins a longer name.
      if (ist_layout(danach) || danach == '%' || danach == ende) {
        token.art = TokenArt::ende;
        break;
      }
      if (ist_grafisch(danach)) return grafischer_name(token);
      token.art = TokenArt::name;
      text += '.';
      token.laenge = 1;
      break;
    }
    case '$': {
      const int danach = quelle_.sehen2();
      if (ist_klein(danach)) {
        // The '$' is dropped from the text; token_beschreibung puts it back.
        quelle_.nehmen();
        return name_aus(token, TokenArt::sondername);
      }
      if (ist_grafisch(danach)) return grafischer_name(token);
      token.art = TokenArt::name;
      text += '$';
      token.laenge = 1;
      break;
    }
    default:
      if (ist_grafisch(z)) return grafischer_name(token);
      token.art = TokenArt::unzulaessiges_zeichen;
      token.zahl = z;
      break;
  }
  quelle_.nehmen();
}

void TokenLeser::lexikfehler(Token& token, std::int64_t zeile, std::string_view meldung) {
  token.art = TokenArt::lexikfehler;
  token.zeile = zeile;
  // Drops whatever part of the token was already stored, so the message starts at token.text.
  // `meldung` must therefore not point into the store.
  text_->resize(token.text);
  *text_ += meldung;
  token.laenge = meldung.size();
}

void TokenLeser::name_aus(Token& token, TokenArt art) {
  token.art = art;
  quelle_.nehmen_solange(ist_namenszeichen, *text_);
  // The growth of the store is the length, which holds only because nothing else was appended
  // since token.text was set.
  token.laenge = text_->size() - token.text;
}

void TokenLeser::grafischer_name(Token& token) {
  token.art = TokenArt::name;
  quelle_.nehmen_solange(ist_grafisch, *text_);
  token.laenge = text_->size() - token.text;
}

// A comment that holds bytes that are not UTF-8, or whose reading fails, is the failed token as a whole.
bool TokenLeser::zeilenkommentar(Token& token) {
  const std::int64_t zeile = quelle_.zeile();
  int erster_fehler = 0;
  // The line feed is left for the loop in lesen, which skips it as layout. Reading goes on after
  // an error character, so the rest of the comment is not taken for tokens.
  for (int z = quelle_.sehen(); z != ende && z != '\n'; z = quelle_.sehen()) {
    quelle_.nehmen();
    if (ist_fehler(z) && erster_fehler == 0) erster_fehler = z;
  }
  if (erster_fehler != 0) eingabefehler(token, zeile, erster_fehler);
  return erster_fehler == 0;
}

bool TokenLeser::blockkommentar(Token& token) {
  // Kept from the start, since an unterminated comment is reported where it opens and not at the
  // end of the input.
  const std::int64_t zeile = quelle_.zeile();
  quelle_.nehmen();
  quelle_.nehmen();
  int erster_fehler = 0;
  for (;;) {
    const int z = quelle_.nehmen();
    if (z == ende) {
      // An earlier input error takes precedence and is reported below. A failed read arrives that
      // way: first its error character, then the end.
      if (erster_fehler == 0) lexikfehler(token, zeile, "unterminated '/*' comment");
      break;
    }
    if (ist_fehler(z)) {
      if (erster_fehler == 0) erster_fehler = z;
    } else if (z == '*' && quelle_.sehen() == '/') {
      quelle_.nehmen();
      if (erster_fehler == 0) return true;
      break;
    }
  }
  if (erster_fehler != 0) eingabefehler(token, zeile, erster_fehler);
  return false;
}

// Accepts '#', digits and a line feed with nothing between them; a blank is already an invalid
// character. False means the token holds the error.
bool TokenLeser::zeilenanweisung(Token& token) {
  const std::int64_t zeile = quelle_.zeile();
  quelle_.nehmen();
  std::string ziffern;
  std::int64_t wert = 0;
  for (;;) {
    const int z = quelle_.sehen();
    if (ist_ziffer(z)) {
      quelle_.nehmen();
      ziffern += static_cast<char>(z);
      // Clamped one above the largest int, so any number of digits stays out of range without
      // overflow, while `ziffern` keeps the original spelling for the message.
      wert = std::min<std::int64_t>(wert * 10 + (z - '0'), std::int64_t{INT_MAX} + 1);
      continue;
    }
    if (z == '\n') {
      // Taken before zeile_setzen, because taking a line feed raises the count; the other way
      // round the next line would be numbered one too high.
      quelle_.nehmen();
      // A directive without digits leaves 0 and is rejected here too.
      if (wert < 1 || wert > INT_MAX) {
        lexikfehler(token, zeile, "invalid line number `" + ziffern + "' in `#' line number directive");
        return false;
      }
      quelle_.zeile_setzen(wert);
      return true;
    }
    if (z == ende) {
      lexikfehler(token, zeile, "unexpected end-of-file in `#' line number directive");
      return false;
    }
    // The offending character is consumed, so the next call continues behind it.
    quelle_.nehmen();
    if (ist_fehler(z)) {
      eingabefehler(token, zeile, z);
      return false;
    }
    std::string zeichen;
    if (z == 0) {
      zeichen = "NUL";
    } else {
      utf8_anhaengen(zeichen, static_cast<std::uint32_t>(z));
    }
    lexikfehler(token, zeile, "invalid character `" + zeichen + "' in `#' line number directive");
    return false;
  }
}

// Reads character constants, based integers, decimal integers and floats. No sign is handled here:
// a minus before the digits is a token of its own.
void TokenLeser::zahl(Token& token) {
  std::string& text = *text_;
  const int erste = quelle_.nehmen();
  if (erste == '0') {
    const int z = quelle_.sehen();
    // One character is taken as it stands and its code is the value: 0'a is 97.
    if (z == '\'') {
      quelle_.nehmen();
      const int code = quelle_.sehen();
      if (code == ende) return lexikfehler(token, token.zeile, "unterminated char code constant");
      quelle_.nehmen();
      if (ist_fehler(code)) return eingabefehler(token, token.zeile, code);
      token.art = TokenArt::ganzzahl;
      token.zahl = code;
      return;
    }
    const int basis = z == 'b' ? 2 : z == 'o' ? 8 : z == 'x' ? 16 : 0;
    if (basis != 0) {
      quelle_.nehmen();
      // At least one digit must follow the base letter, so 0b2 is an error rather than a 0
      // followed by a name.
      if (ziffer_in_basis(quelle_.sehen(), basis) < 0) {
        constexpr const char* meldungen[] = {"unterminated binary constant", "unterminated octal constant",
                                             "unterminated hex constant"};
        return lexikfehler(token, token.zeile, meldungen[basis == 2 ? 0 : basis == 8 ? 1 : 2]);
      }
      std::uint32_t wert = 0;  // taken modulo 2^32
      for (int ziffer; (ziffer = ziffer_in_basis(quelle_.sehen(), basis)) >= 0;) {
        quelle_.nehmen();
        wert = wert * static_cast<std::uint32_t>(basis) + static_cast<std::uint32_t>(ziffer);
      }
      token.art = TokenArt::ganzzahl;
      // The upper half of the 32-bit range turns negative: 0xFFFFFFFF becomes -1.
      token.zahl = static_cast<int>(static_cast<std::int32_t>(wert));
      return;
    }
  }
  text += static_cast<char>(erste);
  quelle_.nehmen_solange(ist_ziffer, text);
  // Size of the whole store after the integer digits; any growth beyond it means that a fraction
  // or an exponent was read.
  const std::size_t ganzteil = text.size();
  // Two characters of lookahead keep the full stop apart from a decimal point: "1." before a blank
  // is the integer 1 and the end of the term.
  if (quelle_.sehen() == '.' && ist_ziffer(quelle_.sehen2())) {
    text += static_cast<char>(quelle_.nehmen());
    quelle_.nehmen_solange(ist_ziffer, text);
  }
  if (quelle_.sehen() == 'e' || quelle_.sehen() == 'E') {
    text += static_cast<char>(quelle_.nehmen());
    if (quelle_.sehen() == '+' || quelle_.sehen() == '-') text += static_cast<char>(quelle_.nehmen());
    // An 'e' directly after digits commits to a float, so 12e without digits behind it is an
    // error, while 1e5 is valid without a point.
    if (!ist_ziffer(quelle_.sehen())) {
      return lexikfehler(token, token.zeile, "unterminated exponent in float token");
    }
    quelle_.nehmen_solange(ist_ziffer, text);
  }
  token.laenge = text.size() - token.text;
  if (text.size() != ganzteil) {
    token.art = TokenArt::gleitzahl;
    // The token is the last text in the store, so the terminating null of c_str ends the number.
    token.gleitzahl = std::strtod(text.c_str() + token.text, nullptr);
    return;
  }
  std::int64_t wert = 0;
  for (std::size_t i = token.text; i < text.size(); ++i) {
    // The limit is 2147483649, one above the value that kleinste_zahl has to recognise.
    // 21474836480 passes through 2147483648 and is then clamped to 2147483649, so it is not
    // mistaken for that value.
    wert = std::min<std::int64_t>(wert * 10 + (text[i] - '0'), std::int64_t{INT_MAX} + 2);
  }
  if (wert > INT_MAX) {
    token.art = TokenArt::grosszahl;
    token.kleinste_zahl = wert == std::int64_t{INT_MAX} + 1;
    return;
  }
  token.art = TokenArt::ganzzahl;
  token.zahl = static_cast<int>(wert);
}

void TokenLeser::zitat(Token& token, int anfuehrung) {
  std::string& text = *text_;
  Zitatleser leser(quelle_, text, anfuehrung);
  leser.lesen();
  // Tested first because hat_fehler is true for input errors as well.
  if (leser.eingabe_kaputt()) {
    text.resize(token.text);
    return eingabefehler(token, token.zeile, leser.fehlerzeichen());
  }
  if (leser.hat_fehler()) {
    return lexikfehler(token, token.zeile, leser.meldung());
  }
  token.art = anfuehrung == '"' ? TokenArt::zeichenkette : TokenArt::name;
  token.laenge = text.size() - token.text;
}

}  // namespace oberstufe
