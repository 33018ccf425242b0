/*
 * Builds a term tree from tokens by operator priority, with a stack of frames for the open
 * sub-terms and a stack of node indexes for their finished operands. lesen resets the state, lets
 * parsen build the tree, then drains what is left of the term so that the next call starts behind
 * it. Tokens come through a lookahead of one, and holen filters out the erroneous ones and keeps
 * the first as the error to report. Names in the tree are slices of the text store that the token
 * reader appends to.
 */
#include "driver/term_parser.hpp"

#include <cstdio>
#include <cstring>
#include <string>

#include "driver/term_operatoren.hpp"

namespace oberstufe {

namespace {

constexpr std::string_view vorrang_falsch = "operator precedence error";
constexpr std::string_view unerwartetes_token = "unexpected token at start of (sub)term";

constexpr int hoechste_prio = 1200;
// One below the comma's 1000: in f(a,b) the comma cannot be an operator and so separates
// arguments, while in (a,b) the limit of 1200 lets it join the two. The bar at 1100 is kept out of
// list elements the same way.
constexpr int argument_prio = 999;

// A store that grew for one huge term is given back before the next term.
template <class Behaelter>
void klein_halten(Behaelter& behaelter) {
  // The limit is 1 MiB of capacity for each store; below it the memory is kept for the next term.
  constexpr std::size_t grenze = std::size_t{1} << 20;
  if (behaelter.capacity() * sizeof(typename Behaelter::value_type) > grenze) Behaelter().swap(behaelter);
  behaelter.clear();
}

}  // namespace

TermParser::Ergebnis TermParser::lesen(Baum& baum) {
  klein_halten(baum.text);
  klein_halten(baum.knoten);
  klein_halten(baum.kinder);
  rahmen_.clear();
  klein_halten(operanden_);
  baum.wurzel = 0;
  leere_liste_ = keine_liste;
  baum_ = &baum;
  vorschau_da_ = false;
  beendet_ = false;
  erstes_ = true;
  erstes_war_eingabeende_ = false;
  fehler_.reset();

  std::optional<Lesefehler> syntaxfehler = parsen();
  // At the end of the input parsen has also returned a syntax error for the missing term; this
  // test must come first to discard it.
  if (erstes_war_eingabeende_) return Eingabeende{};
  // Draining comes before the errors are compared, because it may still find an illegal character
  // or a read failure, and that outranks a syntax error found earlier in the term.
  abfliessen();
  if (fehler_) return *fehler_;
  if (syntaxfehler) return *syntaxfehler;
  // On success the last token taken was the full stop, so aktuell_ still holds its line.
  return Gelesen{aktuell_.zeile};
}

// The rest of a failed term is read for its errors only, so its text is not kept.
void TermParser::abfliessen() {
  const std::size_t marke = baum_->text.size();
  while (!beendet_) {
    vorschau_da_ = false;
    holen();
    // Cutting the text back is possible here because holen has already copied the text of a
    // lexical error into its message.
    baum_->text.resize(marke);
  }
}

// The reference points at vorschau_ and stays meaningful until the next token is fetched; nehmen
// alone only copies it.
const Token& TermParser::sehen() {
  if (!vorschau_da_) {
    holen();
    vorschau_da_ = true;
  }
  return vorschau_;
}

const Token& TermParser::nehmen() {
  sehen();
  aktuell_ = vorschau_;
  vorschau_da_ = false;
  return aktuell_;
}

// After the full stop or an error that stops the term, the parser sees only the end of the input.
void TermParser::holen() {
  for (;;) {
    if (beendet_) {
      vorschau_.art = TokenArt::eingabeende;
      return;
    }
    leser_.lesen(vorschau_, baum_->text);
    if (erstes_) {
      erstes_ = false;
      // Noted before the switch below turns an error token into eingabeende, so an error in the
      // first token is not taken for the end of the input.
      erstes_war_eingabeende_ = vorschau_.art == TokenArt::eingabeende;
      erste_zeile_ = vorschau_.zeile;
    }
    switch (vorschau_.art) {
      case TokenArt::ende:
      case TokenArt::eingabeende:
        beendet_ = true;
        return;
      case TokenArt::lexikfehler:
      case TokenArt::eingabefehler:
        fehler_merken(vorschau_);
        beendet_ = true;
        // The parser needs no case of its own for these errors: it sees an end of input, and the
        // message it builds for that gives way to fehler_.
        vorschau_.art = TokenArt::eingabeende;
        return;
      case TokenArt::unzulaessiges_zeichen:
        fehler_merken(vorschau_);
        // An illegal character is skipped and reading goes on, so the rest of the term up to its
        // full stop is still consumed.
        continue;
      default:
        return;
    }
  }
}

void TermParser::fehler_merken(const Token& token) {
  // The first error wins; later ones in the same term are dropped.
  if (fehler_) return;
  std::string meldung;
  if (token.art == TokenArt::unzulaessiges_zeichen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "Syntax error: Illegal character 0x%X (%d) in input",
                  static_cast<unsigned>(token.zahl), token.zahl);
    meldung = puffer;
  } else if (token.art == TokenArt::lexikfehler) {
    meldung = "Syntax error: " + std::string(text_von(token));
  } else {
    // For a failed read the token's number is used as an errno value.
    meldung = std::string("I/O error: read failed: ") + std::strerror(token.zahl);
  }
  fehler_ = Lesefehler{std::move(meldung), token.zeile};
}

