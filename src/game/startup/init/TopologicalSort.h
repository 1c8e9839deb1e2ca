#pragma once

#include "game/Game.h"
#include "game/common/collections/Array2D.h"

namespace quillmoor {

/// Something with a name that must come after other named things.
class ITopologicalNode {
 public:
  virtual ~ITopologicalNode() = default;

  virtual std::string topologicalIdentifier() const = 0;
  virtual std::vector<std::string> topologicalDependencies() const = 0;
};

/// Puts nodes in the order of their dependencies.
class TopologicalSort {
 public:
  using Nodes = std::vector<Shared<ITopologicalNode>>;

  /// Among the nodes whose dependencies are placed, the earliest in `nodes` goes next. Unknown
  /// names are ignored; a cycle throws.
  static Nodes Sort(Nodes nodes);
  /// The first row without a 1, or -1.
  static int FindNodeIndexWithNoDependencies(const Array2D<int>& matrix);
};

}  // namespace quillmoor
