/*
 * Exercises character scripts from stored JSON to running actions. The runner tests give a
 * character a script through Play, advance frames with Step, and read the order of entries from
 * the list that ProbeAction keeps, or the keys left in LogicData. Others save and load templates,
 * check what records read when keys are absent or wrong, place characters from named entries,
 * render a counter, and drive the turn director directly. A probe with finishOnEntry false parks
 * the runner, which makes the expected list exact instead of dependent on the frame count.
 */
#include "engine/reflect/Describe.h"
#include "game/match3/actors/AbstractBaseBehaviour.h"
#include "game/match3/board/Board.h"
#include "game/match3/characters/ActionKinds.h"
#include "game/match3/characters/Character.h"
#include "game/match3/characters/CharacterActions.h"
#include "game/match3/characters/CharacterAnimator.h"
#include "game/match3/characters/actions/board/BoardAreaActions.h"
#include "game/match3/characters/actions/board/MovementActions.h"
#include "game/match3/characters/actions/control/ManageInternalVarAction.h"
#include "game/match3/characters/actions/control/WaitForBoardEventAction.h"
#include "game/match3/characters/director/CharactersDirector.h"
#include "game/match3/characters/placement/BoardCharacterPlacement.h"
#include "game/match3/characters/records/AbstractCharacterSerializer.h"
#include "game/match3/characters/templates/CharacterTemplate.h"
#include "game/match3/characters/templates/DataStore.h"
#include "game/match3/flow/Match3Logic.h"
#include "game/match3/levels/goals/collect/DestroyTilesPair.h"
#include "game/ui/hud/counters/UICounter.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "support/EngineTest.h"

using namespace quillmoor;

namespace quillmoor {

/// An animator that is ready at once.
class ReadyAnimator : public CharacterAnimator {
  ENGINE_TYPE(ReadyAnimator, CharacterAnimator)

 protected:
  void InitCustomRenderer() override { wasRendererInitializated = true; }
};

class ProbeActionData : public AbstractActionData {
  ENGINE_TYPE(ProbeActionData, AbstractActionData)

 public:
  bool finishOnEntry = true;
  // The base class stores the shared keys, such as actionName, so both directions must call it
  // first or the probe loses its name.
  Json Serialize() const override {
    return AbstractActionData::Serialize().Set("finishOnEntry", finishOnEntry);
  }
  void Deserialize(const Json& json) override {
    AbstractActionData::Deserialize(json);
    // An absent key reads as true, the same as the member's own default, so a bare {"ProbeAction":
    // {}} finishes on entry.
    finishOnEntry = json.Get("finishOnEntry").BoolOr(true);
  }
};

/// Notes each entry on the blackboard list "entered"; finishes at once unless told otherwise.
class ProbeAction : public AbstractAction {
  ENGINE_TYPE(ProbeAction, AbstractAction)

 public:
  // Static, so probes of all characters write to one list, and it outlives the test unless it is
  // cleared.
  static inline std::vector<std::string> entered;

  void OnEnter() override {
    AbstractAction::OnEnter();
    // The name is noted before the finish is raised, so the list stays in order of entry even if
    // raising it enters the next action within the same call.
    entered.push_back(GetName());
    if (data.As<ProbeActionData>()->finishOnEntry) RaiseOnFinishAction();
  }

 protected:
  // OnEnter casts the record to this type to read finishOnEntry, so the two must stay in step.
  Shared<AbstractActionData> NewData() const override { return MakeShared<ProbeActionData>(); }
};

ENGINE_DESCRIBE(ReadyAnimator) {}
ENGINE_DESCRIBE(ProbeActionData) { ENGINE_FIELDS(finishOnEntry); }
ENGINE_DESCRIBE(ProbeAction) {}

}  // namespace quillmoor

namespace {

class CharacterScriptTest : public EngineTest {
 protected:
  // Cleared on both sides, so neither an earlier test nor this one leaves names in the shared
  // list.
  CharacterScriptTest() { ProbeAction::entered.clear(); }
  ~CharacterScriptTest() override { ProbeAction::entered.clear(); }

