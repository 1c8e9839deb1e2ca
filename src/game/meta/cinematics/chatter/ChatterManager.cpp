#include "game/meta/cinematics/chatter/ChatterManager.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/Cinematic.h"
#include "game/meta/cinematics/conversation/ConversationManager.h"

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

const Type* ChatterLineTrack::ClipType() const { return &ChatterLineClip::StaticType(); }

void ChatterBubble::SetText(std::string_view newText) {
  if (_displaytext) _displaytext->SetText(std::string(newText));
}
void ChatterBubble::Show() { NotBuiltYet("cinematics"); }
void ChatterBubble::Hide() { NotBuiltYet("cinematics"); }
void ChatterBubble::DisplayForTime(float) { NotBuiltYet("cinematics"); }
void ChatterBubble::AttachToTransform(Ref<Transform> attachPoint) {
  _attachTransform = attachPoint;
}
void ChatterBubble::AttachToCharacter(Ref<NPCCharacter> character) { NotBuiltYet("cinematics"); }
void ChatterBubble::UpdateBubblePosition() {}
void ChatterBubble::Start() {}
void ChatterBubble::LateUpdate() {}

Ref<ChatterBubble> ChatterManager::DoChatter(const ChatterData::ChatterLine& lineData,
                                             bool hideOnComplete) {
  return DoChatter(lineData.speakerId, lineData.line, defaultDisplayTime, hideOnComplete);
}
Ref<ChatterBubble> ChatterManager::DoChatter(std::string_view, std::string_view, float, bool) {
  NotBuiltYet("cinematics");
  return {};
}
void ChatterManager::BubbleComplete(Ref<ChatterBubble>) { NotBuiltYet("cinematics"); }
Ref<ChatterBubble> ChatterManager::CreateBubble() { return {}; }
void ChatterManager::Reset() { NotBuiltYet("cinematics"); }

void ChatterLineBehaviour::ProcessFrame(Playable&, const FrameData&, Ref<Object>) {
  NotBuiltYet("cinematics");
}
void ChatterLineBehaviour::OnPlayableDestroy(Playable&) { _chatterManager = {}; }
void ChatterLineBehaviour::ConversationManagerOnOnInputReceived() { NotBuiltYet("cinematics"); }

}  // namespace quillmoor
