#pragma once

#include "pomu2/xml/ErklHandler.h"

namespace tarvik::pomu2 {

/// The payload dialect: the Vordruck around a Feld names its form instance, and a Kz in it its sub-area.
class ErklNdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool starteFelder(XmlAttributes attribute) override;
    void beendeStruktur(Struktur element) override;
    bool kenntTeleNummer() const override { return true; }
    void setzeTeleNummer(const std::string& text) override { daten_.setTeleNummer(text); }

    void starteInVordruck(XmlAttributes attribute);
    void starteInFeld(XmlAttributes attribute);
    void leseVordruckAttribute(XmlAttributes attribute);
    void leseFeldAttribute(XmlAttributes attribute);
    void leseKennzahlAttribute(XmlAttributes attribute);
};

}  // namespace tarvik::pomu2