std::string_view TermParser::text_von(const Token& token) const {
  return std::string_view(baum_->text).substr(token.text, token.laenge);
}

// A prefix operator stands alone when no term can follow it.
bool TermParser::als_atom(const Token& naechstes) const {
  switch (naechstes.art) {
    case TokenArt::ende:
    case TokenArt::eingabeende:
    case TokenArt::klammer_zu:
    case TokenArt::eckig_zu:
    case TokenArt::geschweift_zu:
    case TokenArt::komma:
    case TokenArt::strich:
      return true;
    case TokenArt::name: {
      const std::string_view name = text_von(naechstes);
      // In "- = x" the minus is an atom, since "=" can only be infix. In "- - x" the second minus
      // may itself be a prefix operator, so the first one takes it as its argument.
      return infix_operator(name) && !praefix_operator(name);
    }
    default:
      return false;
  }
}

Lesefehler TermParser::fehler_bei(const Token& token, std::string_view meldung) const {
  return Lesefehler{"Syntax error at " + token_beschreibung(token, baum_->text) + ": " + std::string(meldung),
                    token.zeile};
}

// An unfinished term is reported at the line of its first token, not at the line where the input
// ran out.
Lesefehler TermParser::fehler_am_ende(std::string_view meldung) const {
  return Lesefehler{"Syntax error: " + std::string(meldung), erste_zeile_};
}

// A sub-term is complete but its closing token does not follow: an operator that did not fit its
// neighbours' priorities is named as such.
Lesefehler TermParser::abschlussfehler(std::string_view meldung) {
  const Token& token = sehen();
  if (token.art == TokenArt::eingabeende) return fehler_am_ende(meldung);
  // Example: in a=b=c the second "=" has 700, above the 699 allowed on the right of the first, and
  // the finished a=b has 700, above the 699 allowed on its left. The token is left over here and
  // is named as a precedence error.
  if (token.art == TokenArt::name && infix_operator(text_von(token))) return fehler_bei(token, vorrang_falsch);
  return fehler_bei(token, meldung);
}

std::uint32_t TermParser::blatt(KnotenArt art, const Token& token) {
  Knoten knoten;
  knoten.art = art;
  knoten.text = token.text;
  knoten.laenge = token.laenge;
  knoten.zahl = token.zahl;
  baum_->knoten.push_back(knoten);
  return static_cast<std::uint32_t>(baum_->knoten.size() - 1);
}

// For names without a token text of their own to point at: the name is appended to the text store
// first.
std::uint32_t TermParser::atom(std::string_view name) {
  Knoten knoten;
  knoten.art = KnotenArt::atom;
  knoten.text = baum_->text.size();
  knoten.laenge = name.size();
  baum_->text += name;
  baum_->knoten.push_back(knoten);
  return static_cast<std::uint32_t>(baum_->knoten.size() - 1);
}