  /// A character with a ready animator, playing that script once the level has loaded.
  Ref<Character> Play(std::string_view script) {
    // The animator is added before the character, and the script is handed over before the level
    // reports itself loaded, since that report is what sets the script going. The script is a JSON
    // array with one object for each action.
    const auto object = SceneObject::Create("Walker");
    object->AddComponent<ReadyAnimator>();
    const auto character = object->AddComponent<Character>();
    character->characterName = "Walker";
    character->InitComponent("", std::string(script));
    Match3Logic::OnLevelLoaded();
    return character;
  }

  // The extra text is pasted in right after the name, so it must begin with a comma. Probe("A")
  // gives {"ProbeAction": {"actionName": "A"}}.
  static std::string Probe(std::string_view name, std::string_view extra = "") {
    return fmt::format(R"({{"ProbeAction": {{"actionName": "{}"{}}}}})", name, extra);
  }
};

TEST_F(CharacterScriptTest, TemplatesSurviveSavingAndLoading) {
  platform::TemporaryFolder folder;
  CharacterTemplate walker("Walker", "WalkerAnimator", "Walkers");
  const auto step = MakeShared<ManageInternalVarActionData>();
  step->actionName = "Count";
  step->operation = 2;
  step->finalVal = 6;
  walker.actions = {step, MakeShared<ProbeActionData>()};
  CharacterTemplateList list({walker});
  // Saving writes the serialized form of the actions, so this must run before Save. After Load,
  // DeserializeList does the reverse and rebuilds the action records.
  list.SerializeList();
  // The "new" folder does not exist yet, so Save has to create it.
  const std::string path = folder.Path() + "/new/characters.json";
  DataStore::Save(list, path);

  auto loaded = DataStore::Load<CharacterTemplateList>(path);
  ASSERT_TRUE(loaded);
  loaded->DeserializeList();
  ASSERT_EQ(loaded->templates.size(), 1u);
  const CharacterTemplate& back = loaded->templates[0];
  EXPECT_EQ(back.model, "WalkerAnimator");
  ASSERT_EQ(back.actions.size(), 2u);
  const auto count = back.actions[0].As<ManageInternalVarActionData>();
  ASSERT_TRUE(count);
  EXPECT_EQ(count->actionName, "Count");
  EXPECT_EQ(count->finalVal, 6);
  EXPECT_TRUE(back.actions[1].Is<ProbeActionData>());

  // A copy carries the live actions but leaves the serialized form empty; it would have to be
  // serialized again before saving.
  const CharacterTemplate copy = CharacterTemplate::CopyOf(back);
  EXPECT_EQ(copy.actions.size(), 2u);
  EXPECT_EQ(copy.actionsSerialized.Size(), 0u);
}

TEST_F(CharacterScriptTest, LoadingTellsMissingFromMalformed) {
  platform::TemporaryFolder folder;
  // A missing document gives an empty result, on disk and under the resources path alike. A
  // document that is there but cannot be parsed throws, so callers can tell the two apart.
  EXPECT_FALSE(DataStore::Load<CharacterTemplateList>(folder.Path() + "/none.json"));
  EXPECT_FALSE(DataStore::Load<CharacterTemplateList>("Assets/Data/Resources/NoSuchList.json"));
  platform::files::Write(folder.Path() + "/bad.json", "{\"templates\": [");
  EXPECT_ANY_THROW(DataStore::Load<CharacterTemplateList>(folder.Path() + "/bad.json"));

  // A path under Assets/Data/Resources is answered from the text content of that name, without
  // folder or extension.
  AddContent(R"({"text": "BuiltInList", "body": {"templates": [{"name": "Hare"}]}})");
  const auto builtIn =
      DataStore::Load<CharacterTemplateList>("Assets/Data/Resources/BuiltInList.json");
  ASSERT_TRUE(builtIn);
  EXPECT_EQ(builtIn->templates.at(0).name, "Hare");
}

TEST_F(CharacterScriptTest, UnknownKindsAreLeftOut) {
  CharacterTemplate hare;
  // The unknown kind is dropped without failing the rest: three entries give two actions, and the
  // known ones keep their order.
  hare.actionsSerialized = Json::Parse(
      R"([{"NoSuchAction": {}}, {"ManageInternalVarAction": {"finalVal": 3}}, {"ProbeAction": {}}])");
  hare.DeserializeContent();
  ASSERT_EQ(hare.actions.size(), 2u);
  EXPECT_EQ(ActionKinds::KindOf(*hare.actions[0]), "ManageInternalVarAction");
  EXPECT_EQ(hare.GetCopyActions().size(), 2u);
}

TEST_F(CharacterScriptTest, GroupsListTheirActions) {
  BehaviorsTemplate attack("Attack");
  attack.actions = {"MoveCharacterAction", "AnimationAction"};
  EXPECT_EQ(attack.ToFormatedString(), R"({"Attack"})");
  // The action names are printed only when the flag is set and the list is not empty; otherwise
  // the name stands alone.
  attack.isActionsGroup = true;
  EXPECT_EQ(attack.ToFormatedString(), R"({"Attack": ["MoveCharacterAction","AnimationAction"]})");
  attack.actions.clear();
  EXPECT_EQ(attack.ToFormatedString(), R"({"Attack"})");
}

TEST_F(CharacterScriptTest, ALaterPassRunsTheActionsThatWaitForIt) {
  // B asks for one completed loop, so the first pass skips it. C never finishes, so no second pass
  // begins and the list stays at A and C.
  Play("[" + Probe("A") + "," + Probe("B", R"(, "executeAfterLoops": 1)") + "," +
       Probe("C", R"(, "finishOnEntry": false)") + "]");
  Step(2);
  EXPECT_EQ(ProbeAction::entered, (std::vector<std::string>{"A", "C"}));
}

TEST_F(CharacterScriptTest, AScriptThatNeverWaitsGoesOnFrameByFrame) {
  const auto character = Play("[" + Probe("A") + "," + Probe("B") + "]");
  // Measured before any Step, so these entries were made inside Play, when the level was reported
  // as loaded.
  const std::size_t firstFrame = ProbeAction::entered.size();
  EXPECT_GT(firstFrame, 0u);
  EXPECT_LE(firstFrame, 3u);  // One pass, then the next frame.
  Step();
  EXPECT_GT(ProbeAction::entered.size(), firstFrame);
  // A frame may add no more than about one pass. With two entries in the first frame, the limit
  // after the second is 2 * 2 + 1 = 5.
  EXPECT_LE(ProbeAction::entered.size(), 2 * firstFrame + 1);
  // This script loops for as long as its character lives. The character must be gone before the
  // list is cleared, or its entries would spoil the check for an empty list below.
  Destroy(character->sceneObject);
  Step();

  ProbeAction::entered.clear();
  Play(R"([{"ProbeAction": {"executeOnKey": "never"}}])");
  Step(3);  // Every action skipped: no endless recursion, and no entry.
  EXPECT_TRUE(ProbeAction::entered.empty());
}

TEST_F(CharacterScriptTest, AKeySetOnFinishOpensALaterAction) {
  // Gate is reached before its key is set, so it is skipped. Opener sets the key as it finishes,
  // and Wait then holds the runner, so Gate does not get its turn within this test.
  Play("[" + Probe("Gate", R"(, "executeOnKey": "open")") + "," +
       Probe("Opener", R"(, "keySettedOnFinish": "open")") + "," +
       Probe("Wait", R"(, "finishOnEntry": false)") + "]");
  Step(2);
  EXPECT_EQ(ProbeAction::entered, (std::vector<std::string>{"Opener", "Wait"}));
}

TEST_F(CharacterScriptTest, ChangingStateLandsOnTheNamedAction) {
  const auto character =
      Play("[" + Probe("Once", R"(, "destroyAfterExecute": true, "finishOnEntry": false)") + "," +
           Probe("Idle", R"(, "finishOnEntry": false)") + "," +
           Probe("Attack", R"(, "finishOnEntry": false)") + "]");
  Step(2);
  ASSERT_EQ(ProbeAction::entered, (std::vector<std::string>{"Once"}));
  const auto runner = character->Actions();
  // Leaving Once removes it, which moves Attack from index 2 to 1. The runner must still land on
  // Attack, so a position worked out before the removal would not do.
  runner->ChangeState("Attack");
  EXPECT_EQ(runner->actions.size(), 2u);
  ASSERT_TRUE(runner->CurrentAction());
  EXPECT_EQ(runner->CurrentAction()->GetName(), "Attack");
  EXPECT_EQ(ProbeAction::entered.back(), "Attack");

  // An unknown name changes nothing: the current action stays.
  runner->ChangeState("Nobody");
  EXPECT_EQ(runner->CurrentAction()->GetName(), "Attack");
}

TEST_F(CharacterScriptTest, AStepCounterFinishesOnlyAtItsTarget) {
  const auto character = Play(
      R"([{"ManageInternalVarAction": {"operation": 1, "finalVal": 2, "keySettedOnFinish": "done"}},)" +
      Probe("Wait", R"(, "finishOnEntry": false)") + "]");
  Step(2);
  EXPECT_FALSE(character->LogicData.GetOr("done").As<bool>(false));
  character->Actions()->NextAction();
  Step();
  EXPECT_TRUE(character->LogicData.GetOr("done").As<bool>(false));
}

TEST_F(CharacterScriptTest, TheRunnerGoesOnceTheLevelIsWon) {
  const auto character = Play("[" + Probe("Wait", R"(, "finishOnEntry": false)") + "]");
  Step();
  Match3Logic::OnWinGame();
  Step(2);
  // Winning takes away the runner but leaves the character, so code that can run after a win must
  // check Actions() before using it.
  EXPECT_FALSE(character->Actions());
  EXPECT_TRUE(character);
}

}  // namespace

