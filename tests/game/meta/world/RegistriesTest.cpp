#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/meta/world/MetaGameService.h"
#include "game/meta/world/groups/MetaGameObjectGroupIdentifier.h"
#include "game/meta/world/groups/SceneReferenceManager.h"
#include "game/meta/world/hideable/HideableComponent.h"
#include "game/meta/world/hideable/InteractableImplementation.h"
#include "game/meta/world/story/MetaSystemController.h"
#include "game/startup/boot/Service.h"
#include "support/EngineTest.h"

namespace quillmoor {

/// A controller that counts what the service does to it.
class CountingController : public Component, public IMetaController {
  ENGINE_TYPE(CountingController, Component)

 public:
  void Initialize() override { ++initialized; }
  void Release() override { ++released; }
  // Counts rather than flags, so that a second Initialize or Release would show up as 2.
  int initialized = 0, released = 0;
};

ENGINE_DESCRIBE(CountingController) {}

/// A manager with nothing of its own.
class PlainManager : public MetaSystemManager {
  // The manager test compares only which instance is returned, so the overrides need no real data
  // and give back null or empty values.
  ENGINE_TYPE(PlainManager, MetaSystemManager)

 public:
  Shared<MetaBlackboard> GetBlackboard() const override { return nullptr; }
  std::string GetBlackboardLocation() const override { return ""; }
  std::string GetIdentifier() const override { return ""; }
  std::vector<std::string> GetSetStrings(const std::string&) const override { return {}; }
  const StringSet* GetSet(const std::string&) const override { return nullptr; }
};

ENGINE_DESCRIBE(PlainManager) {}

namespace {

class RegistriesTest : public EngineTest {
 protected:
  // Both services must be in place before a test body runs, because Controllers() and Groups()
  // look them up anew at each call. The destructor resets every service, so registrations do not
  // reach the next test.
  RegistriesTest() {
    Service::Set<MetaGameService>(MakeShared<MetaGameService>());
    Service::Set<MetaGameObjectGroupManager>(MakeShared<MetaGameObjectGroupManager>());
  }
  ~RegistriesTest() override { Service::ResetAll(); }

  static Shared<MetaGameService> Controllers() { return Service::Get<MetaGameService>(); }
  static Shared<MetaGameObjectGroupManager> Groups() {
    return Service::Get<MetaGameObjectGroupManager>();
  }
  /// An object in the groups, registering its hideable when asked to.
  static Ref<SceneObject> Member(std::string name, std::vector<std::string> groups,
                                 bool registerHideable) {
    // In a fmt string a doubled brace prints one brace and a lone {} is a slot. The three slots
    // take the template name, the list of groups and, when a hideable is to be registered, an
    // extra "_targetComponent" member that brings its own leading comma.
    AddContent(fmt::format(
        R"([{{"template": "{}", "components": {{
             "DefaultHideableComponent": {{}},
             "MetaGameObjectGroupIdentifier": {{"_mask": {{"maskComponents": {}}}{}}}}}}}])",
        name, Json::ArrayOf(groups).Dump(),
        registerHideable ? R"(, "_targetComponent": ".:DefaultHideableComponent")" : ""));
    return Spawn(name);
  }
};

TEST_F(RegistriesTest, TheFirstControllerOfATypeStaysAndOnlyItCanLeave) {
  // Two instances of one type compete for the same entry. The second registration is ignored and
  // its Initialize never runs.
  const auto first = Make<CountingController>(), second = Make<CountingController>();
  Controllers()->RegisterController<CountingController>(first);
  Controllers()->RegisterController<CountingController>(second);
  EXPECT_EQ(first->initialized, 1);
  EXPECT_EQ(second->initialized, 0);
  EXPECT_EQ(Controllers()->GetController<CountingController>(), first);
  // The lookup goes by the type it was registered under: the controller implements IMetaController
  // but is not found through that interface.
  EXPECT_EQ(Controllers()->GetController<IMetaController>(), nullptr);

  // Being of the right type is not enough to remove an entry. The instance must be the registered
  // one, otherwise the call returns false and releases nothing.
  EXPECT_FALSE(Controllers()->UnRegisterController<CountingController>(second));
  EXPECT_EQ(first->released, 0);
  EXPECT_TRUE(Controllers()->UnRegisterController<CountingController>(first));
  EXPECT_EQ(first->released, 1);
  EXPECT_EQ(Controllers()->GetController<CountingController>(), nullptr);
  EXPECT_FALSE(Controllers()->UnRegisterController<CountingController>(first));
}

TEST_F(RegistriesTest, LocksAreCountedAndForcingResetsThem) {
  // Keeps each value passed to the callback, in order, so that repeated notifications are seen
  // too.
  std::vector<bool> told;
  InteractableImplementation lock([&](bool interactable) { told.push_back(interactable); });
  // The locks held after each of the five calls are 1, 2, 1, 0 and 0. The callback runs at every
  // call, even when the state stays the same, and is told the resulting state: false, false,
  // false, true, true.
  lock.SetInteractable(false);
  lock.SetInteractable(false);
  lock.SetInteractable(true);
  EXPECT_FALSE(lock.isInteractable());
  lock.SetInteractable(true);
  lock.SetInteractable(true);  // Never below none.
  EXPECT_TRUE(lock.isInteractable());
  EXPECT_EQ(told, (std::vector<bool>{false, false, false, true, true}));

  // Three locks are held here and a single forced call clears them all, where
  // SetInteractable(true) would have to be called three times. One new lock is then enough to
  // close it again.
  for (int i = 0; i < 3; ++i) lock.SetInteractable(false);
  lock.ForceInteractable(true);
  EXPECT_TRUE(lock.isInteractable());
  lock.SetInteractable(false);
  EXPECT_FALSE(lock.isInteractable());
}

