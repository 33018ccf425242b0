#pragma once
// Collects the tokens of one term and builds the term from them with explicit stacks instead of recursion.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "driver/term_baum.hpp"
#include "driver/term_ergebnis.hpp"
#include "driver/term_token.hpp"

namespace oberstufe {

class TermParser {
 public:
  explicit TermParser(Bytequelle& eingabe) : leser_(eingabe) {}

  // A term stands in the tree; `endzeile` is the line of its closing full stop.
  struct Gelesen {
    std::int64_t endzeile;
  };
  using Ergebnis = std::variant<Gelesen, Lesefehler, Eingabeende>;

  // Reads the next term up to and including its full stop, or up to the token that stops the term.
  Ergebnis lesen(Baum& baum);

 private:
  static constexpr std::uint32_t keine_liste = UINT32_MAX;

  enum class Fortsetzung : std::uint8_t { oben, argument, element, rest, klammer, geschweift, praefix, infix };

  // One pending sub-term: the largest priority it may have and what follows when it is complete.
  struct Rahmen {
    std::uint32_t basis = 0;   // first collected argument or element on the operand stack
    std::uint32_t knoten = 0;  // the compound that receives the arguments
    std::int16_t max = 0;
    std::int16_t prio = 0;  // the operator's own priority
    Fortsetzung art = Fortsetzung::oben;
  };

  std::optional<Lesefehler> parsen();
  const Token& sehen();
  const Token& nehmen();
  void holen();
  void fehler_merken(const Token& token);
  void abfliessen();

  std::string_view text_von(const Token& token) const;
  bool als_atom(const Token& naechstes) const;
  Lesefehler fehler_bei(const Token& token, std::string_view meldung) const;
  Lesefehler fehler_am_ende(std::string_view meldung) const;
  Lesefehler abschlussfehler(std::string_view meldung);

  std::uint32_t blatt(KnotenArt art, const Token& token);
  std::uint32_t atom(std::string_view name);
  std::uint32_t leere_liste();
  std::uint32_t verbund(std::size_t text, std::size_t laenge);
  void argumente_geben(std::uint32_t knoten, std::uint32_t basis);
  std::uint32_t liste(std::uint32_t basis, std::uint32_t rest);

  TokenLeser leser_;
  Baum* baum_ = nullptr;
  Token aktuell_;
  Token vorschau_;
  bool vorschau_da_ = false;
  bool beendet_ = false;  // the full stop, the end of the input or an error that stops the term was read
  bool erstes_ = true;
  bool erstes_war_eingabeende_ = false;
  std::int64_t erste_zeile_ = 1;
  std::optional<Lesefehler> fehler_;         // the first illegal character, lexical or input error
  std::uint32_t leere_liste_ = keine_liste;  // one node serves every empty list of the term
  std::deque<Rahmen> rahmen_;
  std::vector<std::uint32_t> operanden_;
};

}  // namespace oberstufe
