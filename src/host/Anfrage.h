#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/plugin2/IVerarbeitungsKontext.h"
#include "platform/plugin2/Plugin2.h"

namespace tarvik::host {

/// The two dialects that a declaration may be read in: the entry dialect, which a tax program sends, and the
/// payload dialect, which Host::write gives.
enum class Dialekt { ENTRY, PAYLOAD };

/// What the caller says about a request; IVerarbeitungsParameter explains each. Texts are UTF-8, and may
/// hold only characters that ISO-8859-15 has, since that is what the plugin reads and prints. Each member has
/// a default, so that a caller names only those it sets.
struct Anfrageparameter {
    std::string dateinamenteil{};
    std::string uebermittlungszeitpunkt{};
    std::string herstellerId{};
    std::string testmerker{};
    std::string hashcode{};
    std::string vorgang{};
    std::string fusstext{};
    std::string namespacePraefix{};
    bool authentifiziert = false;
    bool erfolgsangaben = false;
    /// A printout is a draft. Without it, too, Host::print makes a draft of data that no whole check has
    /// passed.
    bool vorschau = false;
    bool ersteSeiteValidierung = false;
    bool testfall = false;
    bool testIdNrErlaubt = false;
};

/// One declaration on its way through a Host. Once a Host has worked on it, it holds the plugin's data, and
/// keeps that host's plugin loaded until it is destroyed itself, so it may outlive that Host. It may be
/// destroyed on any thread: it takes its turn with the operations of every Host (docs/reference.md, Requests
/// at once).
class TARVIK_EXPORT Anfrage final : public iface::IVerarbeitungsKontext,
                                    private iface::IVerarbeitungsParameter,
                                    private iface::IVerarbeitungsOptionen {
public:
    /// The request keeps its own copy of `xml`, so that what was passed may go at once: a temporary string
    /// is fine. Converts the texts of `parameter` to ISO-8859-15 once, here. Throws HostError, naming the
    /// parameter, where one is not UTF-8 or has a character that ISO-8859-15 lacks.
    explicit Anfrage(std::string_view xml, Anfrageparameter parameter = {});
    /// A request may move into a new one, which then holds all that it held; the declaration's copy stays
    /// where it is, as the plugin's data look into it. The request moved from is left as a new one of an
    /// empty declaration with default parameters, which each operation may take. It is not assigned to,
    /// since what it held would be released in the wrong order.
    Anfrage(Anfrage&& andere) noexcept;
    Anfrage& operator=(Anfrage&&) = delete;
    ~Anfrage() override;

    /// The result document of the last Host::process, or empty where that stopped with another code or threw.
    const std::string& getErgebnisXml() const { return ergebnis_; }
    void setErgebnisXml(std::string xml) { ergebnis_ = std::move(xml); }
    /// What Host::write gave.
    const std::string& getAusgabeXml() const { return ausgabe_; }
    iface::NutzdatenblockBereich getNutzdatenblockBereich() const { return bereich_; }
    /// Where processing has said the declaration is to go.
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    const std::string& getEmpfaenger() const { return empfaenger_; }

    std::string_view getEingabeXml() const override { return eingabe_ ? *eingabe_ : std::string_view(); }
    iface::IVerarbeitungsParameter& getParameter() override { return *this; }
    const iface::IVerarbeitungsOptionen& getOptionen() const override { return *this; }
    iface::INutzdaten* getNutzdaten() override { return nutzdaten_.get(); }
    void setNutzdaten(std::unique_ptr<iface::INutzdaten> daten) override {
        nutzdaten_ = std::move(daten);
        geprueft_ = false;
        ergaenzt_ = false;
    }
    void setNutzdatenblockBereich(iface::NutzdatenblockBereich bereich) override { bereich_ = bereich; }
    void setAusgabeXml(std::string xml) override { ausgabe_ = std::move(xml); }

private:
    friend class Host;

    const std::string& getDateinamenteil() const override { return parameter_.dateinamenteil; }
    const std::string& getUebermittlungszeitpunkt() const override {
        return parameter_.uebermittlungszeitpunkt;
    }
    const std::string& getHerstellerId() const override { return parameter_.herstellerId; }
    const std::string& getTestmerker() const override { return parameter_.testmerker; }
    const std::string& getHashcode() const override { return parameter_.hashcode; }
    const std::string& getVorgang() const override { return parameter_.vorgang; }
    const std::string& getFusstext() const override { return parameter_.fusstext; }
    const std::string& getNamespacePraefix() const override { return parameter_.namespacePraefix; }
    bool isAuthentifiziert() const override { return parameter_.authentifiziert; }
    bool isErfolgsangabenA() const override { return parameter_.erfolgsangaben; }
    bool isErfolgsangabenB() const override { return parameter_.erfolgsangaben; }
    /// Only data that a whole check has passed go to the tax office: a printout of any other is a draft.
    bool isVorschau() const override { return parameter_.vorschau || !geprueft_ || entwurfVerlangt_; }
    bool isErsteSeiteValidierung() const override { return parameter_.ersteSeiteValidierung; }
    bool isTestfall() const override { return parameter_.testfall; }
    bool isTestIdNrErlaubt() const override { return parameter_.testIdNrErlaubt; }
    void setEmpfaengerId(std::string_view art) override { empfaengerId_ = art; }
    void setEmpfaenger(std::string_view empfaenger) override { empfaenger_ = empfaenger; }
    /// Forgets all that the operations have left, as a new request has nothing of them. Hidden, as no caller
    /// outside the library can reach it.
    __attribute__((visibility("hidden"))) void leere();

    // Each member below is handed on by the move constructor, which leaves the default in its place.

    /// On the heap, so that a move leaves it where it is, even where it is short enough for a string to hold
    /// in itself. Null in a request moved from, whose declaration is empty.
    std::unique_ptr<const std::string> eingabe_;
    /// In ISO-8859-15.
    Anfrageparameter parameter_;
    /// A share of each plugin library that a Host has worked on this request with, one for each library
    /// however many Hosts have loaded it, each pointing at its library's handle: the data below may run the
    /// code of any of them, once a host of another plugin has taken the request on. Declared before them, so
    /// destroyed after.
    std::vector<std::shared_ptr<const void>> plugins_;
    std::unique_ptr<iface::INutzdaten> nutzdaten_;
    iface::NutzdatenblockBereich bereich_;
    /// The dialect of the last read, in which Host::process reads the declaration again.
    Dialekt dialekt_ = Dialekt::ENTRY;
    /// Whether a check has run on the data since they were read: it adds fields to them, which the next check
    /// would refuse as the declaration's own.
    bool ergaenzt_ = false;
    /// Whether the data held have passed a whole process with code 0, as only Host sets it.
    bool geprueft_ = false;
    /// Whether the print job at hand asks for a draft, so that its file is named as a draft is.
    bool entwurfVerlangt_ = false;
    std::string ergebnis_;
    std::string ausgabe_;
    std::string empfaengerId_;
    std::string empfaenger_;
};

}  // namespace tarvik::host
