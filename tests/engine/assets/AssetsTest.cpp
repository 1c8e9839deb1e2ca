/*
 * Feeds small JSON catalogues to the asset system and checks what comes out: merged templates and
 * assets, shared objects, load handles and logged errors. The types at the top give the tests an
 * asset with an enumeration, a map, a reference and a date, and subclasses to tell apart. Many
 * tests turn on identity, comparing pointers to see whether a key still gives the same object or
 * one built anew. Those on lifetime watch through weak pointers or Refs, and step a frame after
 * each scene load, because the load takes effect only then.
 */
#include "engine/assets/Inheritance.h"
#include "engine/reflect/Describe.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/time/DateTime.h"

namespace engine::test {

// The numbers leave gaps, so an enumerator's position isn't its value. The JSON in these tests
// writes the names.
enum class Rarity { Common, Rare = 5, Mythic = 1024 };

struct Price {
  ENGINE_STRUCT(Price)
  int coins = 1;
  // Empty is written as null in JSON, which differs from a discount of 0.
  std::optional<float> discount;
};
ENGINE_DESCRIBE(Price) { ENGINE_FIELDS(coins, discount); }

class Ware : public Asset {
  ENGINE_TYPE(Ware, Asset)

 public:
  Rarity rarity = Rarity::Common;
  OrderedMap<Rarity, Price> prices;
  // Content gives this as another asset's name, and two wares may name each other, so building has
  // to cope with a cycle.
  Shared<Ware> bonus;
  DateTime since;
};
ENGINE_DESCRIBE(Ware) { ENGINE_FIELDS(rarity, prices, bonus, since); }

// Adds no fields to Ware. Its full name, "Shop.Bundle", is what the "type" member in JSON must
// say, not the C++ name.
class Bundle : public Ware {
  ENGINE_TYPE(Bundle, Ware)
};
ENGINE_DESCRIBE(Bundle) { type.FullName("Shop.Bundle"); }

// Has Probe's fields and no more, so a template can put it in a Probe's place with "replaces" and
// keep the values already set.
class LoudProbe : public Probe {
  ENGINE_TYPE(LoudProbe, Probe)
};
ENGINE_DESCRIBE(LoudProbe) {}

namespace {

using AssetsTest = EngineTest;

// Heir takes everything from Pair, swaps the Probe's class, drops one child and moves a grandchild
// by its path. References by child name must then lead into the spawned copy, while "@Pair" must
// go on naming the template itself.
TEST_F(AssetsTest, TemplatesInheritNestAndRemapTheirReferences) {
  AddContent(R"([
    {"template": "Dot", "scale": 2, "components": {"Probe": {"count": 1}}},
    {"template": "Pair", "layer": "Tiles",
     "components": {"Probe": {"partner": "Left", "spawn": "@Pair", "spots": ["Left", "Box/Right"],
                              "onPoke": {"call": "Left.Add", "arg": 10}}},
     "children": {"Left": {"base": "Dot"}, "Gone": {}, "Box": {"children": {"Right": {"base": "Dot"}}}}},
    {"template": "Heir", "base": "Pair", "components": {"LoudProbe": {"replaces": "Probe"}},
     "children": {"Gone": null, "Box/Right": {"position": [3, 4]}}}])");
  const auto copy = Spawn("Heir")->GetComponent<LoudProbe>();

