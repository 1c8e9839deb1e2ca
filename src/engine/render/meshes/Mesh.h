#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/geometry/Shapes.h"

namespace engine {

/// A model's triangles. Content lists them, or puts them together from "parts" (docs/rendering.md);
/// code fills the lists, and may change them at any time.
class Mesh final : public Asset, public Geometry {
  ENGINE_TYPE(Mesh, Asset)

 public:
  void Clear() { static_cast<Geometry&>(*this) = {}; }
  /// Whether every triangle names existing vertices and the lists are of one length.
  bool IsWellFormed() const;

  void ReadFrom(const Json& json, ReadContext& context) override;
};

}  // namespace engine
