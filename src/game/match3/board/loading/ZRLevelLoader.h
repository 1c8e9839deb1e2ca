#pragma once

#include "game/match3/board/loading/AbstractMatch3Loader.h"

namespace quillmoor {

class LevelNodeInfo;

/// Loads the level that the `BlackBoard` names, with its character, layout and tuning.
class ZRLevelLoader : public AbstractMatch3Loader {
  ENGINE_TYPE(ZRLevelLoader, AbstractMatch3Loader)

 public:
  static constexpr const char* ROUND_CONFIG_BASE_PATH =
      "Match3/Config/Round/RoundConfigurationDatabase.asset";

  static inline Event<Shared<LevelInfo>> OnLevelInfoLoaded;

  Task<> LoadLayoutAsync(Shared<LevelInfo> level);

 protected:
  Task<> LoadLevelAsync() override;

 private:
  /// The boards of a level that changes them by fading are drawn into a picture that fades.
  void DrawBoardsThroughFadingPicture();
  Shared<LevelNodeInfo> FindLevelNode() const;
  Task<> BuildBoardsAsync(Shared<LevelInfo> level, std::string fileName);
  Task<> LoadBoardBackgroundAsync(Ref<Board> board);
  void LoadCharacter();
  Task<> LoadRoundConfigurationAsync(Shared<LevelInfo> level);
};

}  // namespace quillmoor