  EXPECT_EQ(copy->Name(), "Heir(Clone)");
  // Left and Box remain of Pair's three children, since null removed Gone.
  EXPECT_EQ(copy->transform->ChildCount(), 2);
  EXPECT_EQ(copy->partner->transform->Parent(), copy->transform);
  // The position comes from Heir, with z filled in as 0, and the scale of 2 from Dot, two levels
  // of inheritance further down.
  EXPECT_EQ(copy->spots[1]->Position(), Vec3(3, 4, 0));
  EXPECT_EQ(copy->spots[1]->LocalScale(), Vec3(2));
  // Left names no layer of its own and takes the one set on the root.
  EXPECT_EQ(copy->partner->sceneObject->Layer(), Layers::Index("Tiles"));
  EXPECT_TRUE(copy->spawn->IsTemplate());
  copy->onPoke();
  // Dot's count of 1 plus the bound argument 10.
  EXPECT_EQ(copy->partner->count, 11);
  // The template's own Left still has 1, so the call was remapped to the copy's child and didn't
  // reach the template.
  EXPECT_EQ(Assets::Get<Probe>("Heir")->partner->count, 1);
}

TEST_F(AssetsTest, AnHeirLoadedAfterItsBaseWasBuiltStillInheritsAllOfIt) {
  AddContent(R"([
    {"template": "Dot", "scale": 2, "components": {"Probe": {"count": 1}}},
    {"template": "BigDot", "base": "Dot", "components": {"Probe": {"count": 5}}},
    {"template": "Blot", "base": "Dot", "position": [1, 0, 0]},
    {"asset": "Plain", "type": "Ware", "rarity": "Rare", "since": "2030-05-01"},
    {"asset": "Gilded", "type": "Ware", "base": "Plain", "rarity": "Mythic"}])");
  EXPECT_EQ(Spawn("Dot")->GetComponent<Probe>()->count, 1);  // Built first, before any heir.
  EXPECT_EQ(Assets::Get<Ware>("Plain")->rarity, Rarity::Rare);
  // Drops the merged documents, so the heirs below can't lean on what building Dot left there and
  // must get the base's content again.
  ForgetResolvedDocuments();  // As at a change of scene.
  for (const char* heir : {"BigDot", "Blot"}) {
    const auto probe = Spawn(heir)->GetComponent<Probe>();
    EXPECT_EQ(probe->transform->LocalScale(), Vec3(2)) << heir;
    // Blot says nothing of count and keeps Dot's 1, while BigDot overrides it with 5.
    EXPECT_EQ(probe->count, std::string_view(heir) == "BigDot" ? 5 : 1) << heir;
  }
  const auto gilded = Assets::Get<Ware>("Gilded");
  EXPECT_EQ(gilded->rarity, Rarity::Mythic);
  EXPECT_EQ(gilded->since, Assets::Get<Ware>("Plain")->since);
}