namespace {

class CharacterPlacementTest : public EngineTest {
 protected:
  CharacterPlacementTest() {
    // Apart from Hare and Mill, each entry has one reason to be refused. Far asks for board 3 when
    // a single board is passed, Both names a script and a component, Ghost names a script without
    // a template, and Blind's tile search has no tile description. Thief names a prefab that this
    // content does not add.
    AddContent(R"([
      {"text": "CharacterTemplates", "body": {"templates": [
        {"name": "Hare", "model": "HareAnimator", "actionsSerialized": [{"ManageInternalVarAction": {"operation": 1}}]},
        {"name": "Blind", "model": "HareAnimator", "actionsSerialized": [{"FindTileAction": {"number": 1}}]}]}},
      {"asset": "Hare", "type": "BoardCharacterEntry", "address": "Characters/Hare", "script": "Hare"},
      {"asset": "Far", "type": "BoardCharacterEntry", "address": "Characters/Far", "board": 3, "script": "Hare"},
      {"asset": "Both", "type": "BoardCharacterEntry", "address": "Characters/Both", "script": "Hare", "component": "Mill"},
      {"asset": "Ghost", "type": "BoardCharacterEntry", "address": "Characters/Ghost", "script": "Ghost"},
      {"asset": "Mill", "type": "BoardCharacterEntry", "address": "Characters/Mill", "component": "MillWheel"},
      {"asset": "Blind", "type": "BoardCharacterEntry", "address": "Characters/Blind", "script": "Blind"},
      {"asset": "Thief", "type": "BoardCharacterEntry", "address": "Characters/Thief", "actor": {"prefab": "Thief"}},
      {"template": "MillWheel"},
      {"template": "HareAnimator", "components": {"BoardCharacterAnimator": {}}}])");
  }
};

