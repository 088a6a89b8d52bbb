/*
 * Compares the Triple DES and MD5 helpers with known answers, and checks which key lengths are
 * refused.
 */
#include "engine/base/Crypto.h"

#include "engine/base/Guard.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

// The answers are OpenSSL's command line: openssl enc -des-ede-ecb -K 30313233343536373839616263646566 -nosalt
TEST(TripleDes, PadsEveryTextToWholeBlocksAsTheServersExpect) {
    // Padding is always added: 0 characters give 8 bytes, 15 give 16, and 16 give 24, a whole
    // block more.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", "+lkWBZp2uTs="},
        {"member-token-42", "GMO7QMmcfoy+vTZzT7hUYw=="},
        {"0123456789abcdef", "TKDaUI9m+UKpiKrnnygIAfpZFgWadrk7"},
    };
    for (const auto& [plain, expected] : cases)
        EXPECT_EQ(encryptTripleDes(plain, "0123456789abcdef").toBase64(), expected) << plain.toStdString();
}

TEST(TripleDes, TakesOnlyATwoPartKey) {
    // The key has sixteen bytes, two parts of eight; 5 and 32 are both refused with an error
    // instead of being stretched or cut.
    EXPECT_THROW(encryptTripleDes("token", "short"), Error);
    EXPECT_THROW(encryptTripleDes("token", "0123456789abcdef0123456789abcdef"), Error);
}

TEST(Md5, IsThirtyTwoLowerCaseDigits) {
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace vx