// Merging goes member by member at every depth: a value replaces, null removes, and a member left
// out is inherited. The base documents are dumped before the heirs are resolved and again
// afterwards, because a merge that wrote into a shared base would change what other heirs get.
TEST_F(AssetsTest, HeirsChangeTheirOwnCopiesAndLeaveTheirBaseAsItWas) {
  AddContent(R"([
    {"template": "Dot", "scale": 2, "components": {"Probe": {"count": 1, "spots": ["A"]}}},
    {"template": "Row", "components": {"Probe": {"count": 2}},
     "children": {"A": {"base": "Dot"}, "Box": {"children": {"B": {"base": "Dot"}}}}},
    {"template": "Left", "base": "Row", "components": {"Probe": {"count": 3}},
     "children": {"A": {"components": {"Probe": {"count": 4}}}, "Box/B": {"scale": 5}}},
    {"template": "Right", "base": "Row", "components": {"LoudProbe": {"replaces": "Probe"}},
     "children": {"Box": null, "A": {"components": {"Probe": null}}}},
    {"asset": "Plain", "type": "Ware", "prices": {"Rare": {"coins": 2}}},
    {"asset": "Dear", "type": "Ware", "base": "Plain", "prices": {"Rare": {"discount": 0.5}}}])");
  const auto document = [](std::string_view name, EntryKind kind) {
    return ResolvedDocument(*Catalogue::Find(name, kind)).Dump();
  };
  const std::string row = document("Row", EntryKind::Template);
  const std::string dot = document("Dot", EntryKind::Template);
  const std::string plain = document("Plain", EntryKind::Asset);

  // Left changes only A's count and B's scale, so A keeps scale 2 and its spots from Dot. B's 5
  // replaces the 2, though it was reached through the path "Box/B".
  EXPECT_EQ(Json::Parse(document("Left", EntryKind::Template)),
            Json::Parse(R"({"components": {"Probe": {"count": 3}}, "children": {
      "A": {"scale": 2, "components": {"Probe": {"count": 4, "spots": ["A"]}}},
      "Box": {"children": {"B": {"components": {"Probe": {"count": 1, "spots": ["A"]}},
                                 "scale": 5}}}}})"));
  // LoudProbe starts from the replaced Probe's count of 2. Removing A's only component leaves an
  // empty "components" object, not a missing one.
  EXPECT_EQ(Json::Parse(document("Right", EntryKind::Template)),
            Json::Parse(R"({"components": {"LoudProbe": {"count": 2}}, "children": {
      "A": {"scale": 2, "components": {}}}})"));
  EXPECT_EQ(document("Row", EntryKind::Template), row);
  EXPECT_EQ(document("Dot", EntryKind::Template), dot);
  // Dear sets only the discount under "Rare", so the merge must go inside the map's entry:
  // replacing the entry whole would put coins back to its default of 1.
  EXPECT_EQ(Assets::Get<Ware>("Dear")->prices.at(Rarity::Rare).coins, 2);
  EXPECT_EQ(Assets::Get<Ware>("Dear")->prices.at(Rarity::Rare).discount, 0.5f);
  EXPECT_EQ(document("Plain", EntryKind::Asset), plain);
  EXPECT_FALSE(Assets::Get<Ware>("Plain")->prices.at(Rarity::Rare).discount);
}

