/*
 * Runs the scene-level helpers in a stepped engine and checks what they leave in the scene:
 * singletons, waits, delayed calls, pools, asset loaders, a timeline and a recycling list. Several
 * tests register JSON content first, then spawn or fetch it by the name used there, and then
 * advance frames, because loads and waits finish during steps and not inside the call that starts
 * them. The list test brings its own data source, row and controller types.
 */
#include <gmock/gmock.h>

#include "engine/animation/AnimationClip.h"
#include "engine/loop/Application.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/ui/graphics/Image.h"
#include "game/common/components/RecyclingListView.h"
#include "game/common/extensions/GameObjectExtensions.h"
#include "game/common/extensions/MonobehaviorExtensions.h"
#include "game/common/pools/PoolManager.h"
#include "game/startup/assets/InstantiatePrefabFromAddressable.h"
#include "game/startup/assets/SpriteLoaders.h"
#include "game/startup/boot/Persistent.h"
#include "game/startup/timelines/AssetReferencePlayableDirector.h"
#include "game/startup/timelines/PlayTimelineAsyncOperation.h"
#include "game/startup/utils/KelvaneUtils.h"
#include "support/EngineTest.h"

namespace quillmoor {

namespace {

class SceneHelpers : public EngineTest {};

// An object already in the scene is adopted as the instance; otherwise Instance() makes one.
// KelvaneUtils outlives the scene load, while the placed PoolManager goes with its scene and is
// made anew on the next request.
TEST_F(SceneHelpers, ASingletonIsFoundMadeAndKeptUntilTheApplicationQuits) {
  EXPECT_FALSE(PoolManager::IsInstanceValid());
  const auto placed = Make<PoolManager>();
  EXPECT_EQ(PoolManager::Instance(), placed);
  const auto fromTemplate = KelvaneUtils::Instance();

  AddContent(R"({"scene": "Next"})");
  Scenes::Load("Next");
  Step(2);
  EXPECT_EQ(KelvaneUtils::Instance(), fromTemplate);
  EXPECT_FALSE(PoolManager::IsInstanceValid());
  EXPECT_EQ(PoolManager::Instance()->Name(), "PoolManager");

  // After the quit Instance() returns null instead of making an object during shutdown, so late
  // callers have to test the result.
  Application::DeliverQuit();
  EXPECT_FALSE(PoolManager::Instance());
}

// The first request throws; later ones settle on the instance made first.
TEST_F(SceneHelpers, TwoOfASingletonAreAnErrorOnce) {
  const auto first = Make<PoolManager>();
  Make<PoolManager>();
  EXPECT_THROW(PoolManager::Instance(), std::logic_error);
  EXPECT_EQ(PoolManager::Instance(), first);
}

TEST_F(SceneHelpers, WaitsCountEndsOfFramesAndDieWithTheirHost) {
  const auto host = Make<Persistent>();
  // A count below zero is finished at once, without a step.
  EXPECT_TRUE(MonobehaviorExtensions::AwaitFrames(host, -1).IsDone());
  const Task<> frames = MonobehaviorExtensions::AwaitFrames(host, 2);
  const Task<> seconds = MonobehaviorExtensions::AwaitForSeconds(host, 1);
  // The wait counts ends of frames, so two frames are still pending after two steps and done after
  // the third.
  Step(2);
  EXPECT_FALSE(frames.IsDone());
  Step();
  EXPECT_TRUE(frames.IsDone());
  // Deactivating the host ends its waits without completing them: the one-second task is still not
  // done two seconds later.
  host->sceneObject->SetActive(false);
  StepSeconds(2);
  EXPECT_FALSE(seconds.IsDone());
}

TEST_F(SceneHelpers, OnlyRealTimeCallsRunWhileTimeIsStopped) {
  const auto caller = Make<Persistent>();
  std::string calls;
  // Kept in a variable because CancelInvoke below is given this same delegate to find the
  // repetition.
  const KelvaneUtils::TaskDelegate repeated(caller, [&] { calls += 'r'; });
  KelvaneUtils::InvokeRepeating(caller, repeated, 0.5f, 1);
  KelvaneUtils::SaveAndStopTime();
  KelvaneUtils::Invoke(caller, {caller, [&] { calls += 'i'; }}, 0.5f);
  // With time stopped the repetition stands still, but the single call set for 0.5 seconds runs,
  // so the calls read "i".
  Step(120);
  EXPECT_EQ(calls, "i");
  KelvaneUtils::ResumeTime();
  // Two running seconds fit the repetitions at 0.5 and 1.5, which makes "irr"; the cancel comes
  // before the one due at 2.5.
  StepSeconds(2);
  KelvaneUtils::CancelInvoke(caller, repeated);
  KelvaneUtils::SafeDoAfterSeconds(caller, 1, [&] { calls += 's'; });
  // The caller is gone at 0.8 seconds, before the delayed call is due at 1, so no "s" is added.
  Destroy(caller, 0.8f);
  StepSeconds(2);
  EXPECT_EQ(calls, "irr");
}

TEST_F(SceneHelpers, APoolReusesInactiveInstancesThenFollowsItsPolicy) {
  AddContent(R"([{"template": "Mote", "components": {"DisableOnTime": {"disableTime": 1}}},
    {"template": "Ember", "components": {"Poolable": {"poolSize": 2, "actionWhenEmpty": "RETURN_OLDEST"}}}])");
  const auto pools = PoolManager::Instance();
  const auto mote = Assets::Get<SceneObject>("Mote");
  const auto first = pools->Instantiate(mote);
  const auto second = pools->Instantiate<DisableOnTime>(mote, kUp, kNoRotation);
  EXPECT_NE(second->sceneObject, first);
  // Both motes have switched themselves off after their one second, which makes them free for
  // reuse.
  StepSeconds(1.1);
  // Destroying an instance the pool still knows forces it to pass over the dead entry and hand out
  // the second.
  DestroyImmediate(first);
  EXPECT_EQ(pools->Instantiate(mote), second->sceneObject);

