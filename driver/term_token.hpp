#pragma once
// Tokens of the record stream and the lexer that cuts them from the characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "driver/zeichenquelle.hpp"

namespace oberstufe {

enum class TokenArt : std::uint8_t {
  name,  // bare, graphic or quoted
  variable,
  ganzzahl,
  grosszahl,  // a decimal literal beyond the signed 32-bit range
  gleitzahl,
  zeichenkette,
  sondername,  // "$" and a name
  klammer_auf_nach_layout,
  klammer_auf_direkt,
  klammer_zu,
  eckig_auf,
  eckig_zu,
  geschweift_auf,
  geschweift_zu,
  strich,
  komma,
  ende,  // the full stop that closes a term
  unzulaessiges_zeichen,
  lexikfehler,
  eingabefehler,
  eingabeende,
};

struct Token {
  TokenArt art = TokenArt::eingabeende;
  bool kleinste_zahl = false;  // the big integer 2147483648, which a minus sign turns into the smallest int
  std::int64_t zeile = 1;      // the line on which the token begins
  int zahl = 0;  // integer value; the code of an illegal character; the error number of an input error
  double gleitzahl = 0;
  // Name, variable, string text, big integer digits or lexical error message: a slice of the term's text store.
  std::size_t text = 0;
  std::size_t laenge = 0;
};

// How a token is named in a syntax error message; `text` is the term's text store.
std::string token_beschreibung(const Token& token, std::string_view text);

// The float in the form of a token description: shortest exact digits, always with a point or an exponent.
std::string gleitzahl_text(double wert);

class TokenLeser {
 public:
  explicit TokenLeser(Bytequelle& eingabe) : quelle_(eingabe) {}

  // Reads the next token after layout, comments and line number directives; its text is appended to `text`.
  void lesen(Token& token, std::string& text);

 private:
  bool zeilenkommentar(Token& token);
  bool blockkommentar(Token& token);
  bool zeilenanweisung(Token& token);
  void zahl(Token& token);
  void zitat(Token& token, int anfuehrung);
  void grafischer_name(Token& token);
  void name_aus(Token& token, TokenArt art);
  void lexikfehler(Token& token, std::int64_t zeile, std::string_view meldung);

  Zeichenquelle quelle_;
  std::string* text_ = nullptr;  // the text store of the token being read
};

}  // namespace oberstufe