// Each case pairs a faulty piece of a template with text that the log must contain. Faults met
// while building are logged, whereas text that can't be parsed throws from Add.
TEST_F(AssetsTest, FaultsInContentNameTheirFile) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("components": {"Nope": {}})", "no component class \"Nope\""},
      {R"("components": {"Probe": {"nope": 1}})", "Probe has no such field"},
      {R"("components": {"Probe": {"count": "x"}})", "Probe.count"},
      {R"("components": {"Probe": {"partner": "Nobody"}})", "no object \"Nobody\""},
      {R"("components": {"Probe": {"onPoke": "Nothing"}})", "the call \"Nothing\""},
      {R"("children": {"Inner": {"base": "Faulty"}})", "includes itself"},
      {R"("base": "Absent")", "no base \"Absent\""}};
  ExpectError("faulty.json: ");
  for (const auto& [members, message] : cases) {
    // Every round adds another entry of the same name, and the newest hides those before it. The
    // doubled braces are fmt's escapes for single ones.
    Catalogue::Add(fmt::format(R"({{"template": "Faulty", {}}})", members), "faulty.json");
    // Only asking for the template builds it and so brings the fault to light; the result doesn't
    // matter here.
    Assets::Find<SceneObject>("Faulty");
    EXPECT_TRUE(Logged(message)) << message;
  }
  // Nesting this deep must end in an error that can be caught, where unbounded recursion could
  // exhaust the stack.
  EXPECT_THROW(Catalogue::Add(std::string(100'000, '['), "deep.json"), JsonError);
}

// Two wares that refer to each other are asked for by address and by label in the same frame. Both
// requests must come to the same two objects, and a failed load must still finish.
TEST_F(AssetsTest, LoadsFinishNextFrameWithOneObjectForEachAddress) {
  AddContent(
      R"([{"asset": "B", "type": "Ware", "labels": "Wares", "address": "Shop/1", "bonus": "A"},
                 {"asset": "A", "type": "Shop.Bundle", "labels": "Wares", "address": "Shop/2", "bonus": "B"}])");
  ExpectError("../secret");
  const auto one = Assets::Load<Ware>("Shop/1");
  const auto all = Assets::LoadLabel<Ware>("Wares");
  const auto missing = Assets::Load<Ware>("../secret");
  EXPECT_FALSE(one.IsDone());
  Step();
  // B comes first, and its bonus is the very object that the label's load found for A, not a
  // second copy.
  EXPECT_THAT(all.Result(), testing::ElementsAre(one.Result(), one.Result()->bonus));
  EXPECT_TRUE(one.Result()->bonus.Is<Bundle>());
  EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
  // The load by label also holds this ware, but isn't counted under the address.
  EXPECT_EQ(Assets::HandleCount("Shop/1"), 1);
  one.Release();
  EXPECT_EQ(Assets::HandleCount("Shop/1"), 0);
}

// Releasing the last handle lets the catalogue forget an asset, unless code also asked for it
// directly. The object itself lives on while any Shared to it does. Changing the rarity marks the
// first object, so a rebuilt one can be told from it.
TEST_F(AssetsTest, AnAssetThatOnlyHandlesAskedForIsForgottenAtTheLastRelease) {
  AddContent(R"([{"asset": "Lent", "type": "Ware", "rarity": "Rare"},
                 {"asset": "Got", "type": "Ware", "rarity": "Rare"},
                 {"asset": "Dropped", "type": "Ware", "rarity": "Rare"}])");
  // Returns the object itself, so the caller's Shared decides whether it outlives the handle.
  // Without a release, the handle merely goes out of scope.
  const auto load = [](const char* key, bool release) {
    const AssetHandle<Ware> handle = Assets::Load<Ware>(key);
    const Shared<Ware> ware = handle.WaitForCompletion();
    if (release) handle.Release();
    return ware;
  };
  Shared<Ware> lent = load("Lent", true);
  lent->rarity = Rarity::Mythic;
  EXPECT_EQ(load("Lent", true), lent);  // Held elsewhere, so still the entry's object.
  Assets::Get<Ware>("Got");
  const std::weak_ptr<Ware> got = load("Got", true);
  const std::weak_ptr<Ware> dropped = load("Dropped", false);
  // Moves the last Shared out into a temporary that dies with this statement, leaving only the
  // weak pointer to watch.
  const std::weak_ptr<Ware> gone = std::exchange(lent, nullptr);
  Step();  // The handles' finishing calls hold the objects until then.

  EXPECT_TRUE(gone.expired());
  EXPECT_EQ(load("Lent", true)->rarity, Rarity::Rare);  // Built anew.
  EXPECT_FALSE(got.expired());                          // Asked for without a handle too.
  EXPECT_FALSE(dropped.expired());                      // Its handle was dropped, not released.
}

TEST_F(AssetsTest, CodeFindsTheSameAssetByItsKeyUntilAnEntryAddedHidesIt) {
  AddContent(R"({"asset": "Stall", "type": "Ware", "address": "Shop/Stall"})");
  const Shared<Ware> first = Assets::Get<Ware>("Stall");
  ASSERT_TRUE(first);
  EXPECT_EQ(Assets::Get<Ware>("Stall"), first);
  EXPECT_EQ(Assets::Get<Ware>("Shop/Stall"), first);
  EXPECT_FALSE(Assets::Find<Bundle>("Stall"));  // Another class asked for finds nothing.

  // Has the same name as the first but no address, so only lookups by name change.
  AddContent(R"({"asset": "Stall", "type": "Ware", "rarity": "Rare"})");
  const Shared<Ware> hiding = Assets::Get<Ware>("Stall");
  ASSERT_TRUE(hiding);
  EXPECT_NE(hiding, first);
  EXPECT_EQ(hiding->rarity, Rarity::Rare);
  EXPECT_EQ(Assets::Get<Ware>("Shop/Stall"), first);  // The address still names the first.
}

// A scene's templates are swept one change late: those first built during A are judged when C
// replaces B. What decides is whether anything outside a template still refers into it, directly
// or through other kept templates.
TEST_F(AssetsTest, TemplatesFirstBuiltForAGoneSceneGoUnlessSomethingStillRefersIntoThem) {
  AddContent(R"([{"template": "Early"},
    {"template": "Spent", "components": {"Probe": {"spawn": "@Lone", "spots": ["Inner"]}},
     "children": {"Inner": {}}},
    {"template": "Lone"},
    {"template": "Keeper", "components": {"Probe": {"spawn": "@Kept", "onPoke": {"call": "@Called/Deep.Add", "arg": 10}}}},
    {"template": "Kept", "components": {"Probe": {"spawn": "@Nested"}}},
    {"template": "Nested"},
    {"template": "Called", "children": {"Deep": {"components": {"Probe": {}}}}},
    {"template": "Held"},
    {"template": "Shared"},
    {"scene": "A"}, {"scene": "B", "children": {"User": {"components": {"Probe": {"spawn": "@Shared"}}}}},
    {"scene": "C"}, {"scene": "D"}])");
  Assets::Get<SceneObject>("Early");
  Scenes::Load("A");
  Step();
  // Built while A is the scene.
  const auto held = Assets::Load<SceneObject>("Held");
  held.WaitForCompletion();
  const Ref<SceneObject> keeper = Spawn("Keeper");
  // The copy must outlive A, since its fields are what keep Kept, Nested and Called.
  keeper->KeepAcrossScenes();
  for (const char* name : {"Spent", "Shared"}) Assets::Get<SceneObject>(name);
  const std::vector<std::pair<const char*, bool>> expected = {
      {"Early", true},   // Built before the first change of scene.
      {"Spent", false},  // Nothing refers into it, though it refers into itself and to "Lone".
      {"Lone", false},  {"Keeper", false},  // Only its copy lives.
      {"Kept", true},                       // The copy's field refers to it...
      {"Nested", true},                     // ...and it to this one in turn.
      {"Called", true},                     // The copy's bound call is to its child.
      {"Held", true},                       // A load handle holds it.
      {"Shared", true}};                    // B's objects refer to it, and B is not yet collected.
  // Refs don't keep their objects alive; they turn false once the object is destroyed, which is
  // what the loop further down reads.
  std::map<std::string, Ref<SceneObject>> before;
  for (const auto& [name, kept] : expected) before[name] = Assets::Get<SceneObject>(name);

  Scenes::Load("B");
  Step();
  Scenes::Load("C");
  Step();  // A is collected now.
  for (const auto& [name, kept] : expected) {
    EXPECT_EQ(bool(before[name]), kept) << name;
    // For a template that was swept, Get builds another, so the comparison must fail exactly where
    // kept is false.
    EXPECT_EQ(Assets::Get<SceneObject>(name) == before[name], kept) << name;
  }
  EXPECT_TRUE(keeper->GetComponent<Probe>()->spawn->IsTemplate());
  keeper->GetComponent<Probe>()->onPoke();
  // "@Called/Deep" names a child inside a template, so the copy's poke adds its 10 there.
  EXPECT_EQ(before["Called"]->transform->Find("Deep")->sceneObject->GetComponent<Probe>()->count,
            10);

  Scenes::Load("D");
  Step();  // B is collected; "Shared" was not first built for it, so it stays.
  EXPECT_TRUE(before["Shared"]);
}