TEST_F(CharacterPlacementTest, EachNamePlacesItsEntryAndABadOneIsLeftOut) {
  const auto board = Make<Board>();
  BoardCharacterPlacement::PlaceAll(
      {"Hare", "Far", "Both", "Ghost", "Nobody", "Mill", "Thief", "Blind"}, {board});
  // Inactive objects are included so that a character placed but switched off is still counted.
  // The mill wheel has no Character component, which is why one is expected here and two children
  // below.
  const auto characters = board->GetComponentsInChildren<Character>(Inactive::Include);
  ASSERT_EQ(characters.size(), 1u);
  EXPECT_EQ(characters[0]->characterName, "Hare");
  ASSERT_TRUE(characters[0]->Actions());
  EXPECT_EQ(characters[0]->Actions()->actions.size(), 1u);
  ASSERT_TRUE(characters[0]->Animator());
  EXPECT_TRUE(characters[0]->Animator()->wasRendererInitializated);
  EXPECT_EQ(board->transform->Children().size(), 2u);  // The hare and the mill wheel.
  // Each refused name must appear in the log in quotes. One bad entry is reported and skipped; it
  // does not stop the entries after it.
  for (const char* left :
       {"\"Far\"", "\"Both\"", "\"Ghost\"", "\"Nobody\"", "\"Thief\"", "\"Blind\""})
    EXPECT_TRUE(Logged(left)) << left;
}

}  // namespace

