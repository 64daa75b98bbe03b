#include "rules/base/Uhr.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace vaduravozu_22_0 {
namespace {

constexpr Tageszahl ERSTER_JANUAR_1970 = 2440588;
constexpr int TM_BASISJAHR = 1900;

constinit std::atomic<Tageszahl> festerTag = KEIN_DATUM;

}  // namespace

Tageszahl heute() {
    if (const Tageszahl tag = festerTag; tag != KEIN_DATUM) {
        return tag;
    }
    // Unlike localtime, localtime_r does not look at the time zone's file on every call.
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    const std::chrono::sys_days neujahr = std::chrono::year(lokal.tm_year + TM_BASISJAHR) / 1 / 1;
    return ERSTER_JANUAR_1970 + static_cast<Tageszahl>(neujahr.time_since_epoch().count()) + lokal.tm_yday;
}

FesteUhr::FesteUhr(Tageszahl tag) : vorher_(festerTag.exchange(tag)) {}

FesteUhr::~FesteUhr() {
    festerTag = vorher_;
}

}  // namespace vaduravozu_22_0