// When a second scene is asked for as soon as the first has loaded, the sweep due at the first
// waits for the second. It must then take both FromA, already due, and FromB, which the extra
// change has made due.
TEST_F(AssetsTest, AChangeOfSceneWhileAnotherWaitsLetsGoWithItOfWhatBothWould) {
  AddContent(R"([{"template": "FromA"}, {"template": "FromB"},
    {"scene": "A"}, {"scene": "B"}, {"scene": "Blank"}, {"scene": "C"}])");
  Scenes::Load("A");
  Step();
  const Ref<SceneObject> fromA = Assets::Get<SceneObject>("FromA");
  Scenes::Load("B");
  Step();
  const Ref<SceneObject> fromB = Assets::Get<SceneObject>("FromB");
  // As a loading screen does: a blank scene first, and the next asked for once it is there.
  const auto handler = Scenes::OnLoaded.AddOwnerless([](Ref<Scene> scene, SceneMode) {
    if (scene->Name() == "Blank") Scenes::Load("C");
  });
  Scenes::Load("Blank");
  Step();
  EXPECT_TRUE(fromA);  // Its sweep waits for C.
  Step();
  // The handler has no owner to end it, so it's removed by hand before it can answer loads in
  // later tests.
  Scenes::OnLoaded.Remove(handler);
  EXPECT_EQ(Scenes::Active()->Name(), "C");
  EXPECT_FALSE(fromA);
  EXPECT_FALSE(fromB);
}