  // With a pool size of 2, the third request finds no free ember and gets the oldest back,
  // although it is still active.
  const auto ember = Assets::Get<SceneObject>("Ember");
  const auto oldest = pools->Instantiate(ember);
  EXPECT_NE(pools->Instantiate(ember), oldest);
  EXPECT_EQ(pools->Instantiate(ember), oldest);
}

TEST_F(SceneHelpers, LoadersGiveBackWhatArrivesAfterTheirEnd) {
  AddContent(R"([{"template": "Mote"}, {"template": "Loaders", "size": 10, "components": {
    "LoadImageFromAddressables": {"_spriteAssetReference": "Splash_Quill"},
    "InstantiatePrefabFromAddressable": {"prefabAssetReference": "Mote"}}}])");
  // Destroyed straight after spawning, before the loads can finish. What arrives later has to be
  // released: no handle stays open and no clone appears.
  DestroyImmediate(Spawn("Loaders"));
  Step(3);
  EXPECT_EQ(Assets::HandleCount("Splash_Quill"), 0);
  EXPECT_FALSE(SceneObject::Find("Mote(Clone)"));

  const auto loaders = Spawn("Loaders");
  Step(3);
  EXPECT_TRUE(loaders->GetComponent<Image>()->sprite);
  EXPECT_EQ(loaders->transform->ChildCount(), 1);
  DestroyImmediate(loaders);
  EXPECT_EQ(Assets::HandleCount("Splash_Quill"), 0);
}

