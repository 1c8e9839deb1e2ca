#pragma once

#include <string>
#include <string_view>

namespace engine {

class Json;
class ReadContext;

/// One of the layers listed, back to front, in the asset "SortingLayers". It converts from its
/// name: `renderer->sortingLayer = "Tiles"`. An unknown name is logged and means "Default".
class SortingLayer {
 public:
  SortingLayer() = default;
  SortingLayer(std::string_view name);
  SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}
  SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

  static bool Exists(std::string_view name);

  const std::string& Name() const;
  /// Its place in the order; 0 for "Default".
  int Value() const { return _value; }
  bool operator==(const SortingLayer&) const = default;

  void ReadFrom(const Json& json, ReadContext& context);
  Json WriteJson() const;

 private:
  int _value = 0;
};

}  // namespace engine
