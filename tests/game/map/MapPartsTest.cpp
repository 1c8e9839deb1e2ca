#include <functional>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/LevelMapSkinData.h"
#include "game/map/MapController.h"
#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/map/camera/MovePathCameraBehaviour.h"
#include "game/presentation/cameras/Tobren_LookupFilter.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class MapPartsTest : public EngineTest {
 protected:
  /// Sprites named by their digit, 0 to 9.
  static std::vector<Shared<Sprite>> Digits() {
    std::vector<Shared<Sprite>> digits;
    for (int digit = 0; digit < 10; ++digit) {
      digits.push_back(MakeShared<Sprite>());
      digits.back()->name = std::to_string(digit);
    }
    return digits;
  }
  /// A digit's renderer on an object of its own under `number`.
  static Ref<SpriteRenderer> Digit(const Ref<Component>& number, const char* name) {
    return SceneObject::Create(name, number->transform)->AddComponent<SpriteRenderer>();
  }
  /// Gives each of the number's digit fields a renderer of its own, named as given, and returns
  /// what the digits show, in turn: each shown digit's sprite, "?" for one shown without a
  /// sprite, and "." for one hidden.
  template <class T>
  static std::function<std::string()> WithDigits(
      const Ref<T>& number,
      std::initializer_list<std::pair<Ref<SpriteRenderer> T::*, const char*>> fields) {
    std::vector<Ref<SpriteRenderer>> digits;
    for (const auto& [field, name] : fields)
      digits.push_back((*number).*field = Digit(number, name));
    return [digits] {
      std::string text;
      for (const auto& renderer : digits)
        text += !renderer->sceneObject->ActiveSelf() ? "."
                : renderer->sprite                   ? renderer->sprite->name
                                                     : "?";
      return text;
    };
  }
};

// All senders share one count; giving back more than was taken keeps it at zero and still says so.
TEST_F(MapPartsTest, TheInputLockCountsAndNeverGoesBelowZero) {
  const auto map = Make<MapController>();
  int enabled = 0;
  MapController::OnInputEnabled.Add(map, [&] { ++enabled; });
  map->DisableInput(nullptr);
  map->DisableInput(map);
  map->EnableInput(nullptr);
  EXPECT_TRUE(map->IsInputLock());
  EXPECT_EQ(enabled, 0);
  map->EnableInput(map);
  EXPECT_FALSE(map->IsInputLock());
  EXPECT_EQ(enabled, 1);
  map->EnableInput(nullptr);
  EXPECT_EQ(map->inputDisableLock, 0);
  EXPECT_EQ(enabled, 2);
  map->MapFlowInputLock = true;
  EXPECT_TRUE(map->IsInputLock());
}

TEST_F(MapPartsTest, TheFilterBlendIsClampedAndAnInstantBlendEndsAtOnce) {
  const auto blend = Make<MapCameraController>();
  blend->fxFilter = blend->sceneObject->AddComponent<Tobren_LookupFilter>();
  blend->amount_init = 0.2f;
  blend->fogcolor_alpha_init = 0;
  blend->Blend(2);
  EXPECT_FLOAT_EQ(blend->fxFilter->amount, 0.83f);
  EXPECT_FLOAT_EQ(blend->fxFilter->fogColor.a, 90.f / 255);
  blend->Blend(-1);
  EXPECT_FLOAT_EQ(blend->fxFilter->amount, 0.2f);

  int finished = 0;
  MapCameraController::OnBlendFinished.Add(blend, [&] { ++finished; });
  blend->blendingTotalTime = 0;
  blend->InitCamera();
  EXPECT_EQ(finished, 1);
  EXPECT_FLOAT_EQ(blend->fxFilter->DepthFog, 0.94f);
}

// One, two and three digits show their own group of digit sprites; four change nothing.
TEST_F(MapPartsTest, ANumberShowsTheGroupOfItsLength) {
  const auto number = Make<NumberRenderer>();
  number->levelNumbers = Digits();
  const auto shown = WithDigits(number, {{&NumberRenderer::levelSingleDecimal, "One"},
                                         {&NumberRenderer::levelDoubleFirstDecimal, "TwoA"},
                                         {&NumberRenderer::levelDoubleSecondDecimal, "TwoB"},
                                         {&NumberRenderer::levelTripleFirstDecimal, "ThreeA"},
                                         {&NumberRenderer::levelTripleSecondDecimal, "ThreeB"},
                                         {&NumberRenderer::levelTripleThirdDecimal, "ThreeC"}});
  number->SetValue("7");
  EXPECT_EQ(shown(), "7.....");
  number->SetValue("42");
  EXPECT_EQ(shown(), ".42...");
  number->SetValue("105");
  EXPECT_EQ(shown(), "...105");
  number->SetValue("1000");
  EXPECT_EQ(shown(), "...105");
  EXPECT_EQ(number->m_value, "105");
  number->SetValue("");
  EXPECT_EQ(shown(), "......");
}

