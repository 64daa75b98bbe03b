#pragma once

#include <memory>
#include <vector>

#include "platform/plugin2/INutzdaten.h"
#include "pomu2/data/POMUDaten.h"

namespace tarvik::pomu2 {

/// The data blocks of a request, in the order of adding.
class POMUNutzdatenListe final : public iface::INutzdaten {
public:
    void add(std::shared_ptr<POMUDaten> block) { bloecke_.push_back(std::move(block)); }
    int getAnzahl() const { return static_cast<int>(bloecke_.size()); }
    /// Counts from 0 and throws std::out_of_range. The list keeps the block, which is null if added so.
    POMUDaten* getNutzdatenblock(int position) const {
        return bloecke_.at(static_cast<std::size_t>(position)).get();
    }

    void dump(iface::ILogger* logger) const override;

private:
    std::vector<std::shared_ptr<POMUDaten>> bloecke_;
};

}  // namespace tarvik::pomu2