// Meshes follow the same late sweep as templates: A's go when C arrives, if only scene content
// asked for them. The weak pointers let the test watch without holding anything.
TEST_F(AssetsTest, ModelsThatOnlyAGoneScenesContentAskedForAreFreedWithIt) {
  AddContent(R"([{"asset": "OnlyA", "type": "Mesh"}, {"asset": "AAndC", "type": "Mesh"},
    {"asset": "Coded", "type": "Mesh"}, {"asset": "Early", "type": "Mesh"},
    {"template": "Model", "components": {"MeshRenderer": {"mesh": "Early"}}},
    {"scene": "A", "children": {
      "One": {"components": {"MeshRenderer": {"mesh": "OnlyA"}}},
      "Two": {"components": {"MeshRenderer": {"mesh": "AAndC"}}},
      "Three": {"components": {"MeshRenderer": {"mesh": "Coded"}}},
      "Four": {"components": {"Probe": {"spawn": "@Model"}}}}},
    {"scene": "B"},
    {"scene": "C", "children": {"Two": {"components": {"MeshRenderer": {"mesh": "AAndC"}}}}},
    {"scene": "D"}, {"scene": "E"}])");
  Assets::Get<SceneObject>("Model");  // Kept for good, with the model it refers to.
  Scenes::Load("A");
  Step();
  std::map<std::string, std::weak_ptr<Mesh>> models;
  for (const auto& [name, path] : {std::pair{"OnlyA", "One"}, {"AAndC", "Two"}, {"Coded", "Three"}})
    models[name] = SceneObject::Find(path)->GetComponent<MeshRenderer>()->mesh;
  // The scene already has this mesh; asking again from code is what marks it to be kept.
  Assets::Get<Mesh>("Coded");
  models["Early"] = Assets::Get<SceneObject>("Model")->GetComponent<MeshRenderer>()->mesh;
  // An empty weak pointer also counts as expired, so this shows that the mesh was really there
  // before its loss is tested.
  ASSERT_EQ(models["OnlyA"].lock()->name, "OnlyA");

  Scenes::Load("B");
  Step();
  Scenes::Load("C");
  Step();  // A is collected now.
  EXPECT_TRUE(models["OnlyA"].expired());
  EXPECT_FALSE(models["AAndC"].expired());  // C holds it, still the entry's object.
  EXPECT_EQ(Assets::Get<Mesh>("AAndC"), models["AAndC"].lock());
  EXPECT_FALSE(models["Coded"].expired());         // Code asked for it.
  EXPECT_FALSE(models["Early"].expired());         // A template kept for good holds it.
  EXPECT_NE(Assets::Get<Mesh>("OnlyA"), nullptr);  // Built anew.
}

