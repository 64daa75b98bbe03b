#pragma once

#include <memory>
#include <string>

#include "rules/base/IDaten.h"
#include "rules/base/ILogger.h"
#include "rules/base/identifiers/IdentifierImpl.h"

namespace vaduravozu_22_0 {

/// Owns an iterator over field values and traces its moves, if trace is enabled when it is made.
class FeldWerteIteratorWrapper {
public:
    /// `logger` is borrowed and may be null.
    FeldWerteIteratorWrapper(ILogger* logger, std::unique_ptr<IDatenIterator> iterator);

    bool hasNext() const { return iterator_->hasNext(); }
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
    std::string getWert() const;
    /// As IDatenIterator::getMetaFeld, past the end as the others.
    const IMetaFeld* getMetaFeld() const;
    /// As IDatenIterator::getMetaFeldDesPfads, past the end as the others.
    const IMetaFeld* getMetaFeldDesPfads() const;
    /// Whether it traces, as settled when it was made.
    bool isTraceEnabled() const { return trace_; }

private:
    void verlangeEintrag() const;

    ILogger* logger_;
    std::unique_ptr<IDatenIterator> iterator_;
    bool trace_;
};

}  // namespace vaduravozu_22_0
