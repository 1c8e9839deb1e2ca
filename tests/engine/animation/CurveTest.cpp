/*
 * Checks curves and gradients against values worked out by hand: first that easing functions don't
 * jump, then that each JSON form of a curve reads to the expected shape.
 */
#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Gradient.h"
#include "engine/reflect/Codec.h"

namespace engine {
namespace {

TEST(CurveTest, EveryEaseIsContinuous) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Step jumps by design, so the bound on neighbouring samples can't hold for it.
    if (ease == Ease::Step) continue;
    for (int i = 0; i < 1000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.05)
          << EnumName(ease) << " at " << i;
    }
  }
}

TEST(CurveTest, ReadsEachForm) {
  // The fourth gives 2 * (1 - 0.5²) = 1.5, the fifth holds its first key's value before time 1,
  // and the last is a Hermite curve whose slopes 4 and -4 add 0.5 each.
  const std::pair<const char*, float> valuesAtHalf[] = {{"3", 3},
                                                        {R"("InQuad")", 0.25f},
                                                        {"[0, 4, 1]", 4},
                                                        {R"([[0, 0], [1, 2, "OutQuad"]])", 1.5f},
                                                        {"[[1, 7], [2, 9]]", 7},
                                                        {"[[0, 0, 0, 4], [1, 0, -4, 0]]", 1}};
  for (const auto& [text, value] : valuesAtHalf) {
    EXPECT_FLOAT_EQ(FromJson<Curve>(Json::Parse(text)).Evaluate(0.5f), value) << text;
  }
  const auto gradient = FromJson<Gradient>(Json::Parse(R"(["#000", "#fff", "#000"])"));
  // Three colours sit at 0, 0.5 and 1, so 0.75 is halfway from white back to black.
  EXPECT_FLOAT_EQ(gradient.Evaluate(0.75f).r, 0.5f);
}

}  // namespace
}  // namespace engine
