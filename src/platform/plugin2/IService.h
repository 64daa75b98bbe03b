#pragma once

#include <string>
#include <string_view>

#include "platform/plugin2/HostObjekte.h"
#include "platform/plugin2/IDefdaten.h"
#include "platform/plugin2/IVerarbeitungsKontext.h"

namespace tarvik::print2 {
class IPrintEngine;
}

namespace tarvik::plugin2::iface {

class IService {
public:
    virtual ~IService() = default;

    virtual bool isValid() const = 0;
};

/// A service that keeps the object by which the host matches requests to it.
class IRegexPluginService : public IService {
public:
    /// What the host gave to the service's factory. The service owns it; it may be null.
    virtual IHostObjekt* getRegex() = 0;
    virtual const IHostObjekt* getRegex() const = 0;
};

class IProcessingInfoService : public IRegexPluginService {
public:
    /// Replaces `text` by the form's properties: 0x1C, then for each 0x1D key 0x1D value 0x1D 0x1C.
    virtual bool getProcessingInfo(std::string& text) const = 0;
};

class ISelectListService : public IRegexPluginService {
public:
    /// Appends a document with the codes of one open enumeration, or of all where `feldkennung` is empty.
    /// Answers an ergebniscode.
    virtual int getSelectList(std::string_view feldkennung, std::string& xml) const = 0;
};

/// The operations on a declaration. Each answers an ergebniscode, and may throw. Pointers may be null.
class IVelkaDataProcessingService : public IRegexPluginService {
public:
    /// Reads the request's input in the entry dialect, and leaves the data in the request.
    virtual int readEds(IVerarbeitungsKontext& anfrage, const IDefdaten* defdaten,
                        IFortschritt* fortschritt) = 0;
    /// The same for the payload dialect.
    virtual int readNds(IVerarbeitungsKontext& anfrage, const IDefdaten* defdaten,
                        IFortschritt* fortschritt) = 0;
    /// Gives the request its data as XML in the payload dialect.
    virtual int write(IVerarbeitungsKontext& anfrage, IFortschritt* fortschritt) = 0;
    /// Checks and enriches the request's data. Only after OK or BEFUNDE is the result document written to
    /// `puffer`; one that is there already is added to.
    virtual int process(IVerarbeitungsKontext& anfrage, const IDefdaten& defdaten,
                        const IFehlertexte* fehlerTexte, IFortschritt* fortschritt, std::string& puffer) = 0;
    /// Prints each block. `druckArgument` is passed on to the engine.
    virtual int print(IVerarbeitungsKontext& anfrage, const IDefdaten& defdaten, print2::IPrintEngine& engine,
                      IHostObjekt* druckArgument) = 0;
};

}  // namespace tarvik::plugin2::iface