std::uint32_t TermParser::leere_liste() {
  if (leere_liste_ == keine_liste) leere_liste_ = atom("[]");
  return leere_liste_;
}

// A compound is stored when it begins; its arguments follow when it is complete.
std::uint32_t TermParser::verbund(std::size_t text, std::size_t laenge) {
  Knoten knoten;
  knoten.art = KnotenArt::verbund;
  knoten.text = text;
  knoten.laenge = laenge;
  baum_->knoten.push_back(knoten);
  // Callers keep the index, not a pointer, because the node store may move as it grows.
  return static_cast<std::uint32_t>(baum_->knoten.size() - 1);
}

// The operands from `basis` on become the arguments; they leave the operand stack.
void TermParser::argumente_geben(std::uint32_t knoten, std::uint32_t basis) {
  Knoten& k = baum_->knoten[knoten];
  k.kinder = static_cast<std::uint32_t>(baum_->kinder.size());
  k.anzahl = static_cast<std::uint32_t>(operanden_.size() - basis);
  // Copying all arguments at once keeps them adjacent, as Baum::kind requires. For f(a,g(b)) the
  // store receives b for g first, then a and g for f, whose kinder is 1 and anzahl 2.
  baum_->kinder.insert(baum_->kinder.end(), operanden_.begin() + basis, operanden_.end());
  operanden_.resize(basis);
}

// The elements from `basis` on, each in a cell whose tail is the next cell; the last tail is `rest`.
std::uint32_t TermParser::liste(std::uint32_t basis, std::uint32_t rest) {
  // Built from the back, since a cell needs the index of its tail: [a,b] stores the cell of b with
  // the empty list first, then the cell of a pointing to it.
  for (std::size_t i = operanden_.size(); i > basis; --i) {
    Knoten zelle;
    zelle.art = KnotenArt::listenzelle;
    zelle.kinder = static_cast<std::uint32_t>(baum_->kinder.size());
    zelle.anzahl = 2;
    baum_->kinder.push_back(operanden_[i - 1]);
    baum_->kinder.push_back(rest);
    baum_->knoten.push_back(zelle);
    rest = static_cast<std::uint32_t>(baum_->knoten.size() - 1);
  }
  operanden_.resize(basis);
  return rest;
}

