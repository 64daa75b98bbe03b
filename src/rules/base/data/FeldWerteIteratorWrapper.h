#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rules/base/IDaten.h"
#include "rules/base/ILogger.h"
#include "rules/base/identifiers/IdentifierImpl.h"
#include "rules/base/meta/IMetaFeld.h"

namespace vaduravozu_22_0 {

/// Owns an iterator over field values and traces its moves, if trace is enabled when it is made.
class FeldWerteIteratorWrapper {
public:
    /// `logger` is borrowed and may be null.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool hasNext() const { return hatEintrag_; }
    void next();

    /// The data's own identifier, valid until the next move. Past the end this and the two below log an
    /// error and throw std::runtime_error.
    const IIdentifier& getAktuellenIdentifier() const;
    /// An independent copy.
    IdentifierImpl getIdentifier() const { return IdentifierImpl(getAktuellenIdentifier()); }
    /// What getAktuellenIdentifier gives of the current value, past the end as the others, read without
    /// making an identifier where the data can (IDatenIterator::getIdentifierSicht). With trace on it asks
    /// getAktuellenIdentifier, whose trace tells which identifier the data gave.
    IdentifierSicht getAktuelleSicht() const;
    /// As IDatenIterator::getWertSicht, valid until the next move or the next call, past the end as the
    /// others.
    std::string_view getWert() const {
        verlangeEintrag();
        return iterator_->getWertSicht(puffer_);
    }
    /// As IDatenIterator::getMetaFeld, past the end as the others.
    const IMetaFeld* getMetaFeld() const {
        verlangeEintrag();
        return iterator_->getMetaFeld();
    }
    /// What getFeldInfo of getMetaFeld gives; from the data, where they keep it, without reading the record.
    const FeldInfo* getFeldInfo() const {
        verlangeEintrag();
        if (const FeldInfo* info = iterator_->getFeldInfo(); info != nullptr) {
            return info;
        }
        const IMetaFeld* feld = iterator_->getMetaFeld();
        return feld == nullptr ? nullptr : feld->getFeldInfo();
    }
    /// As IDatenIterator::getMetaFeldDesPfads, past the end as the others.
    const IMetaFeld* getMetaFeldDesPfads() const {
        verlangeEintrag();
        return iterator_->getMetaFeldDesPfads();
    }
    /// Whether it traces, as settled when it was made.
    bool isTraceEnabled() const { return trace_; }

private:
    // Each value asks several of these, so the check stays inline and its failure out of the way.
    void verlangeEintrag() const {
        if (!hasNext()) [[unlikely]] {
            meldeFehlendenEintrag();
        }
    }
    [[noreturn]] void meldeFehlendenEintrag() const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
    bool trace_;
    /// What the iterator answers to hasNext, which only a move can change; each value reads it several times.
    bool hatEintrag_;
    /// The current value's text, where the iterator lends none of its own.
    mutable std::string puffer_;
};

}  // namespace vaduravozu_22_0
