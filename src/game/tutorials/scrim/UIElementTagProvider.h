#pragma once

#include "game/Game.h"

namespace quillmoor {

class UIElementTag;

/// Lets tutorials find a control by a tag.
class UIElementTagProvider : public Component {
  ENGINE_TYPE(UIElementTagProvider, Component)

 public:
  std::vector<Shared<UIElementTag>>& tags() { return _tags; }

 private:
  std::vector<Shared<UIElementTag>> _tags;
};

}  // namespace quillmoor
