#include "pomu2/xml/ErklaerungssteuerReader.h"

#include "pomu2/data/POMUNutzdatenListe.h"
#include "pomu2/services/FunktionsTracer.h"
#include "pomu2/xml/ErklEdsHandler.h"
#include "pomu2/xml/ErklNdsHandler.h"

namespace tarvik::pomu2 {
namespace {

template <typename Handler>
std::string_view parse(POMUErklDaten& daten, std::string_view xml, const FeldVerzeichnis& felder,
                       iface::ILogger* logger) {
    Handler handler(daten, felder, logger);
    util::xml::parseXml(xml, "EDS (in memory)", handler);
    return handler.getBlock(xml);
}

}  // namespace

int ErklaerungssteuerReader::readEds(iface::IVerarbeitungsKontext& anfrage, const FeldVerzeichnis& felder,
                                     iface::ILogger* logger) {
    const FunktionsTracer tracer(logger, "tarvik::pomu2::ErklaerungssteuerReader::readEds");
    return read(anfrage, Dialekt::EDS, felder, logger);
}

int ErklaerungssteuerReader::readNds(iface::IVerarbeitungsKontext& anfrage, const FeldVerzeichnis& felder,
                                     iface::ILogger* logger) {
    const FunktionsTracer tracer(logger, "tarvik::pomu2::ErklaerungssteuerReader::readNds");
    return read(anfrage, Dialekt::NDS, felder, logger);
}

int ErklaerungssteuerReader::read(iface::IVerarbeitungsKontext& anfrage, Dialekt dialekt,
                                  const FeldVerzeichnis& felder, iface::ILogger* logger) {
    auto daten = std::make_shared<POMUErklDaten>();
    const int code = readErklXmlDaten(*daten, dialekt, anfrage.getEingabeXml(), felder, logger);
    if (code == iface::ergebniscode::OK) {
        auto liste = std::make_unique<POMUNutzdatenListe>();
        liste->add(std::move(daten));
        anfrage.setNutzdaten(std::move(liste));
        anfrage.setNutzdatenblockBereich(block_);
    }
    return code;
}

int ErklaerungssteuerReader::readErklXmlDaten(POMUErklDaten& daten, Dialekt dialekt, std::string_view xml,
                                              const FeldVerzeichnis& felder, iface::ILogger* logger) {
    constexpr const char* OPERATION = "tarvik::pomu2::ErklaerungssteuerReader::readErklXmlDaten";
    const FunktionsTracer tracer(logger, OPERATION);
    try {
        block_ = dialekt == Dialekt::NDS ? parse<ErklNdsHandler>(daten, xml, felder, logger)
                                         : parse<ErklEdsHandler>(daten, xml, felder, logger);
        return iface::ergebniscode::OK;
    } catch (const ReaderException& fehler) {
        iface::logFehler(logger, "XML Reader: ", fehler.meldung);
        return fehler.code;
    } catch (const util::xml::XmlParseError& fehler) {
        iface::logFehler(logger, "XML Reader: Zeile ", fehler.line, " (Spalte ", fehler.column,
                         ") : ", fehler.what());
    } catch (const util::xml::XmlOutOfMemory&) {
        iface::logFehler(logger, OPERATION, ": Nicht genuegend Arbeitsspeicher ");
        throw;
    } catch (const std::exception& fehler) {
        iface::logFehler(logger, "XML Reader: ", fehler.what());
    } catch (...) {
        iface::logFehler(logger, "Exception in ", OPERATION);
        throw;
    }
    return iface::ergebniscode::LESEFEHLER;
}

}  // namespace tarvik::pomu2
