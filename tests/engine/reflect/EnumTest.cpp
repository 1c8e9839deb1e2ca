/*
 * Checks that a value of one enum is turned into that of another by its name, with no regard to
 * its number.
 */
#include "engine/reflect/Enum.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class Ours { Unknown = 0, Adult = 1, Teen = 2, Child = 3 };
enum class Theirs { Child = 4, Adult = 7, Teen = 9 };

TEST(EnumByName, FindsTheValueOfTheSameNameWhateverItsNumberAndNoneWhereTheNameIsMissing) {
  EXPECT_EQ(EnumByName<Theirs>(Ours::Adult), Theirs::Adult);
  EXPECT_EQ(EnumByName<Theirs>(Ours::Teen), Theirs::Teen);
  EXPECT_EQ(EnumByName<Theirs>(Ours::Child), Theirs::Child);
  EXPECT_EQ(EnumByName<Theirs>(Ours::Unknown), std::nullopt);
  // 2 is Teen in Ours but has no name in Theirs, so matching by number would wrongly succeed.
  EXPECT_EQ(EnumByName<Ours>(static_cast<Theirs>(2)), std::nullopt) << "an unnamed value";
  EXPECT_EQ(EnumByName<Ours>(Theirs::Child), Ours::Child);
}

}  // namespace
}  // namespace engine