namespace {

TEST_F(CharacterScriptTest, SelectingPositionsStepsThroughTheListAndStartsOver) {
  const auto character = Play(
      R"([{"SelectBoardPieceAction": {"positionsOnBoard": [{"x": 2, "y": 3}, {"x": 4, "y": 3}]}},)" +
      Probe("Wait", R"(, "finishOnEntry": false)") + "]");
  const auto at = [&](const char* key) {
    // The fallback of -9 marks a key that was never written. It has to differ from -1, which the
    // selection itself writes when there is no position.
    return character->LogicData.GetOr(key).As<Vec2>(Vec2(-9));
  };
  const auto runner = character->Actions();
  struct Expected {
    Vec2 current, previous, next;
  };
  // With two positions a round takes three passes: (2,3), (4,3), then (-1,-1) for the end of the
  // list. The fourth pass starts over at (2,3), and the end marker becomes the previous position.
  const std::vector<Expected> passes{{{2, 3}, {-9, -9}, {4, 3}},
                                     {{4, 3}, {2, 3}, {-1, -1}},
                                     {{-1, -1}, {4, 3}, {-1, -1}},
                                     {{2, 3}, {-1, -1}, {4, 3}}};
  for (std::size_t pass = 0; pass < passes.size(); ++pass) {
    if (pass > 0) runner->NextAction();  // From the wait round to the selection again.
    Step();
    EXPECT_EQ(at(AbstractAction::boardPieceKey), passes[pass].current) << pass;
    EXPECT_EQ(at(AbstractAction::prevBoardPieceKey), passes[pass].previous) << pass;
    EXPECT_EQ(at(AbstractAction::nextBoardPieceKey), passes[pass].next) << pass;
  }
}

TEST_F(CharacterScriptTest, AGroupRunsItsChildrenInOrderAndWaitsForLaterPasses) {
  // The children follow the same rule as top-level actions: B waits for a completed loop and C
  // blocks the group, so only A and C are entered. Their keys name the record type, not the
  // action.
  Play(R"([{"ActionsGroup": {"loop": true, "actionsDatas": [
           {"ProbeActionData": {"actionName": "A"}},
           {"ProbeActionData": {"actionName": "B", "executeAfterLoops": 1}},
           {"ProbeActionData": {"actionName": "C", "finishOnEntry": false}}]}}])");
  Step(2);
  EXPECT_EQ(ProbeAction::entered, (std::vector<std::string>{"A", "C"}));
}

TEST_F(CharacterScriptTest, ADigWithoutWavesOrPlaceGoesStraightOn) {
  // Neither action has a place to work on, since no earlier action selected one. Both must finish
  // instead of waiting, or the script would never reach After.
  Play(R"([{"Pelvar.Quillmoor.MatchGame.DestroyTilesAction": {"layersToDestroy": 1}},)"
       R"({"Pelvar.Quillmoor.MatchGame.ReplaceTilesAction": {"tileType": {"tileType": 1}}},)" +
       Probe("After", R"(, "finishOnEntry": false)") + "]");
  Step(2);
  EXPECT_EQ(ProbeAction::entered, (std::vector<std::string>{"After"}));
}

