/*
 * Pins down the text, address, compression, back-off and JSON helpers by their exact results. Most
 * tests are plain input and output pairs; the JSON ones read text into small local structs whose
 * DescribeJson names each member and its converter, then write them out again. Input that must be
 * refused is tested beside input that is merely tolerated, so the line between the two is part of
 * what is fixed here.
 */
#include <gmock/gmock.h>
#include "sdk/common/extensions/ByteExtensions.h"
#include "sdk/common/extensions/UriExtensions.h"
#include "sdk/common/json/JsonConverters.h"
#include "sdk/common/json/JsonExtensions.h"
#include "sdk/common/utils/BackOff.h"
#include "sdk/common/utils/Error.h"

namespace sdk {

namespace {

TEST(SdkText, BreaksWordsAndDetectsStyles) {
  // Separators are trimmed and joined to one underscore, and a digit after a letter starts a word.
  // A text that begins with a capital is just lowered, while after a small first letter each
  // capital starts a word of its own.
  const std::pair<const char*, const char*> snakes[] = {
      {"fooBar", "foo_bar"},        {" foo_bar-baz qux ", "foo_bar_baz_qux"}, {"abc123", "abc_123"},
      {"HTTPServer", "httpserver"}, {"myHTTPServer", "my_h_t_t_p_server"},    {"", ""}};
  for (const auto& [text, snake] : snakes) EXPECT_EQ(ToSnakeCase(text), snake);
  for (const StringCase style : engine::EnumValues<StringCase>())
    EXPECT_EQ(StringCaseOf(ToCase("hello world", style)), style);
  // Each of these is empty, mixed, or fits more than one style, as the single word "hello" does,
  // so no style is reported.
  for (const char* text : {"", "hello", "HELLO", "Hello_world", "a1_b", "_"})
    EXPECT_FALSE(StringCaseOf(text)) << text;
}

TEST(SdkText, EscapesAddressPartsAndRefusesCutOffGzip) {
  const Uri uri = AddQueryParam(
      AddQueryParam(AddPathParts(ToUri("https://a.test/v1"), {"x y/z"}), "bare"), "k", "&");
  // The slash inside a part is escaped and stays one segment; a parameter without a value gets no
  // equals sign.
  EXPECT_EQ(uri.ToString(), "https://a.test/v1/x%20y%2Fz?bare&k=%26");
  // Such parts would change which path is addressed instead of adding a segment to it, so they are
  // refused.
  for (const std::string part : {"..", ".", ""})
    EXPECT_THROW(AddPathParts(ToUri("https://a.test/v1"), {"deltas", part}), FormatException)
        << part;
  const Bytes packed = Compress("some text");
  EXPECT_EQ(Decompress(packed), "some text");
  // Gzip ends with a checksum and a length, eight bytes in all. Losing three of them must fail
  // even if all the text could be unpacked.
  EXPECT_THROW(Decompress(packed.substr(0, packed.size() - 3)), FormatException);
}

TEST(SdkBackOff, DoublesUpToItsMaximum) {
  ExponentialBackOff backOff;
  // Each delay is random within half to one and a half times its middle: 10,000 gives 5,000 up to
  // 15,000. After 160,000 doubling would give 320,000, so the middle stays at 300,000, which also
  // caps the delay.
  for (const int middle : {10'000, 20'000, 40'000, 80'000, 160'000, 300'000, 300'000}) {
    const int delay = backOff.NextBackOff();
    EXPECT_GE(delay, middle / 2);
    EXPECT_LT(delay, std::min(middle * 3 / 2, 300'000));
  }
  backOff.Reset();
  EXPECT_LT(backOff.NextBackOff(), 15'000);
}

// Neither enum has a member with the value 0, so a fallback of 0 has to turn into the smallest
// declared member.
enum class Fruit { RedApple = 3, Pear = 5 };
enum class Size { Small = 10, Large = 20 };

struct Basket {
  void DescribeJson(JsonTable& table) {
    const DefaultingStringEnumConverterInt smallest(0);
    table.Member("fruit", fruit, smallest)
        .Member("size", size, smallest)
        .Member("snake", snake, StringCaseEnumConverter{StringCase::LowerSnakeCase})
        .Member("picked", picked, DateTime32Converter())
        .Member("keeps", keeps, TimeSpanConverter())
        .Member("tags", tags, StringOrArrayConverter())
        .Member("count", count);
  }

  // These defaults differ from what the test expects, so a converter that left its field untouched
  // would be noticed.
  Fruit fruit = Fruit::Pear;
  Size size = Size::Large;
  Fruit snake = Fruit::Pear;
  engine::DateTime picked;
  std::optional<engine::TimeSpan> keeps;
  std::vector<std::string> tags;
  int8_t count = 1;
};

TEST(SdkJson, ConvertersReadTolerantlyAndWriteTheirOwnForms) {
  auto basket = FromJson<Basket>(
      R"({"fruit": "?", "size": {}, "snake": "red_apple", "picked": 7, "keeps": 2, "TAGS": "ripe"})");
  // With ignoreNulls the two nulls change nothing: keeps stays 2 and count stays 1.
  Populate(Json::Parse(R"({"keeps": null, "count": null})"), basket, {.ignoreNulls = true});
  EXPECT_EQ(
      ToJson(basket),
      R"({"fruit":"RedApple","size":"Small","snake":"red_apple","picked":7,"keeps":2,"tags":["ripe"],"count":1})");
  // In turn: a name in the wrong case style, a string where a number belongs, a number above the
  // 127 an int8_t can hold, and an array instead of an object.
  for (const char* text :
       {R"({"snake": "RedApple"})", R"({"keeps": "2"})", R"({"count": 200})", "[]"}) {
    EXPECT_THROW(FromJson<Basket>(text), engine::JsonError) << text;
  }
}

struct Receipt {
  void DescribeJson(JsonTable& table) { SDK_JSON_MEMBERS(table, productId, Quantity, note); }

  std::string productId;
  int Quantity = 0;
  std::optional<std::string> note;
};

TEST(SdkJson, MembersListedOnceKeepTheirNamesAndOrder) {
  auto receipt = FromJson<Receipt>(R"({"note": "gift", "productId": "coins", "quantity": 3})");
  // Reading accepts "quantity" for Quantity, but writing uses the field's own spelling and the
  // listed order.
  EXPECT_EQ(ToJson(receipt), R"({"productId":"coins","Quantity":3,"note":"gift"})");
  receipt.note.reset();
  EXPECT_EQ(ToJson(receipt), R"({"productId":"coins","Quantity":3,"note":null})");
}

TEST(SdkJson, DeterministicFormSortsMembersAndDigestsIntegersAsBytes) {
  const DeterministicJsonSerializer both(Json::Parse(R"({"b": [128, 0, 1.5], "a": -1})"),
                                         DeterministicJsonSerializer::ThingToDo::Both);
  EXPECT_EQ(both.ToString(), R"({"a":-1,"b":[128,0,1.5]})");
  using namespace std::string_literals;
  // The digest takes integers as their two's complement bytes, low byte first: -1 is FF, and 128
  // needs a zero byte after 80 to stay positive. The 0 and the 1.5 add nothing between their
  // commas. The s suffix keeps the zero byte from ending the string.
  EXPECT_EQ(both.Md5(), ToMd5("{\"a\":\xFF,\"b\":[\x80\0,,]}"s));
}

}  // namespace

}  // namespace sdk
