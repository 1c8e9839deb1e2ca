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

}  // namespace
}  // namespace engine::test
