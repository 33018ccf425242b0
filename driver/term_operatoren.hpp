/*
 * Maps an operator name to the priority limits a parser compares while it builds a term. The
 * tables hold name, priority and type; a lookup scans one table and als_operator derives the
 * argument limits from the type. Infix and prefix tables are separate because names such as "-"
 * stand in both, so the caller picks the table by position.
 */
#pragma once
// The operators of the term syntax with their priorities and the largest priority of their arguments.
#include <array>
#include <optional>
#include <string_view>

namespace oberstufe {

// The f marks the operator, x an argument of strictly lower priority, y one that may be equal. So
// yfx groups to the left, xfy to the right, and xfx does not chain.
enum class OperatorTyp { xfx, xfy, yfx, fy, fx };

struct OperatorEintrag {
  std::string_view name;
  int prio;
  OperatorTyp typ;
};

struct Operator {
  int prio;
  int links;   // largest priority of the left argument (infix only)
  int rechts;  // largest priority of the right or only argument
};

// The array size is written out, so a new operator needs the count raised as well.
inline constexpr std::array<OperatorEintrag, 37> infix_operatoren = {{
    {":-", 1200, OperatorTyp::xfx},  {"-->", 1200, OperatorTyp::xfx}, {";", 1100, OperatorTyp::xfy},
    {"|", 1100, OperatorTyp::xfy},   {"->", 1050, OperatorTyp::xfy},  {",", 1000, OperatorTyp::xfy},
    {"=", 700, OperatorTyp::xfx},    {"\\=", 700, OperatorTyp::xfx},  {"==", 700, OperatorTyp::xfx},
    {"\\==", 700, OperatorTyp::xfx}, {"@<", 700, OperatorTyp::xfx},   {"@>", 700, OperatorTyp::xfx},
    {"@=<", 700, OperatorTyp::xfx},  {"@>=", 700, OperatorTyp::xfx},  {"=..", 700, OperatorTyp::xfx},
    {"is", 700, OperatorTyp::xfx},   {"=:=", 700, OperatorTyp::xfx},  {"=\\=", 700, OperatorTyp::xfx},
    {"<", 700, OperatorTyp::xfx},    {">", 700, OperatorTyp::xfx},    {"=<", 700, OperatorTyp::xfx},
    {">=", 700, OperatorTyp::xfx},   {"+", 500, OperatorTyp::yfx},    {"-", 500, OperatorTyp::yfx},
    {"/\\", 500, OperatorTyp::yfx},  {"\\/", 500, OperatorTyp::yfx},  {"*", 400, OperatorTyp::yfx},
    {"/", 400, OperatorTyp::yfx},    {"//", 400, OperatorTyp::yfx},   {"rem", 400, OperatorTyp::yfx},
    {"mod", 400, OperatorTyp::yfx},  {"<<", 400, OperatorTyp::yfx},   {">>", 400, OperatorTyp::yfx},
    {"div", 400, OperatorTyp::yfx},  {"xor", 400, OperatorTyp::yfx},  {"**", 200, OperatorTyp::xfx},
    {"^", 200, OperatorTyp::xfy},
}};

inline constexpr std::array<OperatorEintrag, 6> praefix_operatoren = {{
    {":-", 1200, OperatorTyp::fx},
    {"?-", 1200, OperatorTyp::fx},
    {"\\+", 900, OperatorTyp::fy},
    {"-", 200, OperatorTyp::fy},
    {"+", 200, OperatorTyp::fy},
    {"\\", 200, OperatorTyp::fy},
}};

// For "-" (500, yfx) the limits are 500 left and 499 right, so a-b-c becomes (a-b)-c. For "="
// (700, xfx) both are 699, which rules out a=b=c without brackets.
constexpr Operator als_operator(const OperatorEintrag& e) {
  switch (e.typ) {
    case OperatorTyp::xfx:
      return {e.prio, e.prio - 1, e.prio - 1};
    case OperatorTyp::xfy:
      return {e.prio, e.prio - 1, e.prio};
    case OperatorTyp::yfx:
      return {e.prio, e.prio, e.prio - 1};
    case OperatorTyp::fy:
      return {e.prio, 0, e.prio};
    case OperatorTyp::fx:
      return {e.prio, 0, e.prio - 1};
  }
  // Reached when typ holds none of the enumerators; all three numbers are then 0.
  return {};
}

constexpr std::optional<Operator> infix_operator(std::string_view name) {
  for (const auto& e : infix_operatoren) {
    if (e.name == name) return als_operator(e);
  }
  return std::nullopt;
}

constexpr std::optional<Operator> praefix_operator(std::string_view name) {
  for (const auto& e : praefix_operatoren) {
    if (e.name == name) return als_operator(e);
  }
  return std::nullopt;
}

}  // namespace oberstufe