// Alternates between two states: with anfang set, a token must begin a sub-term; otherwise term
// and prio describe a finished one, which an operator extends or the top frame receives. An empty
// result means success or an error in fehler_, which lesen tells apart.
std::optional<Lesefehler> TermParser::parsen() {
  rahmen_.push_back({0, 0, hoechste_prio, 0, Fortsetzung::oben});
  std::uint32_t term = 0;
  int prio = 0;
  bool anfang = true;  // a sub-term begins at the next token
  for (;;) {
    if (fehler_) return std::nullopt;  // an erroneous token decides the message whatever the syntax
    if (anfang) {
      const Token& token = nehmen();
      const int max = rahmen_.back().max;
      anfang = false;
      prio = 0;
      switch (token.art) {
        case TokenArt::ganzzahl:
          term = blatt(KnotenArt::ganzzahl, token);
          break;
        case TokenArt::gleitzahl:
          term = blatt(KnotenArt::gleitzahl, token);
          break;
        case TokenArt::zeichenkette:
          term = blatt(KnotenArt::zeichenkette, token);
          break;
        case TokenArt::variable:
          term = blatt(KnotenArt::variable, token);
          break;
        case TokenArt::sondername:
          term = blatt(KnotenArt::sondername, token);
          break;
        case TokenArt::name: {
          // A copy is needed: token refers to aktuell_, which the nehmen calls below overwrite
          // before the name is used.
          const Token name = token;
          const Token& naechstes = sehen();
          const bool minus = text_von(name) == "-";
          // Folds the sign into the number where a term begins. In a-1 the minus follows a
          // finished sub-term and is handled as an infix operator further down.
          if (minus && (naechstes.art == TokenArt::ganzzahl || naechstes.art == TokenArt::gleitzahl)) {
            term = blatt(naechstes.art == TokenArt::ganzzahl ? KnotenArt::ganzzahl : KnotenArt::gleitzahl, naechstes);
            // A based literal may be the smallest int, whose negation wraps to itself, as based literals do.
            baum_->knoten[term].zahl = static_cast<int>(-std::int64_t{naechstes.zahl});
            nehmen();
            break;
          }
          // The magnitude of INT32_MIN does not fit an int, so it arrives as grosszahl and is
          // accepted only behind a minus. Any other grosszahl ends as an unexpected token.
          if (minus && naechstes.art == TokenArt::grosszahl && naechstes.kleinste_zahl) {
            term = blatt(KnotenArt::ganzzahl, naechstes);
            baum_->knoten[term].zahl = INT32_MIN;
            nehmen();
            break;
          }
          // Tested before the prefix operators, so -(a) is a compound written in functional form,
          // whereas a bracket after layout starts the operand of a prefix operator.
          if (naechstes.art == TokenArt::klammer_auf_direkt) {
            nehmen();
            rahmen_.push_back({static_cast<std::uint32_t>(operanden_.size()), verbund(name.text, name.laenge),
                               argument_prio, 0, Fortsetzung::argument});
            anfang = true;
            break;
          }
          const auto op = praefix_operator(text_von(name));
          if (op && !als_atom(naechstes)) {
            // For example f(:- a) fails, as 1200 exceeds the argument limit of 999.
            if (op->prio > max) return fehler_bei(name, vorrang_falsch);
            rahmen_.push_back({static_cast<std::uint32_t>(operanden_.size()), verbund(name.text, name.laenge),
                               static_cast<std::int16_t>(op->rechts), static_cast<std::int16_t>(op->prio),
                               Fortsetzung::praefix});
            anfang = true;
            break;
          }
          term = blatt(KnotenArt::atom, name);
          break;
        }
        case TokenArt::klammer_auf_direkt:
        case TokenArt::klammer_auf_nach_layout:
          rahmen_.push_back({0, 0, hoechste_prio, 0, Fortsetzung::klammer});
          anfang = true;
          break;
        case TokenArt::eckig_auf:
          if (sehen().art == TokenArt::eckig_zu) {
            nehmen();
            term = leere_liste();
          } else {
            rahmen_.push_back(
                {static_cast<std::uint32_t>(operanden_.size()), 0, argument_prio, 0, Fortsetzung::element});
            anfang = true;
          }
          break;
        case TokenArt::geschweift_auf:
          if (sehen().art == TokenArt::geschweift_zu) {
            nehmen();
            term = atom("{}");
          } else {
            rahmen_.push_back({0, 0, hoechste_prio, 0, Fortsetzung::geschweift});
            anfang = true;
          }
          break;
        case TokenArt::komma:
          return fehler_bei(token, vorrang_falsch);
        case TokenArt::eingabeende:
          return fehler_am_ende("unexpected end-of-file at start of sub-term");
        default:
          return fehler_bei(token, unerwartetes_token);
      }
      continue;
    }

    // A sub-term stands complete: an infix operator may extend it within the frame's priority.
    const Token& naechstes = sehen();
    std::optional<Operator> op;
    if (naechstes.art == TokenArt::name) {
      op = infix_operator(text_von(naechstes));
    } else if (naechstes.art == TokenArt::komma) {
      op = infix_operator(",");
    } else if (naechstes.art == TokenArt::strich) {
      op = infix_operator("|");
    }
    // Both sides must fit. In a+b*c the frame right of "+" allows 499, so "*" with 400 takes b as
    // its left argument; in a*b+c the 500 of "+" exceeds 399 and a*b is closed first.
    if (op && op->prio <= rahmen_.back().max && prio <= op->links) {
      std::size_t text = naechstes.text;
      std::size_t laenge = naechstes.laenge;
      if (naechstes.art != TokenArt::name) {
        // Comma and bar tokens are not names, so the one-character functor is written to the text
        // store here.
        text = baum_->text.size();
        laenge = 1;
        baum_->text += naechstes.art == TokenArt::komma ? ',' : '|';
      }
      nehmen();
      operanden_.push_back(term);
      // The base is the position of the left operand just pushed, so the operator later collects
      // both operands.
      rahmen_.push_back({static_cast<std::uint32_t>(operanden_.size() - 1), verbund(text, laenge),
                         static_cast<std::int16_t>(op->rechts), static_cast<std::int16_t>(op->prio),
                         Fortsetzung::infix});
      anfang = true;
      continue;
    }

    const Rahmen fertig = rahmen_.back();
    rahmen_.pop_back();
    switch (fertig.art) {
      case Fortsetzung::praefix:
      case Fortsetzung::infix:
        operanden_.push_back(term);
        argumente_geben(fertig.knoten, fertig.basis);
        // The lookahead is not consumed, so the next round tests it against the enclosing frame,
        // with the operator's own priority now that of the finished term.
        term = fertig.knoten;
        prio = fertig.prio;
        break;
      case Fortsetzung::oben:
        if (naechstes.art != TokenArt::ende) return abschlussfehler("operator or `.' expected");
        nehmen();
        baum_->wurzel = term;
        return std::nullopt;
      case Fortsetzung::argument:
        operanden_.push_back(term);
        if (naechstes.art == TokenArt::komma) {
          nehmen();
          // The same frame goes back with its base unchanged, so the arguments pile up on the
          // operand stack until the bracket closes.
          rahmen_.push_back(fertig);
          anfang = true;
        } else if (naechstes.art == TokenArt::klammer_zu) {
          nehmen();
          argumente_geben(fertig.knoten, fertig.basis);
          term = fertig.knoten;
          prio = 0;
        } else if (naechstes.art == TokenArt::eingabeende) {
          return fehler_am_ende("unexpected end-of-file in argument list");
        } else {
          return abschlussfehler("expected `,', `)', or operator");
        }
        break;
      case Fortsetzung::element:
        operanden_.push_back(term);
        if (naechstes.art == TokenArt::komma) {
          nehmen();
          rahmen_.push_back(fertig);
          anfang = true;
        } else if (naechstes.art == TokenArt::strich) {
          nehmen();
          // The tail frame takes over the base of the elements, which stay on the operand stack.
          // With its limit of 999 neither a comma nor a second bar can follow the tail.
          rahmen_.push_back({fertig.basis, 0, argument_prio, 0, Fortsetzung::rest});
          anfang = true;
        } else if (naechstes.art == TokenArt::eckig_zu) {
          nehmen();
          term = liste(fertig.basis, leere_liste());
          prio = 0;
        } else if (naechstes.art == TokenArt::eingabeende) {
          return fehler_am_ende("unexpected end-of-file in list");
        } else {
          return abschlussfehler("expected comma, `|', `]', or operator");
        }
        break;
      case Fortsetzung::rest:
        if (naechstes.art != TokenArt::eckig_zu) return abschlussfehler("expecting ']' or operator");
        nehmen();
        // The term after the bar replaces the empty list as the last tail: [a,b|c] gives a cell of
        // a, then a cell of b whose tail is c.
        term = liste(fertig.basis, term);
        prio = 0;
        break;
      case Fortsetzung::klammer:
        if (naechstes.art != TokenArt::klammer_zu) return abschlussfehler("expecting `)' or operator");
        nehmen();
        // Brackets add no node but reset the priority to 0, so (a=b)=c is accepted although a=b=c
        // is not.
        prio = 0;
        break;
      case Fortsetzung::geschweift:
        if (naechstes.art != TokenArt::geschweift_zu) return abschlussfehler("expecting `}' or operator");
        nehmen();
        operanden_.push_back(term);
        baum_->text += "{}";
        term = verbund(baum_->text.size() - 2, 2);
        // The base is the term just pushed, so {a,b} gets a single argument, the comma term.
        argumente_geben(term, static_cast<std::uint32_t>(operanden_.size() - 1));
        prio = 0;
        break;
    }
  }
}

}  // namespace oberstufe
