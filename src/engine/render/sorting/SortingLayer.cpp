/*
 * Turns layer names into places relative to "Default" and back, using the names in the asset
 * "SortingLayers". Only the number is stored and compared.
 */
#include "engine/render/sorting/SortingLayer.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

class SortingLayerList : public Asset {
  ENGINE_TYPE(SortingLayerList, Asset)

 public:
  std::vector<std::string> names{"Default"};
};

ENGINE_DESCRIBE(SortingLayerList) { ENGINE_FIELDS(names); }

const std::vector<std::string>& Names() {
  // The names are copied at first use, so later changes to the asset are not seen.
  static const std::vector<std::string> names =
      Assets::Get<SortingLayerList>("SortingLayers")->names;
  return names;
}

int IndexOf(std::string_view name) {
  // An unknown name gives the number of names, which Exists relies on.
  return static_cast<int>(std::ranges::find(Names(), name) - Names().begin());
}

std::string Unknown(std::string_view name) {
  return fmt::format("There is no sorting layer \"{}\"", name);
}

}  // namespace

SortingLayer::SortingLayer(std::string_view name) {
  if (Exists(name)) {
    // With the list Back, Default, Tiles, the values are -1, 0 and 1.
    _value = IndexOf(name) - IndexOf("Default");
  } else if (!name.empty()) {
    Log::ErrorOnce(Unknown(name));
  }
}

bool SortingLayer::Exists(std::string_view name) { return IndexOf(name) < std::ssize(Names()); }

const std::string& SortingLayer::Name() const { return Names().at(_value + IndexOf("Default")); }

void SortingLayer::ReadFrom(const Json& json, ReadContext& context) {
  // An unknown name leaves the earlier value in place.
  if (!Exists(json.AsString())) return context.Report(Unknown(json.AsString()));
  *this = json.AsString();
}

Json SortingLayer::WriteJson() const { return Name(); }

}  // namespace engine
