#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>

namespace vaduravozu_22_0 {

/// Names a field instance in the metadata: name, running number of the form instance, row and sub-area.
class FeldSchluessel {
public:
    /// The Usb of a key that names no sub-area.
    static constexpr std::uint32_t OHNE_USB = std::numeric_limits<std::uint32_t>::max();

    /// Throws std::runtime_error for an empty name and for one with a "." before a digit.
    FeldSchluessel(std::string name, std::uint32_t lfdNr, std::uint32_t zeile, std::uint32_t usb = OHNE_USB);

    /// Reads name[/lfdNr][.zeile][@usb], where lfdNr and zeile default to 1. Throws std::runtime_error for
    /// any other text.
    static FeldSchluessel parse(std::string_view text);

    const std::string& getName() const { return name_; }
    std::uint32_t getLfdNr() const { return lfdNr_; }
    std::uint32_t getZeile() const { return zeile_; }
    std::uint32_t getUsb() const { return usb_; }
    bool hatUsb() const { return usb_ != OHNE_USB; }

    /// name/lfdNr.zeile[@usb]
    std::string toString() const;

    /// By name, running number, row, then Usb.
    auto operator<=>(const FeldSchluessel& other) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::string name_;
    std::uint32_t lfdNr_;
    std::uint32_t zeile_;
    std::uint32_t usb_;
};

std::ostream& operator<<(std::ostream& out, const FeldSchluessel& schluessel);

}  // namespace vaduravozu_22_0
