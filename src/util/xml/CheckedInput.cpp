/*
 * Serves a document in memory to the parser: each stream from makeStream starts at offset 0 with
 * its own position, while all streams of one source share its search.
 */
#include "util/xml/CheckedInput.h"

#include <algorithm>
#include <cstring>

#include <xercesc/util/BinInputStream.hpp>

namespace tarvik::util::xml {
namespace {

class CheckedStream final : public xercesc::BinInputStream {
public:
    CheckedStream(std::string_view xml, UndecodableSearch* search) : xml_(xml), search_(search) {}

    XMLFilePos curPos() const override { return at_; }

    // With 10 bytes and room for 4, successive calls give 4, 4, 2 and then 0, which ends the
    // input; `at_` never passes the size, so the subtraction cannot wrap.
    XMLSize_t readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) override {
        const std::size_t count = std::min<std::size_t>(maxToRead, xml_.size() - at_);
        // An empty document may have no bytes to point at.
        if (count == 0) {
            return 0;
        }
        std::memcpy(toFill, xml_.data() + at_, count);
        at_ += count;
        if (search_ != nullptr) {
            // Wants an offset from the document's start, not the piece's length, so `at_` must
            // have moved on first.
            search_->searchTo(at_);
        }
        return count;
    }

    const XMLCh* getContentType() const override { return nullptr; }

private:
    std::string_view xml_;
    UndecodableSearch* search_;
    std::size_t at_ = 0;
};

}  // namespace

CheckedInput::CheckedInput(std::string_view xml, const char* name, UndecodableSearch* search)
    : InputSource(name), xml_(xml), search_(search) {}

xercesc::BinInputStream* CheckedInput::makeStream() const {
    // The caller owns the stream.
    return new (getMemoryManager()) CheckedStream(xml_, search_);
}

}  // namespace tarvik::util::xml