TEST_F(SceneHelpers, ATimelineIsLoadedWithItsClipsAndPlayedToItsEnd) {
  // The key "Fox_g1" joins the track's name and the clip's guid, and its value names the animation
  // to put into that clip.
  AddContent(
      R"([{"asset": "Show", "type": "TimelineAsset", "tracks": [{"type": "AnimationTrack", "name": "Fox",
      "clips": [{"type": "CustomAnimationClip", "guid": "g1", "start": 0, "duration": 0.5}]}]},
    {"template": "Stage", "components": {"AssetReferencePlayableDirector": {
      "_timelineAssetReference": "Show", "_animationRequeRequirements": {"Fox_g1": "Pulse"}}}}])");
  const auto director = Spawn("Stage")->GetComponent<PlayableDirector>();
  ASSERT_TRUE(StepUntil([&] { return director->Timeline() != nullptr; }));
  EXPECT_EQ(director->Timeline()->tracks[0]->clips[0].asset.As<AnimationPlayableAsset>()->clip,
            Assets::Get<AnimationClip>("Pulse"));
  const PlayTimelineAsyncOperation play(director);
  EXPECT_FALSE(play.IsCompleted());
  // The clip lasts 0.5 seconds, so 0.6 carries the timeline past its end.
  StepSeconds(0.6);
  EXPECT_EQ(play.GetResult(), director);
}

// Each item equals its own index, so a row bound to the wrong item shows a wrong number.
struct Numbers : IRecyclingListDataSource<int> {
  int GetLength() const override { return 25; }
  int GetItemOnIndex(int index) const override { return index; }
};

class NumberRow : public RecyclingListAdapter<int> {
  ENGINE_TYPE(NumberRow, RecyclingListAdapter<int>)

 public:
  // Shared by all rows, so whoever sets it has to clear it again or later rows fail too.
  static inline bool fails = false;

  // This is a coroutine, so the exception ends up in the returned task, and RefreshView can report
  // a fault instead of throwing.
  Task<> Populate(int value) override {
    if (fails) throw std::runtime_error("no picture");
    shown = value;
    co_return;
  }

  int shown = -1;
};

class NumberList : public RecyclingListViewController<int> {
  ENGINE_TYPE(NumberList, RecyclingListViewController<int>)
};

// The descriptions expose no fields of their own, yet they let the JSON below name both types as
// components.
ENGINE_DESCRIBE(NumberRow) {}
ENGINE_DESCRIBE(NumberList) {}

TEST_F(SceneHelpers, ARecyclingListKeepsViewsOnlyNearTheViewportAndSurvivesAFailure) {
  AddContent(R"([{"template": "NumberRow", "size": 100, "components": {"NumberRow": {}}},
    {"template": "NumberList", "size": [100, 250],
     "components": {"NumberList": {"_bufferArea": ".", "_content": "Content", "_adapterPool": "Idle", "_constructionBatchSize": 10}},
     "children": {"Idle": {"size": 0}, "Content": {"anchor": "top", "size": [100, 2500], "components": {"VerticalLayoutGroup": {}}}}}])");
  const auto list = Spawn("NumberList")->GetComponent<NumberList>();
  const auto content = list->transform->Find("Content");
  // Setup builds one batch of 10 at once and leaves the other 15 of the 25 items to the following
  // frames.
  list->Setup(MakeShared<Numbers>(), Assets::Get<NumberRow>("NumberRow"));
  EXPECT_EQ(content->ChildCount(), 10);
  Step(3);
  EXPECT_EQ(content->ChildCount(), 25);

  // Ten moves of 100 scroll by 1000. The viewport then spans 1000 to 1250, which touches rows 10,
  // 11 and 12, so row 0 has lost its view and at most four exist, idle ones included.
  for (int row = 0; row < 10; ++row) {
    content->Translate({0, 100, 0});
    list->RefreshViewAsync();
  }
  EXPECT_FALSE(list->GetAdapterForIndex(0));
  EXPECT_EQ(list->GetAdapterForIndex(11).As<NumberRow>()->shown, 11);
  EXPECT_LE(list->GetComponentsInChildren<NumberRow>(Inactive::Include).size(), 4u);

  // A row that throws faults the refresh, but the list stays usable and the next refresh succeeds.
  NumberRow::fails = true;
  EXPECT_TRUE(list->RefreshView(true).IsFaulted());
  NumberRow::fails = false;
  EXPECT_FALSE(list->RefreshView(true).IsFaulted());
}

}  // namespace

}  // namespace quillmoor
