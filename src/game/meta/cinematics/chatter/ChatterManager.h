#pragma once

#include "engine/timeline/TimelineAsset.h"
#include "game/startup/timelines/CinematicPlayables.h"

namespace quillmoor {

class ChatterBubble;
class ConversationManager;
class NPCCharacter;

/// Lines that room characters may say.
class ChatterData : public Asset {
  ENGINE_TYPE(ChatterData, Asset)

 public:
  struct ChatterLine {
    ENGINE_STRUCT(ChatterLine)
    std::string id;
    std::string speakerId;
    std::string line;
  };

  std::vector<ChatterLine> lines;
};

/// A speech bubble over a room character that follows it on screen, stays inside the screen and
/// points its tail at the character.
class ChatterBubble : public Component {
  ENGINE_TYPE(ChatterBubble, Component)

 public:
  Event<Ref<ChatterBubble>> onBubbleShowComplete, onBubbleHideComplete;

  void SetText(std::string_view newText);
  void Show();
  void Hide();
  void DisplayForTime(float duration);
  void AttachToTransform(Ref<Transform> attachPoint);
  void AttachToCharacter(Ref<NPCCharacter> character);
  void UpdateBubblePosition();

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  Ref<RectTransform> _transform;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Text> _displaytext;
  Ref<RectTransform> _bubbleTailTopTransform, _bubbleTailBottomTransform;
  Ref<Transform> _attachTransform;
  float _showTime = 0.4f;
  float _hideTime = 0.2f;
  float _maxWidthPercentage = 0.95f;
  float _flipTolerance = 1.f;

  Ref<RectTransform> _curTailTransform;
  Ref<NPCCharacter> _attachCharacter;
  Ref<Canvas> _parentCanvas;
  Vec2 _halfReferenceResolution{};
  Vec2 _prevDesiredAnchorPoint{};
};

/// Shows short lines over room characters.
class ChatterManager : public Component {
  ENGINE_TYPE(ChatterManager, Component)

 public:
  Ref<ChatterBubble> DoChatter(const ChatterData::ChatterLine& lineData, bool hideOnComplete);
  /// None when no character has the id.
  Ref<ChatterBubble> DoChatter(std::string_view charId, std::string_view chatterText,
                               float duration, bool hideOnComplete);
  void BubbleComplete(Ref<ChatterBubble> bubble);
  Ref<ChatterBubble> CreateBubble();
  void Reset();

  float defaultDisplayTime = 2.5f;

 private:
  Ref<ChatterBubble> _bubbleTemplate;
  OrderedMap<Ref<ChatterBubble>, Ref<NPCCharacter>> _bubbleToCharacterDict;
};

/// A line of chatter during a cinematic; without `hideOnComplete` it holds the cinematic at its
/// end until the player taps.
class ChatterLineBehaviour : public PlayableBehaviour, public ICinematicTimelineHolder {
  ENGINE_TYPE(ChatterLineBehaviour, PlayableBehaviour)

 public:
  void ProcessFrame(Playable& playable, const FrameData& frame, Ref<Object> binding) override;
  void OnPlayableDestroy(Playable& playable) override;
  void ConversationManagerOnOnInputReceived();

  std::string charId;
  std::string chatterText;
  int emote = 0;
  bool hideOnComplete = false;

 private:
  Ref<Cinematic> _cinematic;
  Ref<ChatterManager> _chatterManager;
  Ref<ChatterBubble> _chatterBubble;
  Ref<ConversationManager> _inputSource;
  bool _registerForCallback = true;
};

class ChatterLineClip : public CinematicPlayableClip<ChatterLineBehaviour> {
  ENGINE_TYPE(ChatterLineClip, BehaviourClip)

 public:
  static constexpr double DEFAULT_CHATTER_DURATION = 2.5;
  double DefaultDuration() const override { return DEFAULT_CHATTER_DURATION; }
};

class ChatterLineTrack : public TrackOf<ChatterLineClip, CinematicPlayableTrack> {
  ENGINE_TYPE(ChatterLineTrack, CinematicPlayableTrack)
};

}  // namespace quillmoor
