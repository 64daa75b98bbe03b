#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/plugin2/Plugin2.h"

namespace tarvik::plugin2::iface {

/// Something that the host makes. Without knowing its kind, a plugin can only keep it, pass it on and
/// delete it.
class IHostObjekt {
public:
    virtual ~IHostObjekt() = default;
};

enum class FactoryId { EINSTELLUNGEN = 1, FILE_SYSTEM_OBJECT = 3 };

/// The host's settings. Each read answers 0 when it has filled `wert`.
class IEinstellungen : public IHostObjekt {
public:
    static constexpr FactoryId FACTORY_ID = FactoryId::EINSTELLUNGEN;

    virtual int leseText(std::string_view schluessel, std::string& wert) const = 0;
    virtual int leseZahl(std::string_view schluessel, int& wert) const = 0;
};

class IFileSystemObject : public IHostObjekt {
public:
    static constexpr FactoryId FACTORY_ID = FactoryId::FILE_SYSTEM_OBJECT;
    static constexpr int IST_DATEI = 1;

    virtual void setPfad(std::string_view pfad) = 0;
    /// IST_DATEI where the path names a file.
    virtual int pruefePfad() const = 0;
    /// True when the file has been read into `inhalt`.
    virtual bool leseDatei(std::string& inhalt) const = 0;
};

using FactoryFunc = std::function<std::unique_ptr<IHostObjekt>()>;

/// For the host: sets the creator of one kind of object for the whole process. An empty one withdraws it.
TARVIK_EXPORT void setFactoryFunc(FactoryId id, FactoryFunc creator);

/// Empty where the host has set none.
TARVIK_EXPORT FactoryFunc getFactoryFuncById(FactoryId id);

/// A new IEinstellungen or IFileSystemObject, or null where the host gives none.
template <typename Objekt>
std::unique_ptr<Objekt> erzeugeHostObjekt() {
    const FactoryFunc creator = getFactoryFuncById(Objekt::FACTORY_ID);
    std::unique_ptr<IHostObjekt> objekt = creator ? creator() : nullptr;
    if (dynamic_cast<Objekt*>(objekt.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<Objekt>(static_cast<Objekt*>(objekt.release()));
}

}  // namespace tarvik::plugin2::iface
