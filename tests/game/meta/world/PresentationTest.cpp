/*
 * Checks a factory that finds classes by an attribute, a text that is typed out by fraction
 * without breaking its markup, and the events and animator parameters of locations. The small
 * classes at the top serve the factory tests: three of them are described with the name of a
 * Flavour, and the factory may make only those that are also Treats. The location tests build
 * their data directly or from added content and then look at the resulting state.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "game/meta/world/factory/AttributeBasedFactory.h"
#include "game/meta/world/locations/LocationData.h"
#include "game/meta/world/locations/LocationMods.h"
#include "game/meta/world/presentation/AnimatedFormattedString.h"
#include "support/EngineTest.h"

namespace quillmoor {

enum class Flavour { None = 0, Honey = 1, Moss = 2 };

/// The mark of the test family.
struct FlavourAttribute {
  // The factory finds the attribute by this name, so the descriptions below use the same constant.
  static constexpr std::string_view NAME = "FlavourAttribute";
};

class Treat : public Object {
  ENGINE_TYPE(Treat, Object)
};
class HoneyCake : public Treat {
  ENGINE_TYPE(HoneyCake, Treat)
};
// Serves the same flavour as HoneyCake on purpose. It comes first by name although it is declared
// later, so it is the one the factory should make.
class AnotherHoneyCake : public Treat {
  ENGINE_TYPE(AnotherHoneyCake, Treat)
};
class MossBiscuit : public Object {  // Marked, but no treat.
  ENGINE_TYPE(MossBiscuit, Object)
};

ENGINE_DESCRIBE(Treat) {}
// The value is the text of the enumerator, which ties the class to Flavour::Honey.
ENGINE_DESCRIBE(HoneyCake) { type.Attribute(FlavourAttribute::NAME, std::string("Honey")); }
ENGINE_DESCRIBE(AnotherHoneyCake) { type.Attribute(FlavourAttribute::NAME, std::string("Honey")); }
ENGINE_DESCRIBE(MossBiscuit) { type.Attribute(FlavourAttribute::NAME, std::string("Moss")); }

namespace {

using TreatFactory = AttributeBasedFactory<Flavour, FlavourAttribute, Treat>;

TEST(AttributeBasedFactoryTest, AKeyMakesAFreshObjectOfTheFirstClassThatServesIt) {
  TreatFactory factory;
  EXPECT_EQ(factory.CreateItemFor(Flavour::Honey), nullptr);
  factory.Initialize();
  // Initializing again must not disturb the classes already found.
  factory.Initialize();
  const auto first = factory.CreateItemFor(Flavour::Honey);
  ASSERT_TRUE(first.Is<AnotherHoneyCake>());  // The classes are met by name.
  EXPECT_NE(factory.CreateItemFor("Honey"), first);
  // A key may also be the enumerator's number as text: 1 is Honey.
  EXPECT_TRUE(factory.CreateItemFor("1").Is<AnotherHoneyCake>());
  // The class marked Moss does not derive from Treat, so this key has nothing to make.
  EXPECT_EQ(factory.CreateItemFor(Flavour::Moss), nullptr);
  EXPECT_EQ(factory.CreateItemFor(""), nullptr);
  factory.Reset();
  EXPECT_EQ(factory.CreateItemFor(Flavour::Honey), nullptr);
}

class LoggedFactoryTest : public EngineTest {};

TEST_F(LoggedFactoryTest, AnUnknownNameIsLogged) {
  // Names are matched by case, so honey is not Honey. The error has to be announced before the
  // call that logs it.
  ExpectError("Couldn't create conversation builder for honey");
  TreatFactory factory;
  factory.Initialize();
  EXPECT_EQ(factory.CreateItemFor("honey"), nullptr);
}

TEST(AnimatedFormattedStringTest, ItTypesVisibleCharactersAndKeepsMarkupWhole) {
  struct Case {
    std::string text;
    float fraction;
    std::string shown;
  };
  // The walk ends on the visible character after the rounded count. The fourth text has 8 visible
  // characters, so 0.25 gives 2: h and i are counted, the closing tag passes free, and the space
  // ends the walk. A picture counts as one character, so the fifth has 3: 0.34 * 3 = 1.02 rounds
  // to 1, and the walk ends inside the picture's tag.
  const std::vector<Case> cases = {
      {"ab", 0.25f, ""},    // 0.5 rounds to the even 0
      {"ab", 0.4f, "ab"},   // one visible, and the walk stops after the second
      {"ab", 0.75f, "ab"},  // 1.5 rounds to 2, all of it
      {"<b>hi</b> there", 0.25f, "<b>hi</b> "},
      {"A<sprite=3>B", 0.34f, "A<sprite"},
      {"x<spr", 1.f, "x<spr"},  // too short for a picture: markup
  };
  for (const Case& c : cases) {
    AnimatedFormattedString text;
    text.SetString(c.text);
    EXPECT_EQ(text.GetPartialStringWithFormat(c.fraction), c.shown) << c.text << " " << c.fraction;
  }
  // The picture is recognized in upper case too and counts as one, between A and B.
  EXPECT_EQ(AnimatedFormattedString::CountVisibleDialogueCharacters("A<SPRITE name=x>B"), 3);
  EXPECT_EQ(AnimatedFormattedString::CountVisibleDialogueCharacters("<color=red>ok</color>"), 2);
}

class LocationsTest : public EngineTest {};

TEST_F(LocationsTest, ALocationKnowsTheSharedEventsAndOnlyItsFirstSetOfAName) {
  LocationData location;
  location.triggers = {{"eventList", {"Lit"}}, {"eventList", {"Ignored"}}};
  // One event comes from the first set and five are shared by all locations. The second set of the
  // same name is not merged in.
  EXPECT_EQ(location.GetSetStrings("eventList").size(), 6u);
  EXPECT_TRUE(location.IsTargetEventUsed("Generic_DecoStarted"));
  EXPECT_TRUE(location.IsTargetEventUsed("Lit"));
  EXPECT_FALSE(location.IsTargetEventUsed("Ignored"));
  EXPECT_FALSE(location.IsTargetEventUsed("lit"));
}

TEST_F(LocationsTest, AnAnimatorParameterTakesOnlyWellFormedValues) {
  AddContent(R"([{"template": "Smoke", "components": {
    "Animator": {},
    "LocationModSetAnimatorParameter": {"parameters": [
      {"eventName": "Lit", "parameterName": "Fire", "parameterValue": "i:x"},
      {"eventName": "Lit", "parameterName": "Fire", "parameterValue": "i:7"},
      {"eventName": "Open", "parameterName": "Open", "parameterValue": "b:TRUE"},
      {"eventName": "Bad", "parameterName": "Open", "parameterValue": "b:true:x"},
      {"eventName": "Upper", "parameterName": "Fire", "parameterValue": "I:3"}]}}}])");
  const auto smoke = Spawn("Smoke");
  const auto mod = smoke->GetComponent<LocationModSetAnimatorParameter>();
  const auto animator = smoke->GetComponent<Animator>();
  // Starting from 5 shows that Lit does write: the unreadable number i:x ends as 0, and the 7 of
  // the second Lit entry is not what remains.
  animator->SetInteger("Fire", 5);
  mod->Execute("Lit");
  EXPECT_EQ(animator->GetInteger("Fire"), 0);
  mod->Execute("Open");
  EXPECT_TRUE(animator->GetBool("Open"));
  mod->Execute("Bad");
  EXPECT_TRUE(animator->GetBool("Open"));
  // The type letter is matched by case, so I:3 writes nothing and Fire keeps its 0, whereas the
  // value TRUE above was read in upper case.
  mod->Execute("Upper");
  EXPECT_EQ(animator->GetInteger("Fire"), 0);
}

}  // namespace
}  // namespace quillmoor