TEST_F(CharacterScriptTest, ACounterShowsItsValueInEachWay) {
  const auto counter = Make<UICounter>();
  struct Case {
    std::vector<RenderType> types;
    int value, range;
    std::string text;
    float progress;
  };
  // The ranged form prints value and range, and the bar shows 2 / 5 = 0.4. The descending form
  // shows range minus value, held between 0 and the range: 5 - 7 gives 0, and 5 + 2 gives 5. The
  // plain form ignores the range. Progress moves only in the case with a bar.
  for (const Case& test :
       std::vector<Case>{{{RenderType::RangedCounter, RenderType::Bar}, 2, 5, "2/5", 0.4f},
                         {{RenderType::DescendentCounter}, 7, 5, "0", 0},
                         {{RenderType::DescendentCounter}, -2, 5, "5", 0},
                         {{RenderType::Counter}, 3, 10, "3", 0}}) {
    // Reset by hand, so a case cannot pass on text or progress left by the one before.
    counter->text.clear();
    counter->progress = 0;
    counter->renderTypes = test.types;
    counter->RenderData(test.value, test.range);
    EXPECT_EQ(counter->text, test.text);
    EXPECT_FLOAT_EQ(counter->progress, test.progress);
  }
  // While blocked, the counter drops new text and keeps the "3" from the last case.
  counter->Block(true);
  counter->SetText("9");
  EXPECT_EQ(counter->text, "3");
}

}  // namespace

namespace {

TEST_F(CharacterScriptTest, ATemplateOfEveryKindSurvivesSavingAndLoading) {
  // These strings are the keys under which actions are stored, some with a namespace and some
  // without. KindOf must give back exactly the same string, so changing one stops saved documents
  // with the old key from loading.
  const std::vector<std::string> kinds{
      "AnimationAction",
      "ChangeStateAction",
      "DisplayEffectAction",
      "DestroyCharacterAction",
      "FindTileAction",
      "FindMultiTilesAction",
      "CollectTileAction",
      "IncrementValueTileAction",
      "SelectBoardPieceAction",
      "Pelvar.Quillmoor.MatchGame.SelectSizeOnBoardAction",
      "LockUnlockBoardAction",
      "SetCharacterOnBoardAction",
      "MoveCharacterAction",
      "Pelvar.Quillmoor.MatchGame.LookAtCharacterToBoardPieceAction",
      "ManageInternalVarAction",
      "WaitForBoardEventAction",
      "ActionsGroup",
      "Pelvar.Quillmoor.MatchGame.DestroyTilesAction",
      "Pelvar.Quillmoor.MatchGame.ReplaceTilesAction",
      "Pelvar.Quillmoor.MatchGame.SpawnTileOnBoardAction",
      "Pelvar.Quillmoor.MatchGame.SpawnMultiTileOnBoardAction",
      "Pelvar.Quillmoor.MatchGame.MatchesListenerAction"};
  CharacterTemplate everything("Everything", "MoleAnimator", "All");
  for (const std::string& kind : kinds) {
    const auto record = ActionKinds::NewRecord(kind);
    ASSERT_TRUE(record) << kind;
    // Naming each record after its kind lets the final loop notice records that were swapped or
    // that lost their shared fields.
    record->actionName = kind;
    everything.actions.push_back(record);
  }
  CharacterTemplateList list({everything});
  list.SerializeList();
  platform::TemporaryFolder folder;
  DataStore::Save(list, folder.Path() + "/all.json");
  auto loaded = DataStore::Load<CharacterTemplateList>(folder.Path() + "/all.json");
  ASSERT_TRUE(loaded);
  loaded->DeserializeList();
  const auto& back = loaded->templates.at(0).actions;
  ASSERT_EQ(back.size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(ActionKinds::KindOf(*back[i]), kinds[i]);
    EXPECT_EQ(back[i]->actionName, kinds[i]);
  }
}

TEST_F(CharacterScriptTest, ATileActionReadsItsTileDescriptionAndRefusesARecordWithout) {
  const struct {
    const char* kind;
    const char* key;
    const char* refusal;
  } cases[] = {
      {"Pelvar.Quillmoor.MatchGame.ReplaceTilesAction", "tileType", "A tile replacement needs"},
      {"Pelvar.Quillmoor.MatchGame.SpawnTileOnBoardAction", "tileToSpawn", "A tile spawn needs"},
      {"FindTileAction", "tileInfo", "A tile search needs"},
  };
  for (const auto& each : cases) {
    const auto record = ActionKinds::NewRecord(each.kind);
    ASSERT_TRUE(record) << each.kind;
    // Only the tile description is given; the round trip through Serialize shows that it was read
    // under the key of this kind.
    Json document = Json::Object();
    document.Set(each.key, Json::Parse(R"({"tileType": 7, "isByColor": true, "tileColor": 2})"));
    record->Deserialize(document);
    const Json read = record->Serialize()[each.key];
    EXPECT_EQ(read["tileType"].AsInt(), 7) << each.kind;
    EXPECT_TRUE(read["isByColor"].AsBool()) << each.kind;
    EXPECT_EQ(read["tileColor"].AsInt(), 2) << each.kind;

    Json notADescription = Json::Object();
    notADescription.Set(each.key, 3);
    // Two ways to be wrong, each with its own message: the key is absent, or it holds the number 3
    // where an object is needed. Both messages name the key.
    for (const auto& [bad, says] :
         {std::pair{Json::Object(), std::string(each.refusal) + " \"" + each.key + "\""},
          std::pair{notADescription, "\"" + std::string(each.key) + "\" is no tile description"}}) {
      try {
        ActionKinds::NewRecord(each.kind)->Deserialize(bad);
        // Reached only when the bad document was accepted; a refusal jumps straight to the
        // handler.
        ADD_FAILURE() << each.kind << " read " << bad.Dump();
      } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(says)) << each.kind;
      }
    }
  }
}

