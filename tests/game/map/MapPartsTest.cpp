#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/map/LevelMapSkinData.h"
#include "game/map/MapController.h"
#include "game/map/buttons/LevelButtonRenderers.h"
#include "game/presentation/cameras/Tobren_LookupFilter.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class MapPartsTest : public EngineTest {};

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
  for (int digit = 0; digit < 10; ++digit) {
    const auto sprite = MakeShared<Sprite>();
    sprite->name = std::to_string(digit);
    number->levelNumbers.push_back(sprite);
  }
  const auto digit = [&](const char* name) {
    return SceneObject::Create(name, number->transform)->AddComponent<SpriteRenderer>();
  };
  number->levelSingleDecimal = digit("One");
  number->levelDoubleFirstDecimal = digit("TwoA");
  number->levelDoubleSecondDecimal = digit("TwoB");
  number->levelTripleFirstDecimal = digit("ThreeA");
  number->levelTripleSecondDecimal = digit("ThreeB");
  number->levelTripleThirdDecimal = digit("ThreeC");
  const auto shown = [&] {
    std::string text;
    for (const auto& renderer : {number->levelSingleDecimal, number->levelDoubleFirstDecimal,
                                 number->levelDoubleSecondDecimal, number->levelTripleFirstDecimal,
                                 number->levelTripleSecondDecimal, number->levelTripleThirdDecimal})
      text += renderer->sceneObject->ActiveSelf() ? renderer->sprite->name : ".";
    return text;
  };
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

}  // namespace
}  // namespace quillmoor
