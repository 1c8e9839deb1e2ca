/*
 * Parses, writes, copies and reads JSON values, mostly by comparing the compact text of Dump with
 * what is expected. The cases fix which texts are refused, how numbers and strings are normalised,
 * and that a copy shares its container until it is deep copied.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Json, TextKeepsOrderNumberKindsAndEscapes) {
  const std::string text =
      R"({"z":1,"a":1.0,"big":9007199254740993,"s":"é\n\"\u0001","list":[true,null,{},[]]})";
  const Json value = Json::Parse(text);
  // The big number is 2^53 + 1, which a double cannot hold, so integers must be kept as integers;
  // 1.0 must keep its fraction to stay a float.
  EXPECT_EQ(value.Dump(), text);
  EXPECT_EQ(fmt::format("{}", value), text);
  EXPECT_TRUE(value["z"].IsInt());
  EXPECT_TRUE(value["a"].IsFloat());
  EXPECT_EQ(Json::Parse(value.Dump(2)), value);
}

TEST(Json, WhateverIsWrittenParsesAgain) {
  const Json value = Json::Array({0.1f, NAN, "bad \xFF byte", 1e30});
  // JSON has no NaN, so it becomes null, and the invalid byte becomes the replacement character.
  // The float is written as 0.1 and not with the digits of its value as a double.
  EXPECT_EQ(value.Dump(), "[0.1,null,\"bad \uFFFD byte\",1e+30]");
}

TEST(Json, CopiesShareContainersUntilDeepCopied) {
  Json original = Json::Object({{"list", Json::Array({1})}});
  const Json deep = original.DeepCopy();
  Json list = original["list"];
  // Pushes through a copy of the member; the original sees it because both refer to one container.
  list.Push(2);
  EXPECT_EQ(original["list"].Size(), 2);
  EXPECT_EQ(deep["list"].Size(), 1);

  original = original["list"];  // Assigning a value its own member must not read freed memory.
  EXPECT_EQ(original.Dump(), "[1,2]");
}

TEST(Json, WrongKindsThrowOrFallBack) {
  EXPECT_THROW(Json("1").AsInt(), JsonError);
  EXPECT_THROW(Json(1.5).AsInt(), JsonError);
  // 2^40 is an integer but does not fit in an int.
  EXPECT_THROW(Json(std::int64_t{1} << 40).AsInt(), JsonError);
  EXPECT_THROW(Json::Array().At(0), JsonError);
  // A float is accepted when it is a whole number, unlike 1.5 above.
  EXPECT_EQ(Json(2.0).AsInt(), 2);
  // Looking up a key in a number gives an empty result that can be looked up in again, so a chain
  // ends in the fallback.
  EXPECT_EQ(Json(3)["absent"]["deeper"].IntOr(7), 7);
}

TEST(Json, BadTextNamesItsSource) {
  // Empty, cut short, followed by more text, too large for a double, and nested so deeply that it
  // must be refused before the stack runs out.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                  std::string("1e999"), std::string(100'000, '[')}) {
    EXPECT_THAT([&] { Json::Parse(text, "level.json"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("level.json: ")));
    EXPECT_FALSE(Json::TryParse(text));
  }
}

TEST(Json, ReadsEachFormAsTheGrammarSays) {
  struct Case {
    std::string text;
    std::optional<std::string> dump;  ///< None where the text is refused.
  };
  // Beyond the grammar, the expected texts fix some choices. Comments and a leading byte order
  // mark are skipped. A repeated key keeps its first place but takes its last value. An integer
  // outside the signed 64-bit range becomes a float, so 9223372036854775808 is written as
  // 9.223372036854776e+18, and 1e-400 underflows to 0.0. Half a surrogate pair and malformed UTF-8
  // are refused. Nesting is allowed to exactly kMaxDepth.
  const std::vector<Case> cases = {
      {" // a note\n{\"a\" : /* another */ 1 , \"b\":[ ] } /**/ ", R"({"a":1,"b":[]})"},
      {R"({"a":1,"b":2,"a":{"c":3}})", R"({"a":{"c":3},"b":2})"},
      {"[0,-0,1.5,-2e3,1E+2,9223372036854775807,9223372036854775808,-9223372036854775808]",
       "[0,0,1.5,-2000.0,100.0,9223372036854775807,9.223372036854776e+18,-9223372036854775808]"},
      {"[-9223372036854775809,18446744073709551615,18446744073709551616,1e-400,0.1]",
       "[-9.223372036854776e+18,1.8446744073709552e+19,1.8446744073709552e+19,0.0,0.1]"},
      {R"(["\u00e9\ud83d\ude00\/\b\f\n\r\t\u0000\"\\", "\u00E9"])",
       "[\"\xC3\xA9\xF0\x9F\x98\x80/\\b\\f\\n\\r\\t\\u0000\\\"\\\\\",\"\xC3\xA9\"]"},
      {"[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\", true, false, null]",
       "[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\",true,false,null]"},
      {"\xEF\xBB\xBF[1]", "[1]"},
      {"[1,]", std::nullopt},
      {"{\"a\" 1}", std::nullopt},
      {"[01]", std::nullopt},
      {"[-]", std::nullopt},
      {"[1.]", std::nullopt},
      {"[.5]", std::nullopt},
      {"[1e]", std::nullopt},
      {"[tru]", std::nullopt},
      {"[1] /", std::nullopt},
      {"[1] /* open", std::nullopt},
      {R"(["\ud83d"])", std::nullopt},
      {R"(["\ude00"])", std::nullopt},
      {R"(["\x"])", std::nullopt},
      {"[\"a\x01\"]", std::nullopt},
      {"[\"\xC0\x80\"]", std::nullopt},
      {"[\"\xED\xA0\x80\"]", std::nullopt},
      {"[\"\xF4\x90\x80\x80\"]", std::nullopt},
      {"[\"\xC3\"]", std::nullopt},
      {"[\"open", std::nullopt},
      {std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']'),
       std::string(Json::kMaxDepth, '[') + std::string(Json::kMaxDepth, ']')},
      {std::string(Json::kMaxDepth + 1, '[') + std::string(Json::kMaxDepth + 1, ']'), std::nullopt},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.text);
    const std::optional<Json> value = Json::TryParse(each.text);
    ASSERT_EQ(value.has_value(), each.dump.has_value());
    if (value) EXPECT_EQ(value->Dump(), *each.dump);
  }
}

TEST(Json, AValueThatHoldsItselfIsAnErrorNotACrash) {
  Json loop = Json::Object();
  // The copy stored in the object shares its container, so the object now contains itself and a
  // plain walk would not end.
  loop.Set("self", loop);
  EXPECT_THROW(loop.Dump(), JsonError);
  EXPECT_THROW(loop.DeepCopy(), JsonError);
  // Takes the value out of itself again, so that the cycle does not outlast the test.
  loop.Remove("self");
}

}  // namespace
}  // namespace engine
