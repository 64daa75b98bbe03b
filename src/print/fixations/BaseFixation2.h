#pragma once

#include <string>
#include <string_view>

#include "platform/print2/FormatFixationExternalClass.h"

namespace tarvik::print2::businesslogic {

/// The exports that every form's printout can use. `parameter` holds the variables of the template's
/// `fixierungsklasse` element, where a missing one reads as empty; `exporte` receives the results.
class BaseFixation2 : public FormatFixationExternalClass {
public:
    using Dienst = DataSetServiceTarvikDataImpl;

    /// The fields that hold a sender's address. An empty name stands for none.
    struct AbsenderFelder {
        std::string_view titel, vorname, nachname;
        std::string_view strasse, hausnummer, hausnummerZusatz;
        std::string_view plz, ort, land, auslandsPlz;
        std::string_view postfach, postfachPlz, postfachOrt, grosskundenPlz;
        std::string_view telefon, email;
    };

    /// Runs the exports of the first group below. Throws PrintException, before it has exported anything,
    /// where the data-set service, its print data or the global store is missing.
    void evaluate(FormatState& state, const std::list<std::string>& exportvariablen,
                  const SimplyTypedMap& parameter, SimplyTypedMap& exporte) override;

    // About the request and the printout.

    /// Throws PrintException for null.
    static bool istSteuerfallSigniert(const iface::IPrintDaten* daten);
    /// This and exportOperatingMode leave a value alone that the global store has already.
    static void exportIstSigniert(FormatStateVariables& global, const iface::IPrintDaten* daten);
    void exportOperatingMode(FormatState& state, FormatStateVariables& global);
    static void exportTestfall(const iface::IPrintDaten& daten, SimplyTypedMap& exporte);
    static void exportFusszeile(const iface::IPrintDaten& daten, const SimplyTypedMap& parameter,
                                SimplyTypedMap& exporte);
    /// "21, 8, 2, 0" gives "21.8.2.0".
    static std::string formatiereVersion(std::string_view version);
    static void exportHashcode(std::string_view hashcode, SimplyTypedMap& exporte);
    /// Exports nothing unless the request's time of transmission is a real date and time.
    static void exportDatenuebermittlung(const iface::IPrintDaten* daten, SimplyTypedMap& exporte);
    /// Exports the fields that the parameter `listenVariable` lists between commas.
    void exportFeldVariablen(FormatState& state, const SimplyTypedMap& parameter, SimplyTypedMap& exporte,
                             std::string_view listenVariable, bool optional);
    /// In a debug print, exports the fields `praefix`.1, .2, ... under the names in their property `praefix`.
    static void createDebugVariables(FormatState& state, SimplyTypedMap& exporte, std::string_view praefix);
    static void exportDruckmodus(int druckmodus, SimplyTypedMap& exporte);

    // About the case: a form's fixation picks what it needs.

    static void exportNamenSteuerpflichtige(const Dienst& dienst, const SimplyTypedMap& parameter,
                                            SimplyTypedMap& exporte);
    /// Exports the texts of block 1031 for a signed case, else those of 1030. The names are of parameters.
    static void istSteuerfallSigniert(bool authentifiziert, bool langform, std::string_view name1031Lang,
                                      std::string_view name1031Kurz, std::string_view name1030Lang,
                                      std::string_view name1030Kurz, std::string_view nameUnterschriftlinie,
                                      const SimplyTypedMap& parameter, SimplyTypedMap& exporte);
    /// The recipient's number stands in where it is no tax office that the host knows.
    static void exportFinanzamtname(const iface::IPrintDaten* daten, SimplyTypedMap& exporte);
    static void exportUnterfallart(std::string_view unterfallart, SimplyTypedMap& exporte);
    /// The name cannot leave its folder: "_" replaces slashes, backslashes and control characters.
    static void exportDateiname(const iface::IVerarbeitungsParameter& anfrage, std::string_view zeitraum,
                                std::string_view name, SimplyTypedMap& exporte);
    /// False where the host has no print form of the number.
    static bool exportSteuernummer(const iface::IDefdaten& defdaten, std::string_view steuernummer,
                                   const SimplyTypedMap& parameter, SimplyTypedMap& exporte,
                                   std::string_view variable);
    /// Exports "export.absender.<nummer>.name" and the like. False where the case has neither name.
    bool exportAbsender(FormatState& state, const SimplyTypedMap& parameter, SimplyTypedMap& exporte,
                        int nummer, std::string_view ueberschrift, const AbsenderFelder& felder);
    /// "3" and "2014" give "März 2014". Throws boost::bad_lexical_cast for a `zeitraum` that is neither
    /// empty nor a number.
    static bool exportiereVeranlagungszeitraumMonatQuartalJahr(SimplyTypedMap& exporte,
                                                               std::string_view variable,
                                                               std::string_view jahr,
                                                               std::string_view zeitraum);

protected:
    static constexpr std::string_view CLASS = "BaseFixation2";

    /// Called when the operating mode has been settled.
    virtual void setupClientMode(FormatStateVariables& global);
    virtual void setupServerMode(FormatStateVariables& global);
};

/// A text parameter of the fixation; empty where the template does not define it.
inline std::string_view textOf(const SimplyTypedMap& parameter, std::string_view name) {
    return parameter.getStringVariable(name).value_or("");
}

}  // namespace tarvik::print2::businesslogic
