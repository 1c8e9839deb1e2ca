/*
 * Chooses the music and ambience of the village, and the music of the level map, as scenes and
 * rooms load. Awake listens for loaded scenes; the meta scene leads to its MetaGameController,
 * whose OnChapterLocationLoaded passes a room's uid to HandleLocationLoaded, which picks a
 * ChapterAudioData and starts its sound. The theme played last is kept in that entry, so the
 * choice carries over from one visit to the next. Chapter completion and the move to a match each
 * play a key of their own.
 */
#include "game/audio/mappers/MetaAudioEvents.h"

#include "engine/reflect/Describe.h"
#include "engine/system/Random.h"
#include "game/audio/AudioManager.h"
#include "game/match3/config/BlackBoard.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/launch/IMatch3GameMode.h"
#include "game/meta/world/locations/ChapterLocation.h"
#include "game/startup/boot/Service.h"
#include "game/ui/screens/level/NivoraPreLevelPopup.h"

namespace quillmoor {
namespace {

constexpr float kRoomFadeOutSeconds = 2.5f;
constexpr float kRoomFadeInSeconds = 1.5f;
constexpr float kMapFadeSeconds = 0.5f;

}  // namespace

ENGINE_DESCRIBE(ChapterAudioData) {
  ENGINE_FIELDS(chapterLocation, musicKey, ambianceKey, syncWithMusicAudioKeys, syncSFXWithMusic);
}

const std::string& ChapterAudioData::NextTheme() {
  const int count = int(musicKey.size());
  // The first call clears playMainTheme and leaves the index at 0, the main theme. Later calls
  // step forward by 1 to count - 1, which never leads back to the old index: with three themes and
  // index 2, steps of 1 and 2 give 0 and 1.
  if (!std::exchange(playMainTheme, false)) {
    lastPlayedIndex = (lastPlayedIndex + Random::Cosmetic().Range(1, count)) % count;
  }
  return musicKey.at(lastPlayedIndex);
}

ENGINE_DESCRIBE(MetaAudioEvents) {
  ENGINE_FIELDS(_metaToMatch3MusicAudioKey, _decoCompleteMusicAudioKey, _chapterLocationAudioData);
}

void MetaAudioEvents::Awake() {
  Scenes::OnLoaded.Add(this, &MetaAudioEvents::HandleSceneLoaded);
  NivoraPreLevelPopup::OnMetaToMatch3.Add(this, &MetaAudioEvents::HandleMetaToMatch3);
}

void MetaAudioEvents::OnDestroy() {
  StopFollowingController();
  Scenes::OnLoaded.Remove(this, &MetaAudioEvents::HandleSceneLoaded);
  NivoraPreLevelPopup::OnMetaToMatch3.Remove(this, &MetaAudioEvents::HandleMetaToMatch3);
  Base::OnDestroy();
}

void MetaAudioEvents::StopFollowingController() {
  // The member is cleared before anything else, so a second call finds null and does nothing.
  const auto controller = std::exchange(_metaGameController, nullptr);
  if (!controller) return;
  controller->OnChapterLocationLoaded.Remove(this, &MetaAudioEvents::OnChapterLocationLoaded);
  if (controller->questManager) {
    controller->questManager->OnChapterComplete.Remove(this, &MetaAudioEvents::OnChapterComplete);
  }
}

void MetaAudioEvents::OnChapterLocationLoaded(Shared<ChapterData>,
                                              Shared<ChapterLocation> location) {
  if (location) HandleLocationLoaded(location->uid);
}

void MetaAudioEvents::HandleSceneLoaded(Ref<Scene> scene, SceneMode) {
  if (scene->Name() == "2_Metagame") {
    // Letting go of the former controller first keeps each handler registered once when the meta
    // scene loads again.
    StopFollowingController();
    _metaGameController = MetaGameController::Find();
    if (_metaGameController) {
      _metaGameController->OnChapterLocationLoaded.Add(this,
                                                       &MetaAudioEvents::OnChapterLocationLoaded);
      if (_metaGameController->questManager) {
        _metaGameController->questManager->OnChapterComplete.Add(
            this, &MetaAudioEvents::OnChapterComplete);
      }
    }
  }
  // The music of the level map of the mode in play (the journey's) comes in, over half a second
  // each way.
  if (scene->Name() == "2_LevelMap" && BlackBoard::IsInstanceValid()) {
    const auto mode = BlackBoard::Instance()->gameMode;
    const auto music = mode ? mode->levelMapMusic() : std::nullopt;
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (music && audio) audio->CrossFader(*music, kMapFadeSeconds, kMapFadeSeconds);
  }
}

void MetaAudioEvents::HandleLocationLoaded(std::string_view locationId) {
  const Ref<AudioManager> audio = AudioManager::Instance();
  if (!audio || _chapterLocationAudioData.empty()) return;
  ChapterAudioData& room = AudioOf(locationId);
  // A room without themes stops the music, and this return leaves the ambience as it was.
  if (room.musicKey.empty()) return audio->StopMusic();

  const bool hasOneTheme = room.musicKey.size() == 1;
  const std::string& theme = hasOneTheme ? room.musicKey.front() : room.NextTheme();
  if (theme.empty()) return audio->StopMusic();
  if (hasOneTheme) {
    audio->CrossFader(theme, kRoomFadeOutSeconds, kRoomFadeInSeconds, room.syncSFXWithMusic,
                      room.syncWithMusicAudioKeys);
  } else {
    audio->PlayMusic(theme);
  }
  audio->PlayAmbiance(room.ambianceKey);
}

ChapterAudioData& MetaAudioEvents::AudioOf(std::string_view locationId) {
  // The first entry whose text occurs in the id wins, so a narrow entry must stand before a
  // broader one: "forest" ahead of "forest_lake" would take the rooms of both. Without a match the
  // first entry serves, which is why the caller rules out an empty list.
  for (ChapterAudioData& room : _chapterLocationAudioData) {
    if (locationId.find(room.chapterLocation) != std::string_view::npos) return room;
  }
  return _chapterLocationAudioData.front();
}

void MetaAudioEvents::HandleChapterComplete() const {
  AudioManager::Play(_decoCompleteMusicAudioKey);
}

void MetaAudioEvents::HandleMetaToMatch3() const {
  AudioManager::Instance()->PlayMusic(_metaToMatch3MusicAudioKey);
}

}  // namespace quillmoor
