#pragma once

#include <set>
#include <string>

#include "rules/runtime/meta/mandatory/FeldMuster.h"

namespace vaduravozu_22_0 {

class MetaDatenartVZApp;

/// Where a set of fields lies: in which forms, form instance and sub-area.
class FelderVordruckInfo {
public:
    /// Throws FeldInRegelMengeNichtDefiniertException for an unknown field, and std::out_of_range for one
    /// without indices.
    FelderVordruckInfo(const IdentifierMenge& felder, const MetaDatenartVZApp& meta);

    bool istEinVordruck() const { return vordruckNamen_.size() == 1; }
    const std::set<std::string>& getVordruckNamen() const { return vordruckNamen_; }
    /// BELIEBIG where the fields differ in it.
    int getErsterIndex() const { return ersterIndex_; }
    /// Of the last field whose Usb is not open.
    int getUsb() const { return usb_; }

private:
    std::set<std::string> vordruckNamen_;
    int ersterIndex_ = BELIEBIG;
    int usb_ = FeldMuster::OFFEN;
};

}  // namespace vaduravozu_22_0
