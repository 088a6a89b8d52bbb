#include "engine/platform/WarmUp.h"

#include <QFontDatabase>

#include <gmock/gmock.h>

namespace vx {
namespace {

TEST(FontWarmUp, EndsWithoutAnApplicationAndOtherwiseLeavesQtsFamiliesRead) {
    // As when the program ends before its QGuiApplication exists: its thread must not wait for one.
    {
        const WarmUp abandoned;
    }

    WarmUp warmUp;
    warmUp.readFamilies().get();
    EXPECT_THAT(QFontDatabase::families(), testing::Not(testing::IsEmpty()));
}

} // namespace
} // namespace vx
