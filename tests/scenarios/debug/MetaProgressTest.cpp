/*
 * Exercises the story progress window and the quest controller behind it, mostly in a running
 * world. The fixture's Open brings the window up, the tests then switch rows of its first arc or
 * call the controller directly, and Progress reads the outcome from the save, not from the
 * widgets. One test restarts the game to show that applied progress outlives the session. The
 * sorting test needs no world and works on bare quests, and the last test builds a cinematic by
 * hand to look into its clips.
 */
#include "apps/shared/Onlooker.h"
#include "engine/ui/controls/Toggle.h"
#include "game/debug/meta/QuestDebugController.h"
#include "game/debug/popups/NivoraDebugMetaProgressPopup.h"
#include "game/meta/cinematics/CinematicConfiguration.h"
#include "game/meta/cinematics/tracks/ActionTracks.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/data/ArcData.h"
#include "game/meta/quests/data/CinematicQuestData.h"
#include "game/meta/quests/data/QuestData.h"
#include "game/meta/quests/states/Quest.h"
#include "game/meta/world/MetaGameController.h"
#include "game/meta/world/story/MetaBlackboard.h"
#include "game/save/areas/progress/MetaGameSave.h"
#include "game/save/container/MemoryCard.h"
#include "game/save/record/MetaGameStateSlot.h"
#include "game/ui/windows/manager/WindowManager.h"
#include "scenarios/meta/WorldTest.h"

