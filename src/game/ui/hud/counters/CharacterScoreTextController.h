#pragma once

#include "engine/animation/Gradient.h"
#include "game/Game.h"

namespace quillmoor {

/// A board character's count, which stays over a point of the scenery.
class CharacterScoreTextController : public Component {
  ENGINE_TYPE(CharacterScoreTextController, Component)

 public:
  Ref<Transform> positionReference;

  void UpdateCounter(int count, bool inmediate);
  void SetColorGradient(int color);
  void SetText(const std::string& value);

 protected:
  void Start() override { StartRoutine(FollowReference()); }
  void Update() override;

 private:
  Routine FollowReference();

  std::vector<Gradient> colorGradients;
  std::vector<Shared<Sprite>> colorSprites;
  Gradient colorGradient;
  float time = 0;
  Ref<Text> text;
  Ref<Image> image;
  int targetValue = 0, currentValue = 0;
  float lerpSpeed = 2;
};

/// The pips of a board character's turns.
class CharacterTurnCounterTextController : public Component {
  ENGINE_TYPE(CharacterTurnCounterTextController, Component)

 public:
  std::vector<Ref<SceneObject>> counts;
};

/// A board character with its two displays.
struct UiCharacter {
  Ref<SceneObject> character;
  Ref<CharacterTurnCounterTextController> turnUi;
  Ref<CharacterScoreTextController> counterUi;
  bool isCounting = false;
  int tilesCountThisFrame = 0;
};

/// The parts of a HUD that show the score.
class GameUIScoreGamoObject : public Component {
  ENGINE_TYPE(GameUIScoreGamoObject, Component)

 public:
  void SetScoreGOVisible(bool visible);

 private:
  std::vector<Ref<SceneObject>> ScoreGO;
};

}  // namespace quillmoor
