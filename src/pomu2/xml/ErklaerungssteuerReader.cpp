/*
 * Parses a declaration's XML into a POMUErklDaten and turns refusals into log lines and result
 * codes. The public operations check their pointers and meet in lies, which picks the handler for
 * the dialect and remembers in block_ where the block stood in the input. For a request, read
 * wraps this: it makes a new block and passes it on only after success.
 */
#include "pomu2/xml/ErklaerungssteuerReader.h"

#include <functional>
#include <new>

#include "pomu2/data/POMUNutzdatenListe.h"
#include "pomu2/services/FunktionsTracer.h"
#include "pomu2/xml/ErklEdsHandler.h"
#include "pomu2/xml/ErklNdsHandler.h"
#include "util/text/Concat.h"
#include "util/xml/XmlParser.h"

namespace tarvik::pomu2 {
namespace {

using vaduravozu_22_0::IMetaDatenartVZApp;

constexpr const char* READ_ERKL_XML_DATEN = "tarvik::pomu2::ErklaerungssteuerReader::readErklXmlDaten";

/// `felder` is a FeldVerzeichnis or the metadata.
template <typename Handler, typename Felder>
std::string_view parse(POMUErklDaten& daten, std::string_view xml, const Felder& felder,
                       iface::ILogger* logger) {
    Handler handler(daten, felder, logger);
    // Where a byte does not decode, what comes before it is read again: a refusal of ours there comes first.
    const auto again = [&](const std::function<void(util::xml::XmlHandler&)>& read) {
        // The second pass fills a draft that is thrown away, and its handler has no logger. So no
        // warning is logged twice, and the fields already in daten are not met again as
        // duplicates. All that can come of it is an exception.
        POMUErklDaten entwurf;
        Handler zweiter(entwurf, felder, nullptr);
        read(zweiter);
    };
    util::xml::parseXml(xml, "EDS (in memory)", handler, again);
    // The view refers to the text in xml and not to the handler, which ends here. It is valid only
    // as long as the caller's input.
    return handler.getBlock(xml);
}

std::string leseort(const util::xml::XmlParseError& fehler) {
    return concat("Zeile ", fehler.line, " (Spalte ", fehler.column, ") : ", fehler.what());
}

constexpr std::string_view KEINE_METADATEN = "XML Reader: Es sind keine Metadaten angegeben";
constexpr std::string_view KEIN_BLOCK = "XML Reader: Es ist kein Datenblock angegeben";

/// The answer to a read without a block or without metadata, traced as a read.
int ohne(std::string_view meldung, iface::ILogger* logger) {
    const FunktionsTracer tracer(logger, READ_ERKL_XML_DATEN);
    iface::logFehler(logger, meldung);
    return iface::ergebniscode::LESEFEHLER;
}

}  // namespace

int ErklaerungssteuerReader::readEds(iface::IVerarbeitungsKontext& anfrage, const IMetaDatenartVZApp* meta,
                                     iface::ILogger* logger) {
    const FunktionsTracer tracer(logger, "tarvik::pomu2::ErklaerungssteuerReader::readEds");
    // ohne opens its own trace inside this one, just as lies does, so the log is nested alike with
    // and without metadata.
    return meta == nullptr ? ohne(KEINE_METADATEN, logger) : read(anfrage, Dialekt::EDS, *meta, logger);
}

int ErklaerungssteuerReader::readNds(iface::IVerarbeitungsKontext& anfrage, const IMetaDatenartVZApp* meta,
                                     iface::ILogger* logger) {
    const FunktionsTracer tracer(logger, "tarvik::pomu2::ErklaerungssteuerReader::readNds");
    return meta == nullptr ? ohne(KEINE_METADATEN, logger) : read(anfrage, Dialekt::NDS, *meta, logger);
}

// Needs no test for missing metadata: the directory comes by reference and brings its own.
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

// Serves both the directory and the metadata; the type of `felder` selects the handler's
// constructor and thereby the way each field is found.
template <typename Felder>
int ErklaerungssteuerReader::read(iface::IVerarbeitungsKontext& anfrage, Dialekt dialekt,
                                  const Felder& felder, iface::ILogger* logger) {
    // A new block for each call: if the reading fails, the half-filled one is dropped and the
    // request keeps what it had.
    auto daten = std::make_shared<POMUErklDaten>();
    const int code = lies(*daten, dialekt, anfrage.getEingabeXml(), felder, logger);
    if (code == iface::ergebniscode::OK) {
        auto liste = std::make_unique<POMUNutzdatenListe>();
        liste->add(std::move(daten));
        anfrage.setNutzdaten(std::move(liste));
        // Only valid after OK. After a failure block_ still holds the place from an earlier read,
        // possibly in another input.
        anfrage.setNutzdatenblockBereich(block_);
    }
    return code;
}

int ErklaerungssteuerReader::readErklXmlDaten(POMUErklDaten* daten, bool nds, const std::string& xml,
                                              const IMetaDatenartVZApp* meta, iface::ILogger* logger) {
    // Tested before the metadata, so if both are missing, the log names the block.
    if (daten == nullptr) {
        return ohne(KEIN_BLOCK, logger);
    }
    if (meta == nullptr) {
        return ohne(KEINE_METADATEN, logger);
    }
    return lies(*daten, nds ? Dialekt::NDS : Dialekt::EDS, xml, *meta, logger);
}

int ErklaerungssteuerReader::readErklXmlDaten(POMUErklDaten& daten, Dialekt dialekt, std::string_view xml,
                                              const FeldVerzeichnis& felder, iface::ILogger* logger) {
    return lies(daten, dialekt, xml, felder, logger);
}

template <typename Felder>
int ErklaerungssteuerReader::lies(POMUErklDaten& daten, Dialekt dialekt, std::string_view xml,
                                  const Felder& felder, iface::ILogger* logger) {
    const FunktionsTracer tracer(logger, READ_ERKL_XML_DATEN);
    try {
        // Assigned only once parse has returned; an exception leaves the former value in place.
        block_ = dialekt == Dialekt::NDS ? parse<ErklNdsHandler>(daten, xml, felder, logger)
                                         : parse<ErklEdsHandler>(daten, xml, felder, logger);
        return iface::ergebniscode::OK;
    } catch (const ReaderException& fehler) {
        iface::logFehler(logger, "XML Reader: ", fehler.meldung);
        // A refusal by the handler brings its own code, unlike the failures below, which share
        // LESEFEHLER.
        return fehler.code;
    } catch (const util::xml::XmlParseError& fehler) {
        iface::logFehler(logger, "XML Reader: ", leseort(fehler));
    } catch (const std::bad_alloc&) {
        // The parser's own lack of memory, or one where it could not even be made.
        iface::logFehler(logger, READ_ERKL_XML_DATEN, ": Nicht genuegend Arbeitsspeicher ");
        // bad_alloc is also a std::exception, so it must be caught ahead of that clause, or a lack
        // of memory would be answered as an ordinary LESEFEHLER.
        throw;
    } catch (const std::exception& fehler) {
        iface::logFehler(logger, "XML Reader: ", fehler.what());
    } catch (...) {
        iface::logFehler(logger, "Exception in ", READ_ERKL_XML_DATEN);
        // What is no std::exception has no text to log, so the log gets the function's name and
        // the caller gets the exception.
        throw;
    }
    // Reached from the clauses that log without returning: malformed XML and other standard
    // exceptions.
    return iface::ergebniscode::LESEFEHLER;
}

}  // namespace tarvik::pomu2