namespace quillmoor {
namespace {

class MetaProgressTest : public WorldTest {
 protected:
  // Waits for the title text before looking the popup up, so callers get the component of a window
  // that is already showing.
  Ref<NivoraDebugMetaProgressPopup> Open() {
    WindowManager::Instance()->NavigateTo("NivoraDebugMetaProgress");
    Player().WaitForText("Story Progress");
    return FindComponent<NivoraDebugMetaProgressPopup>();
  }
  // Reads the save anew at each call. A quest without an entry gives -1, which keeps it apart from
  // a quest that has an entry at 0.
  static float Progress(const std::string& uid) {
    const auto progress = Service::Get<MemoryCard>()->metaGame->GetQuestProgress(uid);
    return progress ? progress->progress : -1;
  }
};

TEST_F(MetaProgressTest,
       SwitchingOnTheLastQuestOfAnArcSwitchesOnTheChainAndApplyingWritesItAndReloads) {
  ReachTheWorld();
  const auto popup = Open();
  ASSERT_FALSE(popup->ArcWidgets().empty());
  const auto arc = popup->ArcWidgets().front();
  const auto& rows = arc->QuestWidgets();
  ASSERT_GE(rows.size(), 3u);
  // The rows have to start switched off, otherwise the checks below could not tell what the
  // toggles brought about.
  for (const auto& row : rows) EXPECT_FALSE(row->questActive()) << row->Quest()->uid();
  // The rows read in prerequisite order, so the last needs those before it.
  rows[2]->questToggle->SetIsOn(true);
  EXPECT_TRUE(rows[0]->questActive());
  EXPECT_TRUE(rows[1]->questActive());
  // The chain also works the other way: taking away the first quest takes away those that build on
  // it.
  rows[0]->questToggle->SetIsOn(false);
  EXPECT_FALSE(rows[1]->questActive());
  EXPECT_FALSE(rows[2]->questActive());
  // Brings row 0 back along with row 1 and leaves row 2 off, so applying should write 1, 1 and no
  // entry.
  rows[1]->questToggle->SetIsOn(true);

  // The uids are copied out before applying, because applying leads to a reload after which the
  // popup and its rows are gone.
  std::vector<std::string> uids;
  for (const auto& row : rows) uids.push_back(row->Quest()->uid());
  popup->OnApplyPressed();
  EXPECT_EQ(Progress(uids[0]), 1.0f);
  EXPECT_EQ(Progress(uids[1]), 1.0f);
  EXPECT_EQ(Progress(uids[2]), -1.0f) << "a quest switched off has no progress";
  // The last completed quest is the furthest one switched on, row 1, and not the last row of the
  // arc.
  EXPECT_EQ(Service::Get<MemoryCard>()->metaGame->GetLastCompletedQuestId(), uids[1]);
  Game().StepSeconds(1);
  Player().WaitForScene("2_Metagame");
  WaitForLoad();
  EXPECT_FALSE(FindComponent<NivoraDebugMetaProgressPopup>());
}

/// A quest of its own name, for the order of an arc.
class NamedQuest : public QuestData {
 public:
  // Sets the inherited uid directly, as the sorting test tells its quests apart by nothing else.
  explicit NamedQuest(std::string uid) { _uid = std::move(uid); }
  QuestType questType() const override { return QuestType::Cinematic; }
};

TEST_F(MetaProgressTest, AnAppliedChainIsDoneInTheRoomAfterARestart) {
  // The first session runs entirely inside this callback. An ASSERT that fails here leaves only
  // the lambda, so the lines after it would still run.
  PlayAnEarlierStart([this] {
    Player().WaitForFirstWindow();
    EnterTheVillage();
    WaitForLoad();
    TakeTheWelcomeReward();
    const auto popup = Open();
    const auto& rows = popup->ArcWidgets().front()->QuestWidgets();
    ASSERT_GE(rows.size(), 3u);
    // Only the third row is switched by hand; the first two must come on through the chain.
    rows[2]->questToggle->SetIsOn(true);
    popup->OnApplyPressed();
    Game().StepSeconds(1);
    Player().WaitForScene("2_Metagame");
    WaitForLoad();
  });
  // From here on the game is a second start, so the progress found below has to come from what the
  // first one saved.
  Boot();
  // Accept is tapped only if the prompt is on screen, so the test holds whether or not the second
  // start shows it.
  if (Onlooker::TapPoint("Accept all")) Player().Tap("Accept");
  Player().Tap("Play");
  Player().WaitForScene("2_Metagame");
  WaitForLoad();
  const auto popup = Open();
  const auto& rows = popup->ArcWidgets().front()->QuestWidgets();
  for (int i = 0; i < 3; ++i) {
    // Asks the quest itself as well as its row, so the window cannot merely show a state that the
    // game does not share.
    EXPECT_TRUE(rows[i]->Quest()->IsComplete(true)) << rows[i]->Quest()->uid();
    EXPECT_TRUE(rows[i]->questActive()) << rows[i]->Quest()->uid();
  }
}

TEST(QuestOrder, PrerequisitesComeFirstAndACycleGoesLastInItsOrder) {
  const auto quest = [](const char* uid) -> Shared<QuestData> {
    return MakeShared<NamedQuest>(uid);
  };
  const auto a = quest("A"), b = quest("B"), c = quest("C"), x = quest("X"), y = quest("Y");
  const auto elsewhere = quest("Elsewhere");
  c->prerequesiteQuests = {b};
  b->prerequesiteQuests = {a, elsewhere};
  x->prerequesiteQuests = {y};
  y->prerequesiteQuests = {x};
  // A needs nothing, B needs A and C needs B, which gives A, B, C. Elsewhere is not among the
  // quests passed in, so it neither holds B back nor turns up in the result. X and Y need each
  // other, so neither can ever be ready; they follow at the end in the order they were passed, X
  // before Y.
  const auto sorted = NivoraDebugMetaArcWidget::SortQuestDataByPrerequisites({x, c, b, y, a});
  std::vector<std::string> order;
  for (const auto& q : sorted) order.push_back(q->uid());
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C", "X", "Y"}));
}

TEST_F(MetaProgressTest, UndoingAnArcForgetsItsQuestsAndWritesTheSave) {
  const auto controller = ReachTheWorld();
  const auto popup = Open();
  const auto arc = popup->ArcWidgets().front()->Arc();
  const auto save = Service::Get<MemoryCard>()->metaGame;
  // Each quest gets an entry straight in the save, so the undo has something to remove for each of
  // them.
  for (const auto& quest : arc->quests) save->SetQuestProgress(quest->uid(), 1.0f);
  QuestDebugController debug(controller);
  // With null as the last argument there is no quest to stop at, and the whole arc is undone. The
  // check expects -1, so the entries must be gone and not just set back to 0.
  debug.UndoQuestProgressUpToQuest(nullptr, arc, nullptr);
  for (const auto& quest : arc->quests) EXPECT_EQ(Progress(quest->uid()), -1.0f) << quest->uid();
}

TEST_F(MetaProgressTest, SkippingToAQuestCompletesWhatItNeedsOnceAndLeavesItOpen) {
  const auto controller = ReachTheWorld();
  const auto popup = Open();
  const auto& rows = popup->ArcWidgets().front()->QuestWidgets();
  ASSERT_GE(rows.size(), 2u);
  const auto first = rows[0]->Quest();
  const auto second = rows[1]->Quest();
  // Without a prerequisite the skip would have nothing to complete and the test would show
  // nothing.
  ASSERT_FALSE(second->prerequesiteQuests.empty());
  QuestDebugController debug(controller);
  debug.SkipToSpecifiedQuest(nullptr, popup->ArcWidgets().front()->Arc(), second);
  EXPECT_EQ(Progress(first->uid()), 1.0f);
  // Accepts either no entry or an unfinished one; only full progress would be wrong for the quest
  // asked for.
  EXPECT_NE(Progress(second->uid()), 1.0f) << "the quest asked for stays open";
  // Asked again, the completed prerequisite is passed over.
  debug.SkipToSpecifiedQuest(nullptr, nullptr, second);
  EXPECT_EQ(Progress(first->uid()), 1.0f);
}

// The controller lists the quests on offer and looks into a quest's cinematic: its clips of one
// kind, and the first of its travels to another location.
TEST_F(MetaProgressTest, TheControllerListsTheQuestsOnOfferAndTheClipsOfAQuestsCinematic) {
  const auto controller = ReachTheWorld();
  QuestDebugController debug(controller);
  const auto active = debug.GetActiveQuests();
  ASSERT_FALSE(active.empty());
  EXPECT_EQ(active, controller->questManager->activeQuests());
  EXPECT_TRUE(debug.GetAvailableQuestDatas().empty()) << "the quest manager keeps no such list";

  const auto quest = MakeShared<CinematicQuestData>();
  // A quest without a cinematic configuration must give an empty set and a null behaviour, not
  // fail on the missing timeline.
  EXPECT_TRUE(QuestDebugController::GetTimelineClipAssets<LocationLoaderClip>(*quest).empty());
  EXPECT_FALSE(QuestDebugController::GetLocationLoaderBehaviorFromQuest(*quest));

  quest->cinematicConfiguration = MakeShared<CinematicConfiguration>();
  const auto timeline = MakeShared<TimelineAsset>();
  quest->cinematicConfiguration->timelineAsset = timeline;
  // Puts a clip of length 1 on a track at the given start; the asset decides which kind of clip it
  // is.
  const auto place = [](const Shared<TrackAsset>& track, double start,
                        Shared<PlayableAsset> asset) {
    TimelineClip clip;
    clip.start = start;
    clip.duration = 1;
    clip.asset = std::move(asset);
    track->AddClip(clip);
  };
  const auto events = MakeShared<ExecuteBlackboardEventTrack>();
  const auto sent = MakeShared<ExecuteBlackboardEventClip>();
  sent->GetBehavior()->AddEventToSend(MetaEvent("GateOpened", ""));
  place(events, 0, sent);
  timeline->tracks.push_back(events);
  // The timeline now holds an event track only, so the search has clips to walk but none that
  // travels.
  EXPECT_FALSE(QuestDebugController::GetLocationLoaderBehaviorFromQuest(*quest))
      << "a cinematic without a travel";

  const auto travels = MakeShared<LocationLoaderTrack>();
  const auto toHarbour = MakeShared<LocationLoaderClip>();
  toHarbour->GetBehavior()->targetLocationDataUid = "Harbour";
  const auto toMill = MakeShared<LocationLoaderClip>();
  toMill->GetBehavior()->targetLocationDataUid = "Mill";
  // Mill is added first but starts at 2, while Harbour starts at 1. Finding Harbour below
  // therefore shows that the start time decides and not the order of adding.
  place(travels, 2, toMill);
  place(travels, 1, toHarbour);
  timeline->tracks.push_back(travels);

  // The results are sets, so the order of the clips plays no part. Both tracks are on the timeline
  // by now, and each lookup must return its own kind of clip and leave out the other.
  EXPECT_EQ(QuestDebugController::GetTimelineClipAssets<LocationLoaderClip>(*quest),
            (std::set<Shared<LocationLoaderClip>>{toHarbour, toMill}));
  EXPECT_EQ(QuestDebugController::GetTimelineClipAssets<ExecuteBlackboardEventClip>(*quest),
            (std::set<Shared<ExecuteBlackboardEventClip>>{sent}));
  const auto first = QuestDebugController::GetLocationLoaderBehaviorFromQuest(*quest);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->targetLocationDataUid, "Harbour") << "the first clip in time on its track";
  EXPECT_EQ(QuestDebugController::GetQuestEvents(*quest), (std::set<std::string>{"GateOpened"}));
}

}  // namespace
}  // namespace quillmoor
