/*
 * Fills a conversation's task list through its manager and checks the header text and the reuse of
 * the cards. Show takes each test along the same path: clear the list, set the header for the
 * number of tasks, add one card for each quest, let three frames pass and collect the cards. The
 * two quests differ in poiType, which decides whether a card takes the travel look.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/meta/cinematics/conversation/ConversationTaskManager.h"
#include "game/meta/quests/data/QuestData.h"
#include "support/EngineTest.h"

namespace quillmoor {
namespace {

class TaskListTest : public EngineTest {
 protected:
  TaskListTest() {
    // The card's title is red by itself and black for a travel quest, so its colour alone tells
    // which look a card has.
    AddContent(R"([
      {"asset": "Task_Travel", "type": "CinematicQuestData", "_uid": "Task_Travel", "poiType": "TravelQuest",
       "poiBubbleConfigurator": {"iconReference": "Icon_Star", "backingReference": "Icon_Heart"}},
      {"asset": "Task_Plain", "type": "CinematicQuestData", "_uid": "Task_Plain", "poiType": "StarCost",
       "poiBubbleConfigurator": {"iconReference": "Icon_Star", "backingReference": "Icon_Heart"}},
      {"template": "TaskCard", "anchor": "stretch", "active": false, "components": {"Image": {"color": "#FFFFFF"},
         "ConversationTaskPopup": {"taskTitle": "Title", "taskIcon": "Icon", "_background": ".",
           "_travelQuestTaskBackground": "Icon_Gift", "_travelQuestBodyTextColor": "#000000"}},
       "children": {"Title": {"anchor": "stretch", "components": {"Text": {"color": "#FF0000"}}},
                    "Icon": {"anchor": "stretch", "components": {"Image": {}}}}},
      {"template": "TaskList", "anchor": "stretch", "components": {"ConversationTaskManager": {
         "_taskUIHeader": "Header", "_conversationManagerTimelineHolder": "Header",
         "_basePopup": "@TaskCard", "_newTaskText": "Header"}},
       "children": {"Header": {"anchor": "stretch", "active": false, "components": {"Text": {}}}}}])");
    tasks = Spawn("TaskList")->GetComponent<ConversationTaskManager>();
  }

  /// Clears the list and adds these, as the next-task clip does.
  std::vector<Ref<ConversationTaskPopup>> Show(std::vector<std::string> names) {
    tasks->Clear();
    tasks->UpdateNewTaskText(int(names.size()));
    for (const std::string& name : names) tasks->AddNextTask(Assets::Get<QuestData>(name));
    Step(3);
    // Unlike Header, this does not ask for inactive objects, so cards put away by Clear are not
    // counted.
    return tasks->GetComponentsInChildren<ConversationTaskPopup>();
  }

  std::string Header() const {
    // The header starts inactive, so it has to be asked for explicitly. Cards have a Text too, so
    // this relies on the header's being found first.
    return tasks->GetComponentInChildren<Text>(Inactive::Include)->GetText();
  }

  Ref<ConversationTaskManager> tasks;
};

TEST_F(TaskListTest, TheHeaderCountsTheTasks) {
  Show({"Task_Plain"});
  EXPECT_EQ(Header(), "poi_new_task");
  EXPECT_TRUE(tasks->isDisplayingNextTask());
  Show({"Task_Plain", "Task_Plain"});
  EXPECT_EQ(Header(), "poi_new_tasks");
  // Zero tasks take the same text as one; of the counts tried, just two tasks give the plural.
  tasks->UpdateNewTaskText(0);
  EXPECT_EQ(Header(), "poi_new_task");
  tasks->Clear();
  EXPECT_FALSE(tasks->isDisplayingNextTask());
}

TEST_F(TaskListTest, CardsAreReusedAndATravelLookDoesNotStayOnThem) {
  const auto first = Show({"Task_Travel", "Task_Plain", "Task_Plain"});
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->taskTitle->color, Color::Black()) << "the travel look";
  EXPECT_EQ(first[0]->taskIcon->sprite, Assets::Get<Sprite>("Icon_Star"));
  // Going down to one card and up to three again makes the list take back cards it has put away,
  // among them one that had the travel look. A title left black would fail the colour check below.
  Show({"Task_Plain"});
  const auto again = Show({"Task_Plain", "Task_Plain", "Task_Plain"});
  EXPECT_EQ(again.size(), 3u) << "no more cards than the most on show";
  const Color red{1, 0, 0, 1};
  for (const auto& card : again) EXPECT_EQ(card->taskTitle->color, red);
}

}  // namespace
}  // namespace quillmoor
