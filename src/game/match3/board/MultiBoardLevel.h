#pragma once

#include "game/match3/board/BoardTypes.h"

namespace quillmoor {

enum class BoardTransitionType { HorizontalScroll, Fade };

/// The root of a built level; its children are the boards, played one after another.
class MultiBoardLevel : public Component {
  ENGINE_TYPE(MultiBoardLevel, Component)

 public:
  std::vector<Ref<Board>> boards;
  BoardTransitionType boardTransitionType = BoardTransitionType::HorizontalScroll;
  std::vector<std::string> characters;
  std::vector<Shared<LevelCharacterInfo>> levelCharacterInfos;
};

}  // namespace quillmoor