// The walk saves time by skipping fields whose type can't lead to an object. The list must miss
// none that can, or something still in use would look unreferred and be swept.
TEST_F(AssetsTest, AWalkOfReferencesEntersOnlyTheFieldsThatCanReferToAnObject) {
  const auto names = [](const Type& type) {
    std::vector<std::string> found;
    for (const Field* field : type.ReferringFields()) found.push_back(field->Name());
    return found;
  };
  // Numbers, optionals, enumerations, dates and maps of plain structs hold no reference.
  EXPECT_FALSE(Price::StaticType().MayRefer());
  const std::vector<std::string> ware = names(Ware::StaticType());
  EXPECT_TRUE(std::ranges::count(ware, "bonus"));
  for (const char* plain : {"rarity", "prices", "since"})
    EXPECT_FALSE(std::ranges::count(ware, plain)) << plain;
  // A reference, a list of names that read as references, and a bound call.
  const std::vector<std::string> probe = names(Probe::StaticType());
  for (const char* referring : {"spawn", "spots", "onPoke"}) {
    EXPECT_TRUE(std::ranges::count(probe, referring)) << referring;
  }
  EXPECT_FALSE(std::ranges::count(probe, "count"));
}

TEST_F(AssetsTest, ALoadUnfinishedAtShutdownLetsItsContinuationGo) {
  AddContent(R"([{"asset": "A", "type": "Ware", "address": "Shop/1"}])");
  const auto kept = std::make_shared<int>();
  // The null means that no owner ends the continuation early. The closure's copy of the pointer
  // makes the count 2.
  Assets::Load<Ware>("Shop/1").Then(nullptr, [kept](const Shared<Ware>&) {});
  EXPECT_EQ(kept.use_count(), 2);
  FrameLoop::Shutdown();
  // Back to the local pointer alone: shutdown destroyed the closure though the load hadn't
  // finished.
  EXPECT_EQ(kept.use_count(), 1);
}

// Reading, cloning and writing must give back equal JSON, so the text spells out every field, with
// the empty discount as null and dates in full. The bonus carries a "type" because its class isn't
// the declared Ware.
TEST_F(AssetsTest, TypedJsonRoundTripsAndClonesShareTheirAssets) {
  const Json json =
      Json::Parse(R"({"rarity": "Mythic", "prices": {"Rare": {"coins": 9, "discount": null}},
      "bonus": {"rarity": "Common", "prices": {}, "bonus": null, "since": "0001-01-01T00:00:00.0000000",
                "type": "Shop.Bundle"},
      "since": "2027-01-31T12:00:00.0000000Z"})");
  const auto ware = MakeShared<Ware>();
  ware->name = "Ware";
  ReadJson(json, *ware);
  EXPECT_EQ(ware->prices.at(Rarity::Rare).coins, 9);
  const auto copy = Clone(ware);
  EXPECT_EQ(ToJson(*copy), json);
  // The name isn't among the JSON's fields, so it's set by hand above, and the clone adds its
  // suffix.
  EXPECT_EQ(copy->name, "Ware(Clone)");
  // Equal pointers: cloning copies the reference and not the asset behind it.
  EXPECT_EQ(copy->bonus, ware->bonus);

  // Unlike a component in a template, where an unknown field is logged as an error, a plain read
  // passes over it. An unknown enumerator still throws.
  EXPECT_NO_THROW(ReadJson(Json::Parse(R"({"unknown": 1})"), *ware));
  EXPECT_THROW(ReadJson(Json::Parse(R"({"rarity": "Odd"})"), *ware), JsonError);
}

// Asking a ValueMap entry for the wrong type gives that type's empty value and doesn't throw. A
// base class counts as a match, but a Probe isn't a LoudProbe.
TEST_F(AssetsTest, AValueOfAnotherTypeReadsAsEmpty) {
  const ValueMap values{{"count", 3}, {"ware", MakeShared<Bundle>()}, {"probe", Make<Probe>()}};
  EXPECT_EQ(values.at("count").As<int>(), 3);
  EXPECT_EQ(values.at("count").As<std::string>(), "");
  EXPECT_TRUE(values.at("ware").As<Shared<Ware>>());
  EXPECT_TRUE(values.at("probe").As<Ref<Component>>());
  EXPECT_FALSE(values.at("probe").As<Ref<LoudProbe>>());
}

}  // namespace
}  // namespace engine::test
