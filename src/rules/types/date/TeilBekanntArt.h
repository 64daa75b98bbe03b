#pragma once

namespace vaduravozu_22_0 {

/// How much of a date may be unknown, that is written as "00" or "0000".
enum class TeilBekanntArt {
    BEKANNT = 0,         ///< nothing
    TAG_OPTIONAL = 1,    ///< the day
    MONAT_OPTIONAL = 2,  ///< the day, or day and month
    JAHR_OPTIONAL = 3,   ///< the day, day and month, or all three
};

}  // namespace vaduravozu_22_0
