#pragma once

// Sounds on a cinematic's timeline.

#include "engine/timeline/Playable.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/Game.h"

namespace quillmoor {

/// Plays its key on the first frame of each pass through its clip.
class QuillmoorAudioBehavior final : public PlayableBehaviour {
  ENGINE_TYPE(QuillmoorAudioBehavior, PlayableBehaviour)

 public:
  std::string audioKey;

  void OnBehaviourPlay(Playable&, const FrameData&) override { _isDue = true; }
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;

 private:
  bool _isDue = false;
};

/// One sound. Without a key it takes that of the director's `TempletedTimelineAudioComponent`.
class QuillmoorAudioClip final : public PlayableAsset {
  ENGINE_TYPE(QuillmoorAudioClip, PlayableAsset)

 public:
  static constexpr double AUDIO_DURATION = 0.1;

  std::string audioKey;

  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  double DefaultDuration() const override { return AUDIO_DURATION; }
};

/// A character's sound, heard only if the character is on screen when the cinematic is prepared.
class QuillmoorCharacterFoleyAudioClip final : public PlayableAsset {
  ENGINE_TYPE(QuillmoorCharacterFoleyAudioClip, PlayableAsset)

 public:
  std::string metaCharacterFoley;
  std::string audioCharacterFoleyName;  ///< One of the `AudioCharacterFoleyKeys`.

  Shared<PlayableBehaviour> CreatePlayable(Ref<PlayableDirector> director) override;
  double DefaultDuration() const override { return QuillmoorAudioClip::AUDIO_DURATION; }

 private:
  bool IsCharacterOnScreen();
  Ref<Transform> FindCharacter() const;

  Ref<Transform> _npcTransform;
};

class QuillmoorAudioTrack final : public TrackAsset {
  ENGINE_TYPE(QuillmoorAudioTrack, TrackAsset)

 public:
  const Type* ClipType() const override { return &QuillmoorAudioClip::StaticType(); }
};

/// Lets one cinematic serve several objects, each with a sound of its own.
class TempletedTimelineAudioComponent final : public Component {
  ENGINE_TYPE(TempletedTimelineAudioComponent, Component)

 public:
  const std::string& templetedTimelineAudioKey() const { return _templetedTimelineAudioKey; }

 private:
  std::string _templetedTimelineAudioKey;
};

/// The names of the characters that have foley.
class AudioCharacterFoleyKeys final : public Asset {
  ENGINE_TYPE(AudioCharacterFoleyKeys, Asset)

 public:
  const std::vector<std::string>& GetAudioCharacterFoleyKeys() const {
    return _audioCharacterFoleyKeys;
  }

 private:
  std::vector<std::string> _audioCharacterFoleyKeys;
};

}  // namespace quillmoor
