/*
 * Checks the value trees that configs are made of: their fingerprints, their JSON text, access by
 * path, and the two ways to describe a change, deltas and overlays. Most tests write trees as lax
 * JSON through Tree and compare the compact text that Text returns, so key order matters in those
 * expectations. The last test joins the parts by computing the change between pairs of trees,
 * applying it and comparing the outcome with the target.
 */
#include "engine/assets/Asset.h"
#include "sdk/SdkTest.h"
#include "sdk/common/data/Data.h"
#include "sdk/common/data/JSON.h"
#include "sdk/common/data/OverlayUtils.h"
#include "sdk/common/data/rabin/Fingerprint.h"

namespace sdk::data {

namespace {

using testing::HasSubstr;

DictionaryPtr Tree(const char* lax) { return JSON::LaxParse(lax).AsDictionary(); }
std::string Text(const Value& value) { return JSON::Stringify(value); }

/// A delta makes no edit of a member that is null on one side and absent on the other.
Value WithoutNullMembers(const Value& value) {
  if (const DictionaryPtr dictionary = value.AsDictionary()) {
    const DictionaryPtr kept = Data::Obj();
    for (const auto& [key, member] : *dictionary) {
      // Only dictionary members are dropped. A null in a list stays, because removing it would
      // shift the positions of the items after it.
      if (!member.IsNull()) (*kept)[key] = WithoutNullMembers(member);
    }
    return kept;
  }
  if (const ListPtr list = value.AsList()) {
    const ListPtr items = Data::Arr();
    for (const Value& item : *list) items->push_back(WithoutNullMembers(item));
    return items;
  }
  return value;
}

// The delta result is compared with null members removed from both sides, but the overlay has to
// restore the target exactly, nulls included. Sorted keys keep insertion order out of the
// comparison.
void ExpectRoundTrips(const DictionaryPtr& from, const DictionaryPtr& to) {
  const std::string wanted = JSON::StringifyWithOrder(to);
  EXPECT_EQ(JSON::StringifyWithOrder(
                WithoutNullMembers(Data::ApplyDelta(from, Data::GetDelta(from, to)))),
            JSON::StringifyWithOrder(WithoutNullMembers(to)));
  EXPECT_EQ(JSON::StringifyWithOrder(
                OverlayUtils::Apply(from, OverlayUtils::ConstructOverlay(from, to), true)),
            wanted);
}

TEST(SdkData, Fingerprints) {
  using rabin::Polynomial;
  EXPECT_EQ(Fingerprint("abcdefghijklmnopqrstuvwxyz").ToLong(), 0xCB7542A151B08);
  // Offset 1 and length 3 select "abc", and so short an input comes out as its own bytes, 61 62
  // 63.
  EXPECT_EQ(Fingerprint("xabcx", 1, 3).ToLong(), 0x616263);
  const Polynomial three = Polynomial::createFromLong(3);
  // Coefficients are added modulo 2, so (x + 1)(x + 1) = x^2 + 2x + 1 loses its middle term.
  EXPECT_EQ(three.multiply(three).toPolynomialString(), "x^2 + 1");
  // 6 is x(x + 1) and 5 is (x + 1)(x + 1), so the common factor is x + 1, which is 3.
  EXPECT_EQ(Polynomial::createFromLong(6).gcd(Polynomial::createFromLong(5)), three);
  EXPECT_GT(Polynomial::createFromLong(8), Polynomial::createFromLong(7));
  EXPECT_EQ(Polynomial::createFromLong(0x1AB).toHexString(), "1AB");
}

TEST(SdkData, ReadsAndWritesText) {
  // Reading stops after the first complete value, so trailing text is ignored. The bracket inside
  // the string must not end the list, and 1.0 keeps its decimal point.
  EXPECT_EQ(Text(JSON::Parse(R"([1, 1.0, "]", true, null] ignored)")), R"([1,1.0,"]",true,null])");
  EXPECT_EQ(JSON::Parse("1 2"), Value(int64_t{1}));
  // In lax text a doubled colon stands for one literal colon. Keys are sorted at every level, not
  // just the top.
  EXPECT_EQ(JSON::StringifyWithOrder(Tree("{b: '10::30', a: [{d: 1, c: 2}]}")),
            R"({"a":[{"c":2,"d":1}],"b":"10:30"})");
  EXPECT_EQ(Thrown([] { JSON::Parse(""); }), "Invalid JSON: Unexpected EOS, json: ''");
  // The cost is the length of the JSON text: {"a":1} has seven characters.
  EXPECT_EQ(Cost(Data::Obj({"a", 1})), 7);
  // Counted in UTF-16 units with the quotes: 1 for the accented letter, 2 for the emoji and 2
  // quotes make 5.
  EXPECT_EQ(Cost("é😀"), 5);
  const DictionaryPtr foreign =
      Data::Obj({"a", Data::Obj({"b", Data::Arr({1, Value::Wrap(std::vector<int>())})})});
  EXPECT_THAT(Thrown([&] { Data::Clone(foreign); }), testing::EndsWith(" at path a.b[1]"));
}