TEST_F(CharacterScriptTest, ADocumentWithoutAKeyGivesTheKindsReadDefaultNotTheMembersOwn) {
  const auto move = MakeShared<MoveCharacterActionData>();
  EXPECT_EQ(move->moveSpeed, 10);
  EXPECT_EQ(move->moveType, MoveType::SpeedBased);
  // Reading overwrites members even when their keys are absent: the speed drops from 10 to 0 and
  // the type becomes TimeBased. Changing a member's initial value therefore does not change what
  // an old document loads as.
  move->Deserialize(Json::Object());
  EXPECT_EQ(move->moveSpeed, 0);
  EXPECT_EQ(move->moveType, MoveType::TimeBased);

  const auto lock = MakeShared<LockUnlockBoardActionData>();
  lock->Deserialize(Json::Parse(R"({"size": {"type": 2, "xSize": 3}})"));
  EXPECT_FALSE(lock->setAllowFall);  // True as made.
  EXPECT_EQ(lock->size.type, SelectTypes::SpecificSize);
  EXPECT_EQ(lock->size.xSize, 3);

  // Numbers of another kind read as missing; an enumeration is stored as its number.
  const auto wait = MakeShared<WaitForBoardEventActionData>();
  wait->Deserialize(Json::Parse(R"({"number": 2.5, "eventType": 3, "uiPrefab": 4})"));
  EXPECT_EQ(wait->number, 0);
  EXPECT_EQ(wait->eventType, BoardEvents::OnNewMove);
  // A value of the wrong type falls back to the read default, which for this key is a name and not
  // an empty string.
  EXPECT_EQ(wait->uiPrefab, "UICounter");
  EXPECT_EQ(wait->Serialize().Get("eventType"), Json(3));

  // The cell is stored as "x" and "y" alone, and read back from them.
  const auto place = MakeShared<SetCharacterOnBoardActionData>();
  place->col = 4;
  place->row = 2;
  const Json stored = place->Serialize();
  EXPECT_EQ(stored.Get("x"), Json(4));
  EXPECT_FALSE(stored.Contains("col"));
  const auto back = MakeShared<SetCharacterOnBoardActionData>();
  back->Deserialize(stored);
  EXPECT_EQ(back->col, 4);
  EXPECT_EQ(back->row, 2);
}

