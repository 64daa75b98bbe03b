#pragma once

#include <memory>
#include <utility>

#include "platform/plugin2/IService.h"

namespace tarvik::pomu2 {

/// What every service has: it is valid, and it owns the object that the host gave to its factory.
template <typename Interface>
class PluginService : public Interface {
public:
    explicit PluginService(std::unique_ptr<iface::IHostObjekt> objekt) : objekt_(std::move(objekt)) {}

    bool isValid() const override { return true; }
    iface::IHostObjekt* getRegex() override { return objekt_.get(); }
    const iface::IHostObjekt* getRegex() const override { return objekt_.get(); }

protected:
    void releaseObjekt() { objekt_.reset(); }

private:
    std::unique_ptr<iface::IHostObjekt> objekt_;
};

}  // namespace tarvik::pomu2
