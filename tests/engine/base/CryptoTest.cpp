#include "engine/base/Crypto.h"

#include "support/EngineTest.h"

namespace vx {
namespace {

TEST(Crypto, Sha256GivesTheStandardDigests) {
    EXPECT_EQ(sha256("").toHex(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace vx
