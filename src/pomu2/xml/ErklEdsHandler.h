#pragma once

#include "pomu2/xml/ErklHandler.h"

namespace tarvik::pomu2 {

/// The entry dialect: a Feld names its own form instance, and a Usb around it its sub-area.
/// A delivered TeleNummer is dropped, since processing makes it.
class ErklEdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool starteFelder(XmlAttributes attribute) override;
    void beendeStruktur(Struktur element) override;
    bool kenntTeleNummer() const override { return false; }
    void setzeTeleNummer(const std::string& text) override;

    void leseUsbAttribute(XmlAttributes attribute);
    void leseFeldAttribute(XmlAttributes attribute);
};

}  // namespace tarvik::pomu2
