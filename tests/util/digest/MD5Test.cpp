/*
 * Checks a digest class against published MD5 results and checks what state an object keeps once a
 * digest has been taken. Every text reaches it in two pieces.
 */
#include <gtest/gtest.h>

#include "util/Strings.h"
#include "util/digest/MD5.h"

namespace tarvik::digest {
namespace {

std::string hex(const MD5::Digest& digest) {
    std::string text;
    // Widening to unsigned gives "%02x" the argument type it expects.
    for (const unsigned byte : digest) {
        text += util::formatString(2, "%02x", byte);
    }
    return text;
}

TEST(MD5, GivesTheVectorsOfRfc1321AndPadsAtTheEndOfABlock) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
    };
    for (const auto& [text, expected] : cases) {
        // For 55 bytes, 27 go through update and 28 through digest. With the 0x80 byte and eight
        // length bytes, 55 just fill a block of 64, while 56 need a second.
        const std::size_t half = text.size() / 2;
        MD5 md5;
        md5.update(text.data(), 0, half);
        EXPECT_EQ(hex(md5.digest(text.data(), half, text.size() - half)), expected) << text;
    }
}

TEST(MD5, ASecondDigestIsChainedToTheFirst) {
    MD5 once;
    once.digest("abc", 0, 3);
    MD5 twice = once;
    EXPECT_EQ(twice.compare(once), 0);
    twice.digest();
    // A product of -1 needs one result of 1 and one of -1, so swapping the operands must flip the
    // sign.
    EXPECT_EQ(twice.compare(once) * once.compare(twice), -1);
}

}  // namespace
}  // namespace tarvik::digest
