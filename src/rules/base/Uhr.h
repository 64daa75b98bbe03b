#pragma once

#include <cstdint>

namespace vaduravozu_22_0 {

/// A date as the day number of boost::gregorian.
using Tageszahl = std::int32_t;
inline constexpr Tageszahl KEIN_DATUM = -2;

/// Today's local date. Everything in the rules library that asks for today asks here.
Tageszahl heute();

/// Makes heute() answer `tag` for as long as this object lives.
class FesteUhr {
public:
    explicit FesteUhr(Tageszahl tag);
    FesteUhr(const FesteUhr&) = delete;
    FesteUhr& operator=(const FesteUhr&) = delete;
    ~FesteUhr();

private:
    Tageszahl vorher_;
};

}  // namespace vaduravozu_22_0
