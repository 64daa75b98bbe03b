#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/print2/FormatState.h"
#include "platform/print2/IPrintEngine.h"
#include "platform/print2/PrintUtil.h"
#include "platform/print2/data/DataSetService.h"
#include "pomu2/services/PrintDaten.h"
#include "support/FakeValidator.h"
#include "support/Steuerfall.h"

namespace tarvik::test {

/// Keeps the allocators and the calls, and leaves each printout to `drucke`.
struct FakePrintEngine : print2::IPrintEngine, print2::IObjectRegistry {
    std::map<std::string, std::unique_ptr<print2::ObjectAllocator>> allocators;
    std::function<int(const iface::IPrintDaten&)> drucke = [](const iface::IPrintDaten&) { return 0; };
    std::string vorlage;
    /// The ticket of each block, with a "+" where the request had several.
    std::vector<std::string> aufrufe;

    int erstellePdf(iface::IVerarbeitungsKontext&, const iface::IPrintDaten& daten,
                    std::string_view druckvorlage, bool mehrereBloecke, iface::IHostObjekt*) override {
        vorlage = druckvorlage;
        aufrufe.push_back(concat(daten.getNutzdatenblock()->getNutzdatenTicket(), mehrereBloecke ? "+" : ""));
        return drucke(daten);
    }
    print2::IObjectRegistry& getObjectRegistry() override { return *this; }
    void registerAllocator(std::string_view key,
                           std::unique_ptr<print2::ObjectAllocator> allocator) override {
        allocators[std::string(key)] = std::move(allocator);
    }
};

/// A Steuerfall as the print classes meet it: with a view, a data-set service and a global store.
struct Druckstand : Steuerfall {
    FakeValidator validator{meta};
    pomu2::PrintDaten daten{&erklaerung, validator, anfrage.parameter, defdaten, &logger};
    print2::DataSetServiceTarvikDataImpl dienst{&daten};
    print2::FormatState state;
    print2::FormatStateVariables& global = state.pushVariables();
    print2::PrintLoggerScope loggerScope{&logger};

    Druckstand() { state.registerService(dienst.NAME, dienst); }

    void addFeld(std::string kennung, std::string text) {
        dienst.addDataField(std::make_unique<print2::DataItemDataField>(
            print2::FieldRecord{.kennung = std::move(kennung), .wert = std::move(text)}));
    }
    /// "-" for a variable that is not defined.
    static std::string text(const print2::SimplyTypedMap& variablen, std::string_view name) {
        return std::string(variablen.getStringVariable(name).value_or("-"));
    }
};

}  // namespace tarvik::test
