#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/plugin2/INutzdaten.h"

namespace tarvik::plugin2::iface {

/// What the caller of the host has said about a request.
class IVerarbeitungsParameter {
public:
    virtual ~IVerarbeitungsParameter() = default;

    /// Stands in the middle of a printout's file name.
    virtual const std::string& getDateinamenteil() const = 0;
    /// YYYYMMDDhhmmss, or empty.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    virtual const std::string& getHerstellerId() const = 0;
    virtual const std::string& getTestmerker() const = 0;
    virtual const std::string& getHashcode() const = 0;
    /// The way of sending, such as "send-NoSig".
    virtual const std::string& getVorgang() const = 0;
    virtual const std::string& getFusstext() const = 0;
    /// The prefix of the elements in the written declaration, or empty.
    virtual const std::string& getNamespacePraefix() const = 0;

    virtual bool isAuthentifiziert() const = 0;
    /// Either flag puts Telenummer and Ordnungsbegriff into the result's Erfolg.
    virtual bool isErfolgsangabenA() const = 0;
    virtual bool isErfolgsangabenB() const = 0;
    virtual bool isVorschau() const = 0;
    /// Only the fields of the first page are validated.
    virtual bool isErsteSeiteValidierung() const = 0;
    virtual bool isTestfall() const = 0;

    /// Processing tells the host where the declaration is to go: the kind of recipient, and which one.
    virtual void setEmpfaengerId(std::string_view art) = 0;
    virtual void setEmpfaenger(std::string_view empfaenger) = 0;
};

class IVerarbeitungsOptionen {
public:
    virtual ~IVerarbeitungsOptionen() = default;

    /// Whether the identification numbers that are reserved for tests are accepted.
    virtual bool isTestIdNrErlaubt() const = 0;
};

/// The bytes of the input that hold the data block.
using NutzdatenblockBereich = std::string_view;

/// One request: its input, its parameters, and what the operations leave in it.
class IVerarbeitungsKontext {
public:
    virtual ~IVerarbeitungsKontext() = default;

    /// In whatever encoding it declares. Lives as long as the request.
    virtual std::string_view getEingabeXml() const = 0;
    virtual IVerarbeitungsParameter& getParameter() = 0;
    virtual const IVerarbeitungsOptionen& getOptionen() const = 0;

    /// Null until something has been read.
    virtual INutzdaten* getNutzdaten() = 0;
    virtual void setNutzdaten(std::unique_ptr<INutzdaten> nutzdaten) = 0;
    virtual void setNutzdatenblockBereich(NutzdatenblockBereich bereich) = 0;
    virtual void setAusgabeXml(std::string xml) = 0;
};

/// The host's sentences for the numbers of Regelnummer.h.
class IFehlertexte {
public:
    virtual ~IFehlertexte() = default;

    virtual std::string getFehlertext(int regelNummer) const = 0;
};

/// Hears how far an operation has come. The three texts of a call are for display, and may be empty.
class IFortschritt {
public:
    virtual ~IFortschritt() = default;

    virtual void beginne(std::string_view titel, std::string_view text, std::string_view zusatz,
                         int anzahlSchritte) = 0;
    /// `schritt` counts from 0.
    virtual void schrittErledigt(std::string_view titel, std::string_view text, std::string_view zusatz,
                                 int schritt) = 0;
};

}  // namespace tarvik::plugin2::iface
