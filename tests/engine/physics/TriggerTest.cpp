/*
 * Moves a trigger volume over a board of tiles and checks which colliders it reports, in what
 * order, and how many overlap tests that takes; the last test casts rays at the same board. The
 * diary sits on the volume's own object and notes what it is told during a step. Taking its notes
 * empties it, so an expectation covers what happened since the last taking.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerPass.h"
#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerDiary : public Component, public ITriggerListener {
  ENGINE_TYPE(TriggerDiary, Component)

 public:
  void OnTriggerEnter(Ref<Collider> other) override {
    _lines.push_back("+" + other->Name());
    // Switches off the collider of its own object from within the report, so a test can see what
    // becomes of the reports still due in that pass.
    if (other->Name() == stopAt) GetComponent<Collider>()->SetEnabled(false);
  }
  void OnTriggerStay(Ref<Collider>) override { ++stays; }
  void OnTriggerExit(Ref<Collider> other) override { _lines.push_back("-" + other->Name()); }
  std::vector<std::string> Take() { return std::exchange(_lines, {}); }

  std::string stopAt;
  int stays = 0;

 private:
  std::vector<std::string> _lines;
};
ENGINE_DESCRIBE(TriggerDiary) {}

/// A board of 5 by 5 tiles named by row and column, and a volume of no size on the middle one.
class TriggerTest : public EngineTest {
 protected:
  TriggerTest() {
    // Counts down, so "44" is made first and "00" last: reports in reading order cannot simply
    // follow the order of creation.
    for (int i = 24; i >= 0; --i) {
      const auto tile = SceneObject::Create(fmt::format("{}{}", i / 5, i % 5));
      // Row 0 is at the top: i = 7 is "12", at x = 7 % 5 - 2 = 0 and y = 2 - 7 / 5 = 1.
      tile->transform->SetPosition({i % 5 - 2, 2 - i / 5, 0});
      tile->AddComponent<BoxCollider>()->size = {0.9f, 0.9f, 0.2f};
    }
    volume->isTrigger = true;
    // The volume is sized and moved through its parent from here on.
    volume->transform->SetParent(parent);
    parent->SetLocalScale(kZero);
  }

  static Ref<Collider> Tile(std::string_view name) {
    return SceneObject::Find(name)->GetComponent<Collider>();
  }

  // Members are set up in this order and before the constructor's body, which needs the volume and
  // its parent; the diary needs the volume's object.
  Ref<Transform> parent = SceneObject::Create("Effect")->transform;
  Ref<BoxCollider> volume = Make<BoxCollider>();
  Ref<TriggerDiary> diary = volume->AddComponent<TriggerDiary>();
};

TEST_F(TriggerTest, AGrowingVolumeEntersOutwardsThenInReadingOrder) {
  // The reports below arrive all the same: a disabled listener is still told.
  diary->SetEnabled(false);
  const auto tileDiary = Tile("12")->AddComponent<TriggerDiary>();
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("+22"));

  parent->SetLocalScale({3, 3, 1});
  Step();
  // The four tiles at distance 1 come before the four corners at about 1.41, and reading order
  // settles the ties.
  EXPECT_THAT(diary->Take(), ElementsAre("+12", "+21", "+23", "+32", "+11", "+13", "+31", "+33"));
  // Only "22" was inside before this step; a tile that has just entered gets no stay as well.
  EXPECT_EQ(diary->stays, 1);
  EXPECT_THAT(tileDiary->Take(), ElementsAre("+Test"));

  // Flattened to the middle row, the volume keeps "21", "22" and "23"; the rest leave in the order
  // they came.
  parent->SetLocalScale({3, 0.5f, 1});
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("-12", "-32", "-11", "-13", "-31", "-33"));
}

TEST_F(TriggerTest, SwitchingOffRaisesNoExitAndSwitchingOnEntersAgain) {
  parent->SetLocalScale({3, 0.5f, 1});
  Step();
  diary->Take();

  // Neither the destroyed tile nor the one switched off and on gives a "-" line; the second step
  // shows that "+23" is not repeated.
  Destroy(Tile("21")->sceneObject);
  Tile("23")->SetEnabled(false);
  Tile("23")->SetEnabled(true);
  Step(2);
  EXPECT_THAT(diary->Take(), ElementsAre("+23"));

  // A collider listed after those that went is seen where it is now.
  Tile("00")->transform->SetPosition({-1, 0, 0});
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("+00"));
  Tile("00")->transform->SetPosition({-1, 2, 0});
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("-00"));

  // Switching the volume itself forgets what it held, so both tiles still in it enter anew.
  volume->SetEnabled(false);
  volume->SetEnabled(true);
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("+22", "+23"));
}

TEST_F(TriggerTest, AFastVolumeSkipsNoCellAndAStopperEndsItsReports) {
  parent->SetLocalScale(kOne * 0.1f);
  parent->SetPosition({9, 0, 0});
  Step();
  parent->SetPosition({-9, 0, 0});
  // Read after the first step, so that only the sweep from x = 9 to x = -9 is counted.
  const uint64_t tests = TriggerPass::TestCount();
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("+24", "+23", "+22", "+21", "+20"));
  // Of the ninety steps of its way, only those beside a cell are tried on it.
  EXPECT_LE(TriggerPass::TestCount() - tests, 5u * 3);
  // Tiles passed on the way count as inside until the next step, which finds the volume far beyond
  // them.
  Step();
  EXPECT_THAT(diary->Take(), ElementsAre("-20", "-21", "-22", "-23", "-24"));

  parent->SetPosition({9, 0, 0});
  // Without this the jump back to x = 9 would report the whole row again.
  volume->SkipSweep();
  Step();
  EXPECT_THAT(diary->Take(), IsEmpty());

  diary->stopAt = "23";
  parent->SetPosition({-9, 0, 0});
  // Reports at once, without a step. At "23" the diary switches the volume off, so "22", "21" and
  // "20" go unreported.
  volume->TestOverlapsNow();
  EXPECT_THAT(diary->Take(), ElementsAre("+24", "+23"));
}

TEST_F(TriggerTest, ARestingVolumeTestsOnlyWhatMoves) {
  parent->SetLocalScale({3, 3, 1});
  Step();
  diary->Take();
  const uint64_t tests = TriggerPass::TestCount();
  Step(10);
  EXPECT_EQ(TriggerPass::TestCount(), tests);

  // The tile's lower edge drops from y = 1.55 to 1.05, into the volume, at the cost of one test.
  Tile("02")->transform->SetPosition({0, 1.5f, 0});
  Step();
  EXPECT_EQ(TriggerPass::TestCount(), tests + 1);
  EXPECT_THAT(diary->Take(), ElementsAre("+02"));
}

TEST_F(TriggerTest, ARayPicksTheNearestEnabledColliderOfItsLayers) {
  // The direction is three long on purpose: distances must still come out in units, not in
  // multiples of it.
  const Ray ray{{1, 1, -10}, kForward * 3.f};
  Tile("00")->transform->SetPosition({1, 1, -2});
  Tile("00")->sceneObject->SetLayer("Front");
  EXPECT_EQ(Physics::Raycast(ray)->collider->Name(), "00");
  EXPECT_EQ(Physics::Raycast(ray, 20, LayerMask::Of({"Default"}))->collider->Name(), "13");
  // The front of "00" is at z = -2.1, 7.9 from the origin of the ray, so a reach of 7 falls short.
  EXPECT_FALSE(Physics::Raycast(ray, 7));
  Tile("00")->SetEnabled(false);
  // With "00" off, the ray goes on to "13", whose front is at z = -0.1: 10 - 0.1 = 9.9.
  EXPECT_NEAR(Physics::Raycast(ray)->distance, 9.9f, 1e-3f);
}

}  // namespace
}  // namespace engine
