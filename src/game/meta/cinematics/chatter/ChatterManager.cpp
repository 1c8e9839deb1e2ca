/*
 * Shows speech bubbles over characters and lets timeline clips drive them. A clip's first frame
 * asks the manager for a bubble; the manager reuses the character's current one or creates it, and
 * records which character owns it. The bubble then follows its character every LateUpdate until it
 * is hidden, and the end of the hide animation calls back the manager, which unlinks and destroys
 * it. A clip that does not hide its bubble by time pauses the cinematic at its end and waits for
 * the conversation's input.
 */
#include "game/meta/cinematics/chatter/ChatterManager.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/MetaGameUiController.h"
#include "game/meta/world/characters/NPCCharacter.h"
#include "game/meta/world/characters/NPCManager.h"

namespace quillmoor {

ENGINE_DESCRIBE(ChatterData::ChatterLine) { ENGINE_FIELDS(id, speakerId, line); }
ENGINE_DESCRIBE(ChatterData) { ENGINE_FIELDS(lines); }
ENGINE_DESCRIBE(ChatterBubble) {
  ENGINE_FIELDS(_transform, _canvasGroup, _displaytext, _bubbleTailTopTransform,
                _bubbleTailBottomTransform, _attachTransform, _showTime, _hideTime,
                _maxWidthPercentage, _flipTolerance);
}
ENGINE_DESCRIBE(ChatterManager) { ENGINE_FIELDS(_bubbleTemplate, defaultDisplayTime); }
ENGINE_DESCRIBE(ChatterLineBehaviour) { ENGINE_FIELDS(charId, chatterText, emote, hideOnComplete); }
ENGINE_DESCRIBE(ChatterLineClip) {}
ENGINE_DESCRIBE(ChatterLineTrack) {}

// The bubble.

void ChatterBubble::SetText(std::string_view newText) {
  if (_displaytext) _displaytext->SetText(std::string(newText));
}

namespace {

/// Scales the bubble and fades its group together from one end to the other; the scale's tween
/// is the one answered.
tween::Tween Pop(Ref<RectTransform> bubble, Ref<CanvasGroup> group, float from, float to,
                 float seconds, Ease scaleEase, Ease fadeEase) {
  // Stops a pop still running on this bubble. The fade below is owned by the bubble for the same
  // reason: it animates the group, yet has to be stopped together with the scale.
  tween::Kill(bubble);
  if (bubble) bubble->SetLocalScale(Vec3(from));
  if (group) group->alpha = from;
  const tween::Tween scale = tween::Scale(bubble, to, seconds).SetEase(scaleEase);
  if (group) tween::Field(group, "alpha", to, seconds).SetEase(fadeEase).OwnedBy(bubble);
  return scale;
}

}  // namespace

void ChatterBubble::Show() {
  Pop(_transform, _canvasGroup, 0.f, 1.f, _showTime, Ease::OutBounce, Ease::OutCubic)
      .OnComplete(this, [this] { onBubbleShowComplete(this); });
}

// Completion raises the event on which the manager destroys the bubble, so a hidden bubble is not
// shown again.
void ChatterBubble::Hide() {
  Pop(_transform, _canvasGroup, 1.f, 0.f, _hideTime, Ease::InBack, Ease::InCubic)
      .OnComplete(this, [this] { onBubbleHideComplete(this); });
}

void ChatterBubble::DisplayForTime(float duration) {
  // Restarts the countdown: with 3 seconds asked for, and asked for again after 2, the bubble
  // hides 5 seconds after the first call. The countdown belongs to the scene object, not to the
  // transform whose tweens Pop kills, so the show animation does not cancel it.
  tween::Kill(sceneObject);
  tween::DelayedCall(sceneObject, duration, Bind(this, [this] { Hide(); })).Unscaled();
}

void ChatterBubble::AttachToTransform(Ref<Transform> attachPoint) {
  _attachTransform = attachPoint;
}

void ChatterBubble::AttachToCharacter(Ref<NPCCharacter> character) {
  _attachCharacter = character;
  _attachTransform = character ? character->GetChatterAttachTransform() : Ref<Transform>();
}

void ChatterBubble::Start() {
  _parentCanvas = GetComponentInParent<Canvas>();
  if (_parentCanvas) {
    if (const auto rect = _parentCanvas->transform.As<RectTransform>())
      _halfReferenceResolution = rect->Size() * 0.5f;
  }
  // The active tail and _curTailTransform must agree from the start, because the position update
  // measures and moves the current tail.
  if (_bubbleTailTopTransform) _bubbleTailTopTransform->sceneObject->SetActive(false);
  if (_bubbleTailBottomTransform) _bubbleTailBottomTransform->sceneObject->SetActive(true);
  _curTailTransform = _bubbleTailBottomTransform;
  if (_transform) _prevDesiredAnchorPoint = _transform->AnchoredPosition();
}

void ChatterBubble::LateUpdate() { UpdateBubblePosition(); }

// Places the bubble so that its tail points at the speaker, keeping it within the canvas. It works
// in the canvas's local coordinates, taken here as centred on zero, and leaves the bubble where it
// is if the camera, canvas or conversion is unavailable.
void ChatterBubble::UpdateBubblePosition() {
  if (!_attachTransform || !_transform || !_parentCanvas) return;
  const Vec3 world =
      _attachCharacter ? _attachCharacter->GetChatterAttachPoint() : _attachTransform->Position();
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 screen = camera->WorldToScreenPoint(world);
  const auto canvasRect = _parentCanvas->transform.As<RectTransform>();
  const std::optional<Vec2> local =
      canvasRect ? canvasRect->ScreenToLocalPoint(Vec2(screen), _parentCanvas->GetCamera())
                 : std::nullopt;
  if (!local) return;
  Vec2 trueAnchor = *local;
  const Vec2 size = _transform->Size();
  const float tailHeight = _curTailTransform ? _curTailTransform->Size().y : 0.f;
  // Raises the target by half the bubble and the tail, so that the tail ends at the speaker: a
  // point at y 100 with a height of 80 and a tail of 20 gives 160.
  trueAnchor.y += size.y * 0.5f + tailHeight;

  const float bottomTail =
      _bubbleTailBottomTransform
          ? _bubbleTailBottomTransform->Size().y + _bubbleTailBottomTransform->AnchoredPosition().y
          : 0.f;
  // The horizontal limit applies to the tail's target, which may lie off the bubble's centre. With
  // a half width of 960, a bubble 400 wide and a percentage of 0.5, it is 960 - 200 * 0.5 = 860.
  // Both limits must be zero or more, since std::clamp requires its low bound not to exceed the
  // high one.
  const float limitX = _halfReferenceResolution.x - size.x * 0.5f * (1.f - _maxWidthPercentage);
  const float limitY = _halfReferenceResolution.y - (size.y * 0.5f + bottomTail);
  const Vec2 clamped{std::clamp(trueAnchor.x, -limitX, limitX),
                     std::clamp(trueAnchor.y, -limitY, limitY)};

  Vec2 position = _transform->AnchoredPosition();
  const float d = clamped.x - position.x;
  // Small moves slide the tail while the bubble stays still; larger ones drag the bubble along.
  // With a width of 400 and a percentage of 0.5 the reach is 100: an offset of 60 moves just the
  // tail, while an offset of 150 with the tail at 90 moves the bubble by 60.
  if (std::abs(d) < size.x * 0.5f * _maxWidthPercentage) {
    if (_curTailTransform)
      _curTailTransform->SetAnchoredPosition({d, _curTailTransform->AnchoredPosition().y});
  } else {
    position.x = clamped.x - (_curTailTransform ? _curTailTransform->AnchoredPosition().x : 0.f);
  }
  position.y = clamped.y;
  _transform->SetAnchoredPosition(position);

  // A target below the lower limit selects the bottom tail, one above the upper limit the top
  // tail. In between, the last choice stays, so the tail does not switch back as soon as the
  // target is within the limits again.
  if (trueAnchor.y < clamped.y) {
    if (_bubbleTailTopTransform) _bubbleTailTopTransform->sceneObject->SetActive(false);
    if (_bubbleTailBottomTransform) _bubbleTailBottomTransform->sceneObject->SetActive(true);
    _curTailTransform = _bubbleTailBottomTransform;
  } else if (trueAnchor.y > clamped.y) {
    if (_bubbleTailBottomTransform) _bubbleTailBottomTransform->sceneObject->SetActive(false);
    if (_bubbleTailTopTransform) _bubbleTailTopTransform->sceneObject->SetActive(true);
    _curTailTransform = _bubbleTailTopTransform;
  }
  if (_curTailTransform) {
    Vec3 scale = _curTailTransform->LocalScale();
    // Past a side limit the tail's facing is fixed by that side. Otherwise it follows the movement
    // since the last update, if that exceeds the tolerance: with a tolerance of 2, going from 100
    // to 105 gives -1, while going to 101 changes nothing.
    if (trueAnchor.x > clamped.x) {
      scale.x = -1.f;
    } else if (trueAnchor.x < clamped.x) {
      scale.x = 1.f;
    } else if (std::abs(trueAnchor.x - _prevDesiredAnchorPoint.x) > _flipTolerance) {
      scale.x = trueAnchor.x > _prevDesiredAnchorPoint.x ? -1.f : 1.f;
    }
    _curTailTransform->SetLocalScale(scale);
  }
  _prevDesiredAnchorPoint = trueAnchor;
}

// The manager.

Ref<ChatterBubble> ChatterManager::DoChatter(const ChatterData::ChatterLine& lineData,
                                             bool hideOnComplete) {
  return DoChatter(lineData.speakerId, lineData.line, defaultDisplayTime, hideOnComplete);
}

Ref<ChatterBubble> ChatterManager::DoChatter(std::string_view charId, std::string_view chatterText,
                                             float duration, bool hideOnComplete) {
  const auto npcs = NPCManager::Instance();
  const Ref<NPCCharacter> character = npcs ? npcs->GetCharacterById(charId) : nullptr;
  if (!character) return {};
  // A character has one bubble at a time. If it is already speaking, the text is replaced in
  // place, with no new show animation.
  Ref<ChatterBubble> bubble = character->chatterBubble.As<ChatterBubble>();
  if (!bubble) {
    bubble = CreateBubble();
    if (!bubble) return {};
    character->chatterBubble = bubble;
    bubble->AttachToCharacter(character);
    _bubbleToCharacterDict[bubble] = character;
    bubble->Show();
  }
  bubble->SetText(chatterText);
  if (hideOnComplete) bubble->DisplayForTime(duration);
  bubble->onBubbleHideComplete.Add(this, &ChatterManager::BubbleComplete);
  return bubble;
}

void ChatterManager::BubbleComplete(Ref<ChatterBubble> bubble) {
  if (!bubble) return;
  bubble->onBubbleHideComplete.Remove(this, &ChatterManager::BubbleComplete);
  // A bubble that is no longer recorded is ignored, so a second completion does nothing. The
  // character's link is cleared before the bubble is destroyed, which makes its next line create a
  // new one.
  const auto found = _bubbleToCharacterDict.find(bubble);
  if (found == _bubbleToCharacterDict.end()) return;
  if (found->second) found->second->chatterBubble = nullptr;
  _bubbleToCharacterDict.erase(found);
  Destroy(bubble->sceneObject);
}

Ref<ChatterBubble> ChatterManager::CreateBubble() {
  const auto ui = MetaGameUiController::Instance();
  if (!_bubbleTemplate || !ui || !ui->canvas()) return {};
  return Instantiate(_bubbleTemplate, ui->canvas()->transform, false);
}

void ChatterManager::Reset() {
  // The bubbles are copied out first because BubbleComplete erases from the dictionary, which
  // would invalidate a loop over it. They vanish at once, without the hide animation.
  std::vector<Ref<ChatterBubble>> bubbles;
  for (const auto& [bubble, character] : _bubbleToCharacterDict) bubbles.push_back(bubble);
  for (const auto& bubble : bubbles) BubbleComplete(bubble);
  _bubbleToCharacterDict.clear();
}

// The clip.

void ChatterLineBehaviour::ProcessFrame(Playable& playable, const FrameData& frame,
                                        Ref<Object> binding) {
  // An unset manager means that the line has not been spoken yet. The lookup is repeated each
  // frame until a manager is found, and the line is then started once.
  if (!_chatterManager) {
    const auto controller = MetaGameController::Find();
    _chatterManager = controller ? controller->chatterManager : nullptr;
    if (_chatterManager)
      _chatterBubble =
          _chatterManager->DoChatter(charId, chatterText, float(playable.duration), hideOnComplete);
  }
  if (!_cinematic) _cinematic = binding ? binding.As<Cinematic>() : cinematic;
  if (!_cinematic) _cinematic = cinematic;
  if (hideOnComplete || !_chatterBubble) return;
  // Pauses on the last frame that still falls inside the clip: with a duration of 2, a time of
  // 1.98 and a delta of 0.03, 2 <= 2.01 holds.
  if (playable.duration <= playable.time + frame.deltaTime && _cinematic) _cinematic->Pause();
  // Input is listened for from the first frame on, so the player can dismiss the line before the
  // clip's end.
  if (_registerForCallback && _cinematic && _cinematic->conversationManager()) {
    _registerForCallback = false;
    _inputSource = _cinematic->conversationManager();
    _inputSource->OnInputReceived.Add(this,
                                      &ChatterLineBehaviour::ConversationManagerOnOnInputReceived);
  }
}

// Clearing the manager lets ProcessFrame speak the line again if the behaviour is played anew.
void ChatterLineBehaviour::OnPlayableDestroy(Playable&) { _chatterManager = nullptr; }

void ChatterLineBehaviour::ConversationManagerOnOnInputReceived() {
  if (_inputSource)
    _inputSource->OnInputReceived.Remove(
        this, &ChatterLineBehaviour::ConversationManagerOnOnInputReceived);
  if (_chatterBubble) _chatterBubble->Hide();
  if (_cinematic) _cinematic->Resume();
  // Without a bubble ProcessFrame returns before its pause check, so a line dismissed early does
  // not stop the cinematic at the clip's end.
  _chatterBubble = nullptr;
}

}  // namespace quillmoor
