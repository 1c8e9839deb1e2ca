#include "engine/json/Json.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Json, TextKeepsOrderNumberKindsAndEscapes) {
  const std::string text =
      R"({"z":1,"a":1.0,"big":9007199254740993,"s":"é\n\"\u0001","list":[true,null,{},[]]})";
  const Json value = Json::Parse(text);
  EXPECT_EQ(value.Dump(), text);
  EXPECT_EQ(fmt::format("{}", value), text);
  EXPECT_TRUE(value["z"].IsInt());
  EXPECT_TRUE(value["a"].IsFloat());
  EXPECT_EQ(Json::Parse(value.Dump(2)), value);
}

TEST(Json, WhateverIsWrittenParsesAgain) {
  const Json value = Json::Array({0.1f, NAN, "bad \xFF byte", 1e30});
  EXPECT_EQ(value.Dump(), "[0.1,null,\"bad \uFFFD byte\",1e+30]");
}

TEST(Json, CopiesShareContainersUntilDeepCopied) {
  Json original = Json::Object({{"list", Json::Array({1})}});
  const Json deep = original.DeepCopy();
  Json list = original["list"];
  list.Push(2);
  EXPECT_EQ(original["list"].Size(), 2);
  EXPECT_EQ(deep["list"].Size(), 1);

  original = original["list"];  // Assigning a value its own member must not read freed memory.
  EXPECT_EQ(original.Dump(), "[1,2]");
}

TEST(Json, WrongKindsThrowOrFallBack) {
  EXPECT_THROW(Json("1").AsInt(), JsonError);
  EXPECT_THROW(Json(1.5).AsInt(), JsonError);
  EXPECT_THROW(Json(std::int64_t{1} << 40).AsInt(), JsonError);
  EXPECT_THROW(Json::Array().At(0), JsonError);
  EXPECT_EQ(Json(2.0).AsInt(), 2);
  EXPECT_EQ(Json(3)["absent"]["deeper"].IntOr(7), 7);
}

TEST(Json, BadTextNamesItsSource) {
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"),
                                  std::string("1e999"), std::string(100'000, '[')}) {
    EXPECT_THAT([&] { Json::Parse(text, "level.json"); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("level.json: ")));
    EXPECT_FALSE(Json::TryParse(text));
  }
}

TEST(Json, AValueThatHoldsItselfIsAnErrorNotACrash) {
  Json loop = Json::Object();
  loop.Set("self", loop);
  EXPECT_THROW(loop.Dump(), JsonError);
  EXPECT_THROW(loop.DeepCopy(), JsonError);
  loop.Remove("self");
}

}  // namespace
}  // namespace engine