TEST_F(RegistriesTest, GroupsGiveEachMemberOnceAndLeaveOutTheExcluded) {
  const auto both = Member("Both", {"Hud", "Room"}, true);
  const auto room = Member("RoomOnly", {"Room"}, true);
  const auto plain = Member("Plain", {"Room"}, false);
  Step();

  // "Both" belongs to the two groups asked for and still appears once. "Plain" is missing because
  // it registered no hideable, which leaves two results, with "Both" ahead of "RoomOnly".
  const auto hideables = Groups()->GetItemsInGroups<IHideable>({{"Hud", "Room"}});
  ASSERT_EQ(hideables.size(), 2u);
  EXPECT_EQ(hideables[0].As<Component>()->sceneObject, both);
  EXPECT_EQ(hideables[1].As<Component>()->sceneObject, room);

  // The second list excludes groups. "Both" is in Room but also in Hud, so only "RoomOnly"
  // remains.
  EXPECT_EQ(Groups()->GetItemsInGroups<IHideable>({{"Room"}}, {{"Hud"}}).size(), 1u);
  // A plain object's own components count only when searched for in depth.
  EXPECT_EQ(Groups()->GetItemsInGroups<DefaultHideableComponent>({{"Room"}}).size(), 2u);
  // With the last argument true, the component that "Plain" has but never registered is found as
  // well, giving 3 instead of 2.
  EXPECT_EQ(Groups()->GetItemsInGroups<DefaultHideableComponent>({{"Room"}}, {}, true).size(), 3u);
  // A scene object is found through the component that registered.
  EXPECT_EQ(Groups()->GetItemsInGroups<SceneObject>({{"Room"}}).size(), 3u);

  // Hiding switches the whole object off. "Plain" has a hideable component too, but it is not
  // registered, so the action passes it by.
  Groups()->ExecuteActionOnGroups<IHideable>({{"Room"}}, {}, [](Ref<IHideable> h) { h->Hide(); });
  EXPECT_FALSE(room->ActiveSelf());
  EXPECT_TRUE(plain->ActiveSelf());

  // "Both" was the only member of Hud, so the group has nothing left to give. A group that never
  // existed answers the same way, with an empty list.
  Destroy(both);
  Step();
  EXPECT_TRUE(Groups()->GetItemsInGroups<IHideable>({{"Hud"}}).empty());
  EXPECT_TRUE(Groups()->GetItemsInGroups<IHideable>({{"Nobody"}}).empty());
}

TEST_F(RegistriesTest, TheLastSceneReferenceOfAnIdWinsUntilItGoes) {
  AddContent(
      R"([{"template": "Marked", "components": {"SceneReferenceObject": {"_guid": "Kettle"}}}])");
  // Both objects carry the same id, and the one spawned last is the one found.
  const auto earlier = Spawn("Marked"), later = Spawn("Marked");
  Step();
  const auto references = SceneReferenceManager::Instance();
  EXPECT_EQ(references->Find("Kettle"), later);
  // Removing the earlier object must not clear the entry, which by now belongs to the later one.
  Destroy(earlier);
  Step();
  EXPECT_EQ(references->Find("Kettle"), later);
  Destroy(later);
  Step();
  EXPECT_EQ(references->Find("Kettle"), nullptr);
}

TEST_F(RegistriesTest, AManagerReplacesTheOneOfItsSourceAndIsFoundByItsScene) {
  // Making the component is enough to register it: the service finds it with no RegisterController
  // call here.
  const auto controller = Make<MetaSystemController>();
  ASSERT_EQ(Controllers()->GetController<MetaSystemController>(), controller);
  EXPECT_EQ(controller->GetManager(Scenes::Active()), nullptr);

  // Both are registered under Location, so the second takes the place of the first. Removing the
  // first afterwards changes nothing, because it no longer holds the entry.
  const auto first = Make<PlainManager>(), second = Make<PlainManager>();
  controller->RegisterManager(MetaSystemControllerSource::Location, first);
  controller->RegisterManager(MetaSystemControllerSource::Location, second);
  controller->RemoveManager(first);
  EXPECT_EQ(controller->GetManager(MetaSystemControllerSource::Location), second);
  // Looking up by scene finds the same manager as looking up by source, while before any
  // registration it gave null.
  EXPECT_EQ(controller->GetManager(Scenes::Active()), second);
  EXPECT_EQ(controller->Managers().size(), 1u);

  // Destroying the object takes the controller out of the service, so no stale entry is left
  // behind.
  Destroy(controller->sceneObject);
  Step();
  EXPECT_EQ(Controllers()->GetController<MetaSystemController>(), nullptr);
}

}  // namespace
}  // namespace quillmoor
