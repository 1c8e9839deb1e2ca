/*
 * Stores the parameters that steer an animator and parses and tests the conditions on them. Names
 * are reduced to hashes, and every value is a float, so booleans, numbers and triggers go through
 * the same comparison. Parse splits a text at "&" and turns each part except "end" into a term;
 * Holds later checks those terms against the current values.
 */
#include "engine/animation/states/AnimatorParameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

using Term = AnimatorCondition::Term;
using Test = AnimatorCondition::Test;

// The two-character operators come first: if "<" were tried before "<=", "Speed <= 2" would leave
// "= 2" to be read as a number.
constexpr std::pair<std::string_view, Test> kOperators[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater}};

std::string_view WithoutSpaces(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

Term ParseTerm(std::string_view text) {
  for (const auto& [symbol, test] : kOperators) {
    const size_t place = text.find(symbol);
    if (place == std::string_view::npos) continue;
    const std::string number(WithoutSpaces(text.substr(place + symbol.size())));
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    // strtof stops at the first character it cannot use, so "2x" is rejected for the "x". An empty
    // number needs its own check, since there the stop is already the terminator.
    if (number.empty() || *end != '\0') {
      throw std::invalid_argument(fmt::format("\"{}\" does not compare with a number", text));
    }
    return {WithoutSpaces(text.substr(0, place)), test, value, true};
  }
  // Catches a single "=" or a "|", which would otherwise become part of a parameter name that
  // nobody sets.
  if (text.find_first_of("=|") != std::string_view::npos) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a condition", text));
  }
  // Both short forms compare with the default value 0. They are not marked as comparisons, so
  // "!Name" also holds while the parameter is unset.
  if (text.starts_with('!')) return {WithoutSpaces(text.substr(1)), Test::Equal};
  return {text, Test::NotEqual};
}

bool Passes(const Term& term, float value) {
  switch (term.test) {
    case Test::Equal:
      return value == term.value;
    case Test::NotEqual:
      return value != term.value;
    case Test::Less:
      return value < term.value;
    case Test::LessOrEqual:
      return value <= term.value;
    case Test::Greater:
      return value > term.value;
    case Test::GreaterOrEqual:
      return value >= term.value;
  }
  return false;
}

}  // namespace

AnimatorId::AnimatorId(std::string_view name) {
  std::uint32_t fnv = 2166136261u;
  // Unsigned arithmetic wraps by definition, where signed overflow would be undefined. Reading
  // unsigned bytes gives the same hash whether or not plain char is signed.
  for (const unsigned char letter : name) fnv = (fnv ^ letter) * 16777619u;
  hash = static_cast<int>(fnv);
}

void AnimatorParameters::Set(AnimatorId id, Kind kind, float value) {
  const auto found = std::ranges::find(_parameters, id, &Parameter::id);
  if (found == _parameters.end()) {
    _parameters.push_back({id, kind, value});
  } else if (found->kind == kind) {
    found->value = value;
  }
}

float AnimatorParameters::Get(AnimatorId id) const {
  const Parameter* parameter = Find(id);
  return parameter ? parameter->value : 0.f;
}

bool AnimatorParameters::IsRaisedTrigger(AnimatorId id) const {
  const Parameter* parameter = Find(id);
  return parameter && parameter->kind == Kind::Trigger && parameter->value != 0.f;
}

const AnimatorParameters::Parameter* AnimatorParameters::Find(AnimatorId id) const {
  for (const Parameter& parameter : _parameters) {
    if (parameter.id == id) return &parameter;
  }
  return nullptr;
}

AnimatorCondition AnimatorCondition::Parse(std::string_view text) {
  AnimatorCondition condition;
  while (!text.empty()) {
    // Without another "&", find returns npos and the rest of the text is the term. "A & B" gives
    // "A", then drops three characters and gives "B".
    const size_t length = std::min(text.find('&'), text.size());
    const std::string_view term = WithoutSpaces(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
    if (term == "end") {
      condition.needsEnd = true;
    } else if (!term.empty()) {
      // Empty parts are skipped, so "A && B" means the same as "A & B", and an empty text gives a
      // condition that holds.
      condition.terms.push_back(ParseTerm(term));
    }
  }
  return condition;
}

bool AnimatorCondition::Holds(const AnimatorParameters& parameters) const {
  return std::ranges::all_of(terms, [&](const Term& term) {
    // Without this, "Layer != 2" would pass on an unset Layer, which reads as 0.
    if (term.isComparison && !parameters.Contains(term.parameter)) return false;
    return Passes(term, parameters.Get(term.parameter));
  });
}

bool AnimatorCondition::UsesRaisedTrigger(const AnimatorParameters& parameters) const {
  return std::ranges::any_of(
      terms, [&](const Term& term) { return parameters.IsRaisedTrigger(term.parameter); });
}

bool AnimatorCondition::Mentions(AnimatorId parameter) const {
  return std::ranges::find(terms, parameter, &Term::parameter) != terms.end();
}

}  // namespace engine
