#include "util/RandomSeed.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

#include "util/TarvikDate.h"
#include "util/digest/MD5.h"

namespace tarvik::util {

void RandomSeed::erzeugeSeed() {
    digest::MD5 md5;
    const auto mixIn = [&md5](const auto& value) { md5.digest(&value, 0, sizeof value); };
    mixIn(TarvikDate().toMilliseconds());
    mixIn(static_cast<std::int32_t>(getpid()));
    mixIn(static_cast<std::int32_t>(std::clock()));
    mixIn(std::array{std::rand(), std::rand(), std::rand()});

    static_assert(sizeof words_ == sizeof(digest::MD5::Digest));
    std::memcpy(words_.data(), md5.digest().data(), sizeof words_);
}

std::uint32_t RandomSeed::next() {
    if (index_ == WORD_COUNT) {
        erzeugeSeed();
        index_ = 0;
    }
    return words_[index_++];
}

}  // namespace tarvik::util
