#include "engine/assets/Catalogue.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Probe.h"

namespace engine::test {

/// Carried after another base, so that it lies away from the start of the objects that have it.
class IWeighed {
 public:
  virtual ~IWeighed() = default;
  virtual int Weight() const = 0;
};

class Stone : public Component, public IWeighed {
  ENGINE_TYPE(Stone, Component)

 public:
  int Weight() const override { return 3; }
};
ENGINE_DESCRIBE(Stone) {}

/// Has the interface at another place than a stone has it.
class Anvil : public Probe, public IWeighed {
  ENGINE_TYPE(Anvil, Probe)

 public:
  int Weight() const override { return 50; }
};
ENGINE_DESCRIBE(Anvil) {}

namespace {

using SearchTest = EngineTest;

TEST_F(SearchTest, EachKindOfComponentIsFoundAsItsClassOrInterfaceSearchAfterSearch) {
  const auto root = SceneObject::Create("Root");
  for (int row = 0; row < 3; ++row) {
    const auto line = SceneObject::Create("Row", root->transform);
    line->AddComponent<Stone>();
    line->AddComponent<Probe>();
    SceneObject::Create("Cell", line->transform)->AddComponent<Anvil>();
  }
  for (int search = 0; search < 2; ++search) {
    int weight = 0;
    for (const Ref<IWeighed>& weighed : root->GetComponentsInChildren<IWeighed>())
      weight += weighed->Weight();
    EXPECT_EQ(weight, 3 * (3 + 50));
    EXPECT_EQ(root->GetComponentsInChildren<Probe>().size(), 6u);  // An anvil is a probe too.
    EXPECT_EQ(root->GetComponentsInChildren<Stone>().size(), 3u);
    EXPECT_EQ(root->GetComponentInChildren<Anvil>()->Weight(), 50);
  }
}

std::vector<std::string> NamesOfStones(Inactive inactive = Inactive::Skip) {
  std::vector<std::string> names;
  for (const Ref<Stone>& stone : FindComponents<Stone>(inactive)) names.push_back(stone->Name());
  return names;
}

using Names = std::vector<std::string>;

// Few stones are answered from the index of components, many by the walk: both in the walk's order.
TEST_F(SearchTest, ASearchOfTheScenesFindsWhatTheirTreesHoldInTheirOrderAsTheyChange) {
  for (const int heap : {0, 80}) {
    SCOPED_TRACE(heap);
    Catalogue::Add(R"({"template": "Pebble", "components": {"Stone": {}}})");
    Catalogue::Load(*Catalogue::Find("Pebble", EntryKind::Template));  // No template is found.
    const auto a = SceneObject::Create("A"), b = SceneObject::Create("B");
    const auto a1 = SceneObject::Create("A1", a->transform);
    a1->AddComponent<Stone>();
    b->AddComponent<Stone>();
    b->AddComponent<Anvil>();
    a->AddComponent<Stone>();
    const auto kept = SceneObject::Create("K");
    kept->AddComponent<Stone>();
    kept->KeepAcrossScenes();
    const auto heaped = SceneObject::Create("H", kept->transform);
    for (int stone = 0; stone < heap; ++stone) heaped->AddComponent<Stone>();
    const Names heapNames(heap, "H");
    const auto with = [&](Names names) {
      names.insert(names.end(), heapNames.begin(), heapNames.end());
      return names;
    };

    EXPECT_EQ(NamesOfStones(), with({"A", "A1", "B", "K"}));
    b->transform->SetSiblingIndex(0);
    EXPECT_EQ(NamesOfStones(), with({"B", "A", "A1", "K"}));
    a->SetActive(false);
    EXPECT_EQ(NamesOfStones(), with({"B", "K"}));
    EXPECT_EQ(NamesOfStones(Inactive::Include), with({"B", "A", "A1", "K"}));
    a1->transform->SetParent(b->transform);
    EXPECT_EQ(NamesOfStones(), with({"B", "A1", "K"}));
    EXPECT_EQ(FindComponents<IWeighed>().size(), 4u + heap);  // The anvil weighs too.

    // A tree that is being destroyed is found by its own hooks until it is gone.
    Names duringDestroy;
    Probe::onHook = [&](Probe&, std::string_view hook) {
      if (hook == "OnDestroy") duringDestroy = NamesOfStones();
    };
    DestroyImmediate(b);
    Probe::onHook = nullptr;
    EXPECT_EQ(duringDestroy, with({"B", "A1", "K"}));
    EXPECT_EQ(NamesOfStones(), with({"K"}));
    EXPECT_EQ(FindComponent<Stone>()->Name(), "K");
    DestroyImmediate(kept);
    DestroyImmediate(a);
    EXPECT_TRUE(NamesOfStones(Inactive::Include).empty());
    EXPECT_FALSE(FindComponent<Stone>());
  }
}

}  // namespace
}  // namespace engine::test