TEST(SdkData, ReachesIntoTreesByPath) {
  const DictionaryPtr tree = Tree("{a: {b: [10, '20', 300]}, n: null, s: 'x'}");
  EXPECT_EQ(Data::Get<int>(tree, "a.b[1]"), 20);
  EXPECT_EQ(Data::Get<std::string>(tree, {"a.b", 0}), "10");
  // The value 300 exists but does not fit into eight bits, so it does not count as present for
  // this type.
  EXPECT_FALSE(Data::Has<uint8_t>(tree, "a.b[2]"));
  EXPECT_FALSE(Data::Has(tree, "a.b.c"));
  // A null member is present and converts to 0; the default is used only when the key is absent.
  EXPECT_EQ(Data::Opt(tree, "n", 4), 0);
  EXPECT_EQ(Data::Opt(tree, "absent", 4), 4);
  EXPECT_THAT(Thrown([&] { Data::Get<int>(tree, "s"); }), HasSubstr("Expected=Int32 Found=String"));
  EXPECT_EQ(Thrown([] { Data::Opt(Value(), "k", 1); }),
            "Non-Dictionary Get access: null at path k");
  for (const char* path : {"a[]", "a[x]", "a[1]x", "a[99999999999]"})
    EXPECT_THAT(Thrown([&] { Data::Has(tree, path); }), HasSubstr("Invalid path"));

  // On a list this cuts off everything from the position on: [10, '20', 300] becomes [10], not
  // [10, 300].
  Data::Del(tree, "a.b[1]");
  EXPECT_EQ(Data::GetOSD<int>(tree, "s.y[1]x1]", 7), 7);
  EXPECT_EQ(Text(tree), R"({"a":{"b":[10]},"n":null,"s":{"y":[null,[null,7]]}})");
  // The 3 is appended to the other side's list, and the dictionaries are joined key by key.
  EXPECT_EQ(Text(Data::MergeData(Tree("{l: 3, d: {y: 2}}"), Tree("{l: [1], d: {x: 1}}"))),
            R"({"l":[1,3],"d":{"x":1,"y":2}})");
}

TEST(SdkData, DeltasAndOverlaysAreShort) {
  const auto delta = [](const char* from, const char* to) {
    return Text(Data::GetDelta(Tree(from), Tree(to)));
  };
  // Replacing x as a whole is shorter than two separate edits of x.a and x.b.
  EXPECT_EQ(delta("{x: {a: 1, b: 2}}", "{x: {a: 5, b: 6}}"), R"([["x",{"a":5,"b":6}]])");
  // An edit without a value shortens the list at that position.
  EXPECT_EQ(delta("{l: [1, 2, 3]}", "{l: [1, 9]}"), R"([["l[1]",9],["l[2]"]])");
  EXPECT_EQ(delta("{a: 1, b: 1}", "{a: 1.0, b: '1'}"), "[]");
  // Null and absent are the same value: only a real value, or a list's shortening, is an edit.
  EXPECT_EQ(delta("{n: null, m: null, k: 1}", "{m: null, o: null, k: 1}"), "[]");
  EXPECT_EQ(delta("{k: 1}", "{k: null}"), R"([["k",null]])");
  EXPECT_EQ(delta("{l: [null, 1]}", "{l: [null, 1, null]}"), R"([["l[2]",null]])");
  // The << suffix appends. As t holds a number and no list, a new list replaces it.
  EXPECT_EQ(Text(Data::ApplyDelta(Tree("{t: 5}"), JSON::LaxParse("[['t<<', 1]]").AsList())),
            R"({"t":[1]})");

  const auto overlay = [](const char* from, const char* to) {
    return Text(OverlayUtils::ConstructOverlay(Tree(from), Tree(to)));
  };
  // The = prefix assigns a dictionary whole; without it, a dictionary value is read as edits to
  // what is there.
  EXPECT_EQ(overlay("{a: 1, b: 2}", "{a: 1, b: 3, c: {x: 1}}"), R"({"=c":{"x":1},"b":3})");
  // The "-" entry cuts the list at position 5. For the short list below, writing out [1,2] takes
  // less text than {"-":2}.
  EXPECT_EQ(overlay("{l: [1,2,3,4,5,6]}", "{l: [1,2,3,4,5]}"), R"({"l":{"-":5}})");
  EXPECT_EQ(overlay("{l: [1,2,3]}", "{l: [1,2]}"), R"({"l":[1,2]})");
}

TEST(SdkData, DeltasAndOverlaysLoseNoEdit) {
  const auto shipped = [](const std::string& root) {
    return JSON::Parse(engine::Assets::Get<engine::TextAsset>("EmbeddedConfigRoots/" + root)->text)
        .AsDictionary();
  };
  const DictionaryPtr edited = shipped("ads_sdk_config_android");
  Data::Set(edited, "placements[1].metadata.floor_price", 0.5);
  Data::Del(edited, "triggers[3]");
  const DictionaryPtr trees[] = {
      shipped("nivora-root-debug"), shipped("ads_sdk_config_android"), edited,
      Tree("{v: 1.4, 'k[0]': 1, 'k.1': 1, '-': {a: 1}, '=x': null, '': {a: 1}}"),
      Tree("{v: 1, 'k[0]': 2, 'k.1': 2, '-': 3, '': {a: 2}}")};
  for (const DictionaryPtr& from : trees) {
    // All 25 ordered pairs are tried, including each tree with itself, where the change must leave
    // it as it was.
    for (const DictionaryPtr& to : trees) ExpectRoundTrips(from, to);
  }
}

}  // namespace

}  // namespace sdk::data
