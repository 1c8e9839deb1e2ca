#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The name of an animator's state or parameter, or the hash of such a name.
struct AnimatorId {
  AnimatorId(int hash = 0) : hash(hash) {}
  AnimatorId(std::string_view name);
  AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
  AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

  bool operator==(const AnimatorId&) const = default;

  int hash;
};

/// The values that steer one animator. A parameter takes its kind from its first write, and later
/// writes of another kind are ignored; one never written reads as 0.
class AnimatorParameters {
 public:
  enum class Kind { Bool, Number, Trigger };

  void Set(AnimatorId id, Kind kind, float value);
  float Get(AnimatorId id) const;
  bool Contains(AnimatorId id) const { return Find(id) != nullptr; }
  bool IsRaisedTrigger(AnimatorId id) const;

 private:
  struct Parameter {
    AnimatorId id;
    Kind kind;
    float value;
  };

  const Parameter* Find(AnimatorId id) const;

  std::vector<Parameter> _parameters;
};

/// When a transition may be taken: terms joined by "&", each `Name`, `!Name`, a comparison
/// (`Layer == 2`, `Speed > 0.1`) or `end` (the state has played through).
struct AnimatorCondition {
  enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
  struct Term {
    AnimatorId parameter;
    Test test = Test::NotEqual;
    float value = 0.f;
    bool isComparison = false;  ///< Fails until its parameter has been given a value.
  };

  /// Throws std::invalid_argument for a malformed text.
  static AnimatorCondition Parse(std::string_view text);

  /// Whether all terms hold; `needsEnd` is left to the caller.
  bool Holds(const AnimatorParameters& parameters) const;
  bool UsesRaisedTrigger(const AnimatorParameters& parameters) const;
  bool Mentions(AnimatorId parameter) const;

  std::vector<Term> terms;
  bool needsEnd = false;
};

}  // namespace engine