TEST_F(CharacterScriptTest, AnActorRecordNeedsItsKeysAndAMissingOffsetAddsNothing) {
  const Json record = Json::Parse(
      R"({"prefab": "Thief", "hits": 3, "isInmortal": false, "position": 1, "tileColor": 2,
          "destroyTilePair": {"tileType": 0, "number": 8}})");
  const auto read = AbstractCharacterSerializer::Read("CharacterCollectSerializer", record)
                        .As<CharacterCollectSerializer>();
  ASSERT_TRUE(read);
  // These three were not in the record, so they show the read defaults of optional keys.
  EXPECT_EQ(read->maxActionsExecutions, -1);
  EXPECT_TRUE(read->invokeOnStableBoard);
  EXPECT_TRUE(read->actsAlone);
  EXPECT_EQ(read->destroyTilePair->numberRequired, 8);
  EXPECT_EQ(read->recipeOffset.mediumOffset, -999);
  // -999 stands for an offset that was not given, and must not be added: 8 stays 8. With offsets
  // {2, 4} and 1 as the third argument, the first offset applies and 8 becomes 10, unless the last
  // argument is true.
  EXPECT_EQ(CharacterCollectSerializer::NumberRequired(8, read->recipeOffset, 1, false), 8);
  EXPECT_EQ(CharacterCollectSerializer::NumberRequired(8, {2, 4}, 1, false), 10);
  EXPECT_EQ(CharacterCollectSerializer::NumberRequired(8, {2, 4}, 1, true), 8);

  Json withoutHits = record;
  // Unlike the optional keys above, "hits" has no default: the read throws, and the message names
  // the key.
  withoutHits.Remove("hits");
  try {
    AbstractCharacterSerializer::Read("CharacterCollectSerializer", withoutHits);
    ADD_FAILURE() << "read without hits";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("hits"));
  }
}

TEST_F(CharacterScriptTest, ADoneReportCountsOnlyAgainstARunningTurn) {
  const auto director = Make<CharactersDirector>();
  const auto behaviour = Make<AbstractBaseBehaviour>();
  int calls = 0;
  // The two reservations share one behaviour and differ in actsAlone, so the flag is what holds
  // the second one back. Their actions only count calls and report nothing, so a turn stays open
  // until FinishAction is called.
  const auto alone = MakeShared<ActionReservation>();
  alone->behaviour = behaviour;
  alone->actsAlone = true;
  alone->action = [&] { ++calls; };
  const auto other = MakeShared<ActionReservation>();
  other->behaviour = behaviour;
  other->action = [&] { ++calls; };

  director->AskForTurn(alone);
  EXPECT_EQ(calls, 1);  // Started within its own call.
  director->AskForTurn(other);
  // This reservation is still waiting. Counting its report would bring the number of running
  // actions to 0 and let it start beside the one that acts alone.
  director->FinishAction(other);  // Not running: nothing changes.
  EXPECT_EQ(director->actionsExecuting, 1);
  EXPECT_TRUE(director->actionBlocksFlow);
  Step(2);
  EXPECT_EQ(calls, 1);  // Held back by the one that acts alone.

  // The count must stop at 0. If the repeated report lowered it to -1, later turns would be
  // counted wrongly.
  director->FinishAction(alone);
  director->FinishAction(alone);  // A second report of the same turn counts nothing.
  EXPECT_EQ(director->actionsExecuting, 0);
  EXPECT_FALSE(director->actionBlocksFlow);
  // Finishing only clears the way; the waiting reservation starts in the frames that follow, which
  // raises the calls to 2.
  Step(2);
  EXPECT_EQ(calls, 2);
}

}  // namespace
