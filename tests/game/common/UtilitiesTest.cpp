/*
 * Checks the helpers that the rest of the game builds on: typed reads from JSON, reflection, lists
 * and dictionaries, the spring formula, ciphers and text formatting. These are mostly plain calls
 * with known results, while reflection is checked against the classes that are really registered.
 * The last three tests cover the logger, the JSON manager and the environment, which depend on the
 * device, so they run in the CoreLibrary fixture with a sandbox. Several tests set shared state,
 * such as the time zone or the random seed, before the call that depends on it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/reflect/Describe.h"
#include "game/common/collections/SerializableDictionaryTemplate.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/common/extensions/ListHelper.h"
#include "game/common/json/JSONManager.h"
#include "game/common/json/TypedReads.h"
#include "game/common/logging/Configurator.h"
#include "game/common/logging/TBLogger.h"
#include "game/common/math/CoreQuormMath.h"
#include "game/common/reflection/ReflectionHelper.h"
#include "game/common/reflection/RegisterHelper.h"
#include "game/common/text/AesCipher.h"
#include "game/common/text/StringHelper.h"
#include "game/startup/boot/Service.h"
#include "game/startup/environment/EnvironmentManagerAndroid.h"
#include "game/startup/states/FSMState.h"
#include "platform/Sandbox.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

namespace quillmoor {

namespace {

using testing::ElementsAre;

TEST(TypedReads, ConvertsOnlyFloatsDatesSpansAndEnumerations) {
  const Json stored =
      Json::Parse(R"({"int": 7, "real": 1.5, "text": "2.5", "null": null, "day": " Monday ",
    "number": "2", "date": "2027-01-31T00:00:00Z", "texts": ["a"], "mixed": ["a", 1], "huge": 5000000000})");
  // The type of the fallback selects the conversion, and its value is what comes back when the
  // stored one does not convert.
  const auto read = [&](const char* key, auto fallback) {
    return TypedReads::TryGetValue(stored, key, fallback);
  };
  // Tokyo is nine hours ahead of UTC, so a date that was shifted to local time on reading would
  // differ from the expected midnight.
  WallClock::SetZone("Asia/Tokyo");
  EXPECT_EQ(read("int", 0), 7);
  EXPECT_EQ(read("int", 0.f), 7);
  EXPECT_EQ(read("int", TimeSpan()), TimeSpan(7));
  EXPECT_EQ(read("text", 0.f), 2.5f);
  // None of these becomes an int: 1.5 is not cut to 1, text is not parsed, and 5000000000 lies
  // beyond the largest 32-bit value, 2147483647.
  for (const char* key : {"real", "text", "null", "huge", "absent"})
    EXPECT_EQ(read(key, -1), -1) << key;
  // Read as text, a stored null counts as an empty value, whereas the int above fell back.
  EXPECT_EQ(read("null", "fallback"), "");
  // Spaces around the name are ignored, and a number given as text works too: counted from Sunday
  // as 0, "2" is Tuesday.
  EXPECT_EQ(read("day", DayOfWeek::Sunday), DayOfWeek::Monday);
  EXPECT_EQ(read("number", DayOfWeek::Sunday), DayOfWeek::Tuesday);
  EXPECT_EQ(read("date", DateTime()), DateTime(2027, 1, 31));
  EXPECT_THAT(read("texts", std::vector<std::string>()), ElementsAre("a"));
  // One element of another type rejects the whole list. The "a" is not kept.
  EXPECT_THAT(read("mixed", std::vector<std::string>{"z"}), ElementsAre("z"));
}

// Asked of every class, the list holds each concrete one and each of their bases up to the one
// asked for, once, in order of name.
TEST(ReflectionHelper, FindsEachSubclassAndItsBasesOnce) {
  const Type& base = Object::StaticType();
  const ReflectionHelper::Types types = ReflectionHelper::FindDerivedTypes(base);
  const std::set<const Type*> listed(types.begin(), types.end());
  // The set drops repeats, so equal sizes mean that no type is listed twice.
  EXPECT_EQ(listed.size(), types.size());
  EXPECT_TRUE(std::ranges::is_sorted(types, {}, &Type::Name));
  EXPECT_TRUE(listed.contains(&base));
  for (const Type* concrete : Type::Derived(base)) {
    // Climbs from each concrete class to the base and so also finds abstract classes in between,
    // which Derived is not asked to confirm.
    for (const Type* type = concrete; type != &base; type = type->BaseType()) {
      EXPECT_TRUE(listed.contains(type)) << type->FullName();
    }
  }
  for (const Type* type : types) EXPECT_TRUE(type->IsA(base)) << type->FullName();
  // Unlike FindDerivedTypes, this one leaves out the type that was asked for.
  EXPECT_FALSE(std::ranges::count(ReflectionHelper::GetAllDerivedTypes(base), &base));
}

TEST(ReflectionHelper, ListsTheClassesOfAnAttributeTheSameEachTime) {
  const ReflectionHelper::Types carrying =
      ReflectionHelper::GetTypesWithAttribute("OfferProcessor");
  // With false, only classes that bring the attribute in themselves are listed, not those that
  // inherit it.
  const ReflectionHelper::Types own =
      ReflectionHelper::GetTypesWithAttribute("OfferProcessor", false);
  // With an attribute that no class carries, the comparisons below would hold for empty lists and
  // show nothing.
  ASSERT_FALSE(carrying.empty());
  EXPECT_EQ(ReflectionHelper::GetTypesWithAttribute("OfferProcessor"), carrying);
  EXPECT_EQ(ReflectionHelper::GetTypesWithAttribute("OfferProcessor", false), own);
  for (const Type* type : ReflectionHelper::GetAllDerivedTypes(Object::StaticType())) {
    const bool carries = bool(type->Attribute("OfferProcessor"));
    EXPECT_EQ(std::ranges::count(carrying, type), carries ? 1 : 0) << type->FullName();
    // A class whose base already carries the attribute is taken to inherit it, so it belongs in
    // the first list but not in the second.
    const bool declares = carries && !type->BaseType()->Attribute("OfferProcessor");
    EXPECT_EQ(std::ranges::count(own, type), declares ? 1 : 0) << type->FullName();
  }
}

TEST(Lists, AShuffleMovesEveryElementAndAWeightOfZeroIsNeverDrawn) {
  Random::Seed(3);
  std::map<char, int> drawn;
  for (int round = 0; round < 400; ++round) {
    std::vector<int> list{0, 1, 2, 3};
    ListExtensions::Shuffle(list);
    // The values start out equal to their indexes, so a match here is an element that did not
    // move.
    for (int i = 0; i < 4; ++i) ASSERT_NE(list[i], i);
    ++drawn[ListExtensions::GetRandomWeightedItem(std::vector{'a', 'b', 'c'},
                                                  std::vector{1.f, 0.f, 3.f})];
  }
  EXPECT_EQ(drawn['b'], 0);
  // The weights 1, 0 and 3 add up to 4, so c is expected in 400 * 3 / 4 = 300 rounds. The margin
  // of 40 is more than four standard deviations.
  EXPECT_NEAR(drawn['c'], 300, 40);
}

TEST(Lists, DropDuplicates) {
  EXPECT_THAT(ListExtensions::SortAndRemoveDuplicates(std::vector{3, 1, 3, 2}),
              ElementsAre(1, 2, 3));
  // Keeps the first of equal elements in its place, where the call above sorts.
  EXPECT_THAT(ListExtensions::RemoveDuplicates(std::vector{3, 1, 3, 2}), ElementsAre(3, 1, 2));
  // The difference goes both ways and lists each value once: 2 is in both and drops out, and the
  // two 4s give one.
  EXPECT_THAT(ListHelper::DiffLists(std::vector{1, 2, 2, 3}, std::vector{2, 4, 4}),
              ElementsAre(1, 3, 4));
}

TEST(SerializableDictionary, ReadsBothFormsAndCopiesOnlyWhatWasStored) {
  using Map = SerializableDictionaryTemplate<std::string, int>;
  // The third key has no value to go with it, so the pairing stops at two entries.
  EXPECT_EQ(FromJson<Map>(Json::Parse(R"({"_keys": ["a", "b", "c"], "_values": [1, 2]})")).size(),
            2u);
  Map map = FromJson<Map>(Json::Parse(R"({"a": 1})"));
  map["added"] = 2;
  Map copy;
  CloneContext context;
  // Copy takes over what was read from the JSON. The entry put in afterwards through the index
  // operator is not part of that.
  CodecOf<Map>().Copy(&map, &copy, context);
  EXPECT_THAT(copy.Keys(), ElementsAre("a"));
}

TEST(Spring, OneLongStepEqualsManyShortOnes) {
  // No damping, below critical, critical and above critical: the motion has a different closed
  // form below, at and above 1.
  for (const float damping : {0.f, 0.4f, 1.f, 2.5f}) {
    float position = 3, velocity = -1, stepped = 3, steppedVelocity = -1;
    veltrin::QuormMath::calcDampedSimpleHarmonicMotion(position, velocity, 1, 1, 4, damping);
    for (int i = 0; i < 20000; ++i) {
      // Integrates the same spring in 20000 steps that add up to the time 1 of the single call.
      // The 16 is the square of the frequency 4, and 8 is twice that frequency. The velocity is
      // updated first and then moves the position, which keeps the undamped case from gaining
      // energy.
      steppedVelocity -= (16 * (stepped - 1) + 8 * damping * steppedVelocity) / 20000;
      stepped += steppedVelocity / 20000;
    }
    EXPECT_NEAR(position, stepped, 0.01f) << damping;
    EXPECT_NEAR(velocity, steppedVelocity, 0.01f) << damping;
  }
}

TEST(Ciphers, RoundTripWithAFreshSaltOrIv) {
  const std::string secret = AesCipher::Encrypt("Grüße", "key");
  // The same text under the same key must not give the same output twice, or equal secrets could
  // be recognised.
  EXPECT_NE(secret, AesCipher::Encrypt("Grüße", "key"));
  EXPECT_EQ(AesCipher::Decrypt(secret, "key"), "Grüße");
  EXPECT_ANY_THROW(AesCipher::Decrypt("c2hvcnQ=", "key"));

  const Cryptographer cipher(MakeShared<ManagedAesCipher>("key", std::string(32, 's'), 10));
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("text")), "text");
  // A salt that is too short is refused when the cipher is built, before anything is encrypted
  // with it.
  EXPECT_THROW(ManagedAesCipher("key", "short salt", 10), std::invalid_argument);
}

TEST(StringHelper, StripsTagsWithinALineAndShowsDecimalsOnlyWhenThereAreAny) {
  // The stretch from "< 2" to "3 >" looks like a tag but crosses a line break, so it stays.
  EXPECT_EQ(StringHelper::StripTagsRegex("<b>1</b> < 2\n3 > 2"), "1 < 2\n3 > 2");
  EXPECT_EQ(StringHelper::GetFloatAsFormattedString(1234.5f), "1,234.50");
  EXPECT_EQ(StringHelper::GetFloatAsFormattedString(1234), "1,234");
}

// Gives each test a sandbox of its own, for the configuration file and the device profile that it
// changes.
class CoreLibrary : public EngineTest {
 protected:
  platform::Sandbox sandbox;
};

TEST_F(CoreLibrary, TheDevicesConfigurationHoldsOverTheShippedOnes) {
  // Written before the logger is used, since it decides what passes. FSMState may log at INFO and
  // WARNING, so its fatal message is dropped, "!NULL" shuts out messages without a source, and the
  // 7, which is no text, does not spoil the other entries.
  platform::files::Write(sandbox.Path() + "/DeviceConfig.txt", R"({"Systems": {"Logger": {"values":
    {"showPriorityNames": false, "typesToLog": ["FSMState:INFO, WARNING", "!NULL", 7]}}}})");
  std::vector<std::string> lines;
  TBLogger::Instance().LogMessageEvent.AddOwnerless(
      [&](int, const std::string& line) { lines.push_back(line); });
  const FSMState state;
  TBLogger::LogInfo(&state, "passes");
  TBLogger::LogFatal(&state, "wrong priority");
  TBLogger::LogInfo("Stranger", "wrong class");
  TBLogger::LogInfo(nullptr, "nobody");
  TBLogger::PushLoggingSupression();
  // The same source and priority passed above, so only the suppression can hold this message back.
  TBLogger::LogInfo(&state, "suppressed");
  EXPECT_THAT(lines, ElementsAre("[FSMState] passes "));
}

TEST_F(CoreLibrary, AJsonErrorIsLoggedRaisedAndGivesNothing) {
  ExpectError("Error getting Dictionary for JSON string. ");
  int errors = 0;
  JSONManager::ErrorEvent.AddOwnerless([&] { ++errors; });
  EXPECT_TRUE(JSONManager::getDictionaryForJson("{").IsNull());
  EXPECT_EQ(JSONManager::getTemplatedTypeForJson<std::vector<int>>("[1, 2]").size(), 2u);
  // Only the broken text raised the event. The valid list parsed in between added nothing to the
  // count.
  EXPECT_EQ(errors, 1);
  EXPECT_THROW(veltrin::Json::parse("{"), veltrin::JsonParseException);
}

TEST_F(CoreLibrary, TheEnvironmentReadsTheDeviceAndThePackage) {
  // Has to be set before Initialize, which reads the profile into the static fields checked below.
  platform::Device::Profile().appVersion = "2.10.1.7-beta";
  const auto environment = MakeShared<EnvironmentManagerAndroid>();
  Service::Set<EnvironmentManager>(environment);
  environment->Initialize();
  EXPECT_EQ(EnvironmentManager::operatingSystemType, "Android OS");
  EXPECT_EQ(EnvironmentManager::operatingSystemVersion.ToString(), "13.0");
  // Only the first three numbers count; the fourth and the suffix are dropped.
  EXPECT_EQ(EnvironmentManager::bundleVersion, Version::TryParse("2.10.1"));
  // Versions compare number by number, 10 against 9. Compared as text, "2.10.1" would come before
  // "2.9.9".
  EXPECT_GT(EnvironmentManager::bundleVersion, Version::TryParse("2.9.9"));
  EXPECT_TRUE(EnvironmentManager::IsSKU("google"));
}

}  // namespace

}  // namespace quillmoor
