#pragma once

#include "game/meta/quests/data/QuestData.h"

namespace engine {
class PlayableBehaviour;
}

namespace quillmoor {

class CinematicConfiguration;

/// A quest whose completion plays a story cinematic.
class CinematicQuestData : public QuestData {
  ENGINE_TYPE(CinematicQuestData, QuestData)

 public:
  CinematicQuestData();
  ~CinematicQuestData() override;

  Shared<CinematicConfiguration> cinematicConfiguration;

  QuestType questType() const override { return QuestType::Cinematic; }
  /// The question of the first decoration-choice clip of the cinematic, or of the first whose
  /// question is named `decoQuestionId`; none when no clip asks it. Reads the clip templates, so
  /// no cinematic need be spawned.
  Shared<DecoQuestion> GetDecoQuestion(std::string_view decoQuestionId) const;
  /// The behaviour templates of the clips on tracks of that class (or a subclass), in timeline
  /// order. Found by class name, so that none of the clips' code is needed.
  std::vector<Shared<PlayableBehaviour>> GetClipBehaviours(std::string_view trackType) const;

 protected:
  Shared<Object> FindQuestComponent(std::string_view componentId) const override;
};

}  // namespace quillmoor