// A second load while one runs, and a load of a loaded skin, complete at once and change nothing.
TEST_F(MapPartsTest, TheSkinLoadsOnce) {
  const auto skin = MakeShared<LevelMapSkinData>();
  const Task<> first = skin->Load();
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(skin->isLoaded());
  EXPECT_FALSE(skin->isLoading());
  EXPECT_TRUE(skin->Load().IsDone());
  EXPECT_TRUE(skin->isLoaded());
}

// A count and its target, split at a slash or else at a backslash: each shows one or two digits.
TEST_F(MapPartsTest, AProgressShowsItsCountAndItsTarget) {
  const auto number = Make<NumberProgressRenderer>();
  number->levelNumbers = Digits();
  const auto shown =
      WithDigits(number, {{&NumberProgressRenderer::levelProgressFirstDecimal, "DoneA"},
                          {&NumberProgressRenderer::levelProgressSecondDecimal, "DoneB"},
                          {&NumberProgressRenderer::levelTargetFirstDecimal, "OfA"},
                          {&NumberProgressRenderer::levelTargetSecondDecimal, "OfB"}});
  const std::pair<const char*, const char*> cases[] = {
      {"3/10", "3.10"},    {"12/40", "1240"}, {"7\\9", "7.9."}, {"5", "5..."},
      {"345/678", "3467"}, {"a/1", "?.1."},   {"", "...."}};
  for (const auto& [value, expected] : cases) {
    number->SetValue(value);
    EXPECT_EQ(shown(), expected) << value;
    EXPECT_EQ(number->m_value, value);
  }
}

/// Two lines across the way, each paired with an animator that waits for "Start", and the volume
/// that crosses them.
class TriggerCameraTest : public EngineTest {
 protected:
  TriggerCameraTest() {
    AddContent(R"([{"template": "Released", "components": {"Animator": {"states": {
                     "Rest": {}, "Start": {"y": [[0, 0], [1, 5]]}}}}}])");
    for (const float z : {-10.f, -20.f}) {
      const auto line = SceneObject::Create("Line")->AddComponent<BoxCollider>();
      line->size = {20, 20, 0.5f};
      line->transform->SetPosition({0, 0, z});
      lines.push_back(line);
      released.push_back(Spawn("Released")->GetComponent<Animator>());
    }
  }
  /// The volume, with its listener, sent along z in steps of one.
  Ref<TriggerCamera> Volume(std::vector<Ref<Animator>> animators) {
    const auto volume = SceneObject::Create("Volume");
    const auto sphere = volume->AddComponent<SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 1;
    const auto trigger = volume->AddComponent<TriggerCamera>();
    trigger->animators = std::move(animators);
    trigger->triggers = {lines.begin(), lines.end()};
    return trigger;
  }
  void MoveTo(const Ref<TriggerCamera>& volume, float z) {
    for (float at = volume->transform->Position().z; at > z; --at) {
      volume->transform->SetPosition({0, 0, at - 1});
      Step();
    }
  }
  std::string States() const {
    std::string states;
    for (const auto& animator : released)
      states += animator->GetCurrentStateInfo().IsName("Start") ? "S" : "-";
    return states;
  }

  std::vector<Ref<Collider>> lines;
  std::vector<Ref<Animator>> released;
};

// Crossing a line sets off the animator of its pair, once: the line is switched off behind it.
TEST_F(TriggerCameraTest, EachLineSetsOffItsOwnAnimatorOnce) {
  const auto volume = Volume({released.begin(), released.end()});
  Step();
  EXPECT_EQ(States(), "--");
  MoveTo(volume, -11);
  EXPECT_EQ(States(), "S-");
  EXPECT_FALSE(lines[0]->IsEnabled());
  EXPECT_TRUE(lines[1]->IsEnabled());
  MoveTo(volume, -25);
  EXPECT_EQ(States(), "SS");
  EXPECT_FALSE(lines[1]->IsEnabled());
}

TEST_F(TriggerCameraTest, PairsOfDifferentLengthsAreRefusedOnWaking) {
  AddContent(R"([{"template": "Mismatched", "components": {"Animator": {},
                   "TriggerCamera": {"animators": [".", "."], "triggers": []}}}])");
  ExpectError("The two arrays must have the same length");
  Spawn("Mismatched");
}

}  // namespace
}  // namespace quillmoor
