/*
 * Gives each layer name a fixed index at first use and turns content into masks with one bit for
 * each index.
 */
#include "engine/scene/Layers.h"

#include <deque>

#include "engine/json/Json.h"

namespace engine {
namespace {

std::deque<std::string>& Names() {
  // Names are only appended, and a deque then keeps references from Name valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

int Layers::Index(std::string_view name) {
  auto& names = Names();
  const int index = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // Reached only by a new name when all 64 bits of a mask are taken.
  if (index == kCount) throw std::length_error("No room for the layer " + std::string(name));
  if (index == std::ssize(names)) names.emplace_back(name);
  return index;
}

const std::string& Layers::Name(int index) { return Names().at(index); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask = None();
  for (const std::string_view name : names) mask = mask | Only(Layers::Index(name));
  return mask;
}

void LayerMask::ReadFrom(const Json& json, ReadContext& context) {
  if (json.IsObject()) {
    ReadFrom(json["except"], context);
    // If "except" names only the layer with index 3, its bits are 8, and inverting them leaves out
    // just that layer.
    bits = ~bits;
  } else if (json.IsString()) {
    *this = json.AsString() == "All" ? All() : Of({json.AsString()});
  } else {
    *this = None();
    for (const Json& name : json.Items()) bits |= Of({name.AsString()}).bits;
  }
}

}  // namespace engine
