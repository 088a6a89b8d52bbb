/*
 * Checks the flag chosen for a currency and country: ID2 and VN2 settle it alone, USD follows the
 * country or falls back to "cn", and others yield the name "empty".
 */
#include "client/widgets/Flags.h"

#include "support/EngineTest.h"

namespace vx {
namespace {

TEST(Flags, TheCurrencyDecidesAndForDollarsTheCountry) {
    const std::vector<std::array<const char*, 3>> cases{
        {"ID2", "", "id"}, {"VN2", "TH", "vn"}, {"USD", "my", "my"},    {"USD", "AU", "aud"},
        {"USD", "", "cn"}, {"USD", "US", "cn"}, {"EUR", "CN", "empty"}, {"rmb", "", "empty"}};
    for (const auto& [currency, country, flag] : cases)
        EXPECT_EQ(FlagManagement::GetFlag(currency, country), flag) << currency << ' ' << country;
}

} // namespace
} // namespace vx
