/*
 * Finds what a quest's cinematic carries by reading its timeline. GetQuestComponent in the base
 * class reaches FindQuestComponent here, which asks GetDecoQuestion, which in turn searches the
 * clip behaviours gathered by GetClipBehaviours.
 */
#include "game/meta/quests/data/CinematicQuestData.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Type.h"
#include "engine/timeline/Playable.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/decoration/model/DecoQuestion.h"

namespace quillmoor {

ENGINE_DESCRIBE(CinematicQuestData) { ENGINE_FIELDS(cinematicConfiguration); }

CinematicQuestData::CinematicQuestData()
    : cinematicConfiguration(MakeShared<CinematicConfiguration>()) {}
CinematicQuestData::~CinematicQuestData() = default;

Shared<DecoQuestion> CinematicQuestData::GetDecoQuestion(std::string_view decoQuestionId) const {
  for (const Shared<PlayableBehaviour>& behaviour : GetClipBehaviours("DecoChoiceTrack")) {
    // The cast is unchecked: it relies on the clips of this track class and its subclasses
    // carrying a DecoChoiceBehaviour as their template.
    const Shared<DecoQuestion> question =
        std::static_pointer_cast<DecoChoiceBehaviour>(behaviour)->_decoQuestion;
    if (!question) continue;
    if (decoQuestionId.empty() || question->name == decoQuestionId) return question;
  }
  return nullptr;
}

std::vector<Shared<PlayableBehaviour>> CinematicQuestData::GetClipBehaviours(
    std::string_view trackType) const {
  std::vector<Shared<PlayableBehaviour>> behaviours;
  const Type* kind = Type::Find(trackType);
  // An unknown track class or a cinematic without a timeline gives an empty list, which
  // GetDecoQuestion turns into null.
  if (!kind || !cinematicConfiguration || !cinematicConfiguration->timelineAsset) return behaviours;
  for (const Shared<TrackAsset>& track : cinematicConfiguration->timelineAsset->tracks) {
    if (!track || !track->GetType().IsA(*kind)) continue;
    for (const TimelineClip& clip : track->clips) {
      const auto behaviourClip = clip.asset.As<BehaviourClip>();
      // Clips with another kind of asset, or with no template, are left out, so callers get no
      // null entries.
      if (behaviourClip && behaviourClip->behaviourTemplate) {
        behaviours.push_back(behaviourClip->behaviourTemplate);
      }
    }
  }
  return behaviours;
}

Shared<Object> CinematicQuestData::FindQuestComponent(std::string_view componentId) const {
  return GetDecoQuestion(componentId);
}

}  // namespace quillmoor
