/*
 * Runs a table of good and refused texts through SetupNamesOf, then checks sample mode and the
 * menu items with single calls.
 */
#include "pickshop/start_up.h"

#include <gtest/gtest.h>

namespace zolp {
namespace {

TEST(StartUpTest, TheSetupFileOfAPool) {
  struct Row {
    const char* given;
    const char* setup_name;  // nullptr: asked for
    const char* file_name;
  } rows[] = {
      {"MYPOOL.CRL", "MYPOOL", "MYPOOL.CRL"},
      {"MYPOOL", "MYPOOL", "MYPOOL.CRL"},
      {"mypool.crl", "mypool", "mypool.crl"},
      {"POOL.OLD", "POOL", "POOL.OLD"},
      {"SAMPLE", "SAMPLE", "SAMPLE.CRL"},
      {"", nullptr, nullptr},
      {"MY POOL", nullptr, nullptr},
      {"TOOLONGNAME", nullptr, nullptr},
      {".CRL", nullptr, nullptr},
      {"POOL.TOOLONG", nullptr, nullptr},
      {"../POOL.CRL", nullptr, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.given);
    std::optional<SetupNames> names = SetupNamesOf(row.given);
    // A refused row ends here, as its null pointers must not reach the string comparisons below.
    if (row.setup_name == nullptr) {
      EXPECT_FALSE(names.has_value());
      continue;
    }
    // ASSERT leaves the test at once, so the lines below never dereference an empty optional.
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->setup_name, row.setup_name);
    EXPECT_EQ(names->file_name, row.file_name);
  }
  EXPECT_TRUE(IsSampleMode("SAMPLE"));
  EXPECT_TRUE(IsSampleMode("sample"));
  // The whole name has to match: beginning with SAMPLE is not enough.
  EXPECT_FALSE(IsSampleMode("SAMPLES"));
}

TEST(StartUpTest, TheLeagueOfTheMarkedMenuItem) {
  EXPECT_EQ(LeagueOfMenuItem(1), LeagueChoice::kAmerican);
  EXPECT_EQ(LeagueOfMenuItem(2), LeagueChoice::kNational);
  EXPECT_EQ(LeagueOfMenuItem(3), LeagueChoice::kBoth);
  EXPECT_EQ(LeagueOfMenuItem(0), LeagueChoice::kBoth);
}

}  // namespace
}  // namespace zolp
