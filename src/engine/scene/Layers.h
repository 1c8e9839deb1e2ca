#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Json;
class ReadContext;

/// Object layers, which cameras and ray casts choose by. A name gets its index at first use;
/// "Default" is 0.
class Layers {
 public:
  static constexpr int kCount = 64;
  static int Index(std::string_view name);
  static const std::string& Name(int index);
};

/// A set of layers. In content: "All", a name, a list of names, or {"except": [names]}.
struct LayerMask {
  uint64_t bits = ~uint64_t{0};

  static LayerMask All() { return {}; }
  static LayerMask None() { return {0}; }
  static LayerMask Only(int layer) { return {uint64_t{1} << layer}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(int layer) const { return (bits >> layer) & 1; }
  LayerMask operator~() const { return {~bits}; }
  LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  bool operator==(const LayerMask&) const = default;

  void ReadFrom(const Json& json, ReadContext& context);
};

}  // namespace engine
