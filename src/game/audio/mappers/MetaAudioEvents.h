#pragma once

#include "engine/scene/Scenes.h"
#include "game/Game.h"

namespace quillmoor {

class ChapterListItem;

/// The music and ambience of a group of rooms.
struct ChapterAudioData {
  ENGINE_STRUCT(ChapterAudioData)

  std::string chapterLocation;        ///< Matches every room whose id contains it.
  std::vector<std::string> musicKey;  ///< The first is the main theme.
  std::string ambianceKey;
  std::vector<std::string> syncWithMusicAudioKeys;  ///< Only with a single theme.
  bool syncSFXWithMusic = false;

  bool playMainTheme = true;
  int lastPlayedIndex = 0;

  /// The main theme at first, then any but the one heard last. Needs two themes or more.
  const std::string& NextTheme();
};

/// Turns the events of the village into its music.
class MetaAudioEvents final : public Component {
  ENGINE_TYPE(MetaAudioEvents, Component)

 public:
  void HandleLocationLoaded(std::string_view locationId);
  void HandleChapterComplete() const;
  void HandleMetaToMatch3() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleSceneLoaded(Ref<Scene> scene, SceneMode mode);
  void OnChapterLocationLoaded(Shared<ChapterData> chapter, Shared<ChapterLocation> location);
  void OnChapterComplete(Shared<ChapterListItem> chapter) { HandleChapterComplete(); }
  void StopFollowingController();
  ChapterAudioData& AudioOf(std::string_view locationId);

  std::string _metaToMatch3MusicAudioKey;
  std::string _decoCompleteMusicAudioKey;
  std::vector<ChapterAudioData> _chapterLocationAudioData;
  Ref<MetaGameController> _metaGameController;  ///< That of the meta scene loaded last.
};

}  // namespace quillmoor
