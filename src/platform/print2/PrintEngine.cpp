#include "platform/print2/PrintEngine.h"

#include <algorithm>
#include <new>
#include <utility>

#include "platform/plugin2/Log.h"
#include "platform/print2/PrintException.h"
#include "platform/print2/PrintUtil.h"
#include "platform/print2/output/OutputFile.h"
#include "platform/print2/walk/FormatTemplateRendererIndexed.h"
#include "util/xml/XmlParser.h"

namespace tarvik::print2 {
namespace {

struct Printout {
    std::string fileName;
    std::string bytes;
};

Printout render(const Template& source, const PrintClasses& classes, const iface::IPrintDaten& daten,
                const SimplyTypedMap& hostVariables, const FontFiles& fonts) {
    ValueIndex values(daten);
    DataSetServiceTarvikDataImpl service(&daten);
    values.publish(service);

    FormatState state;
    state.registerService(DataSetServiceTarvikDataImpl::NAME, service);
    FormatStateVariables& global = state.pushVariables();
    global.setAll(source.variables);
    global.setAll(hostVariables);
    if (classes.fixation) {
        SimplyTypedMap exports;
        classes.fixation->evaluate(state, source.exportVariables, source.fixation->parameters, exports);
        global.setAll(exports);
    }

    // A reader lists the file by its title, so a draft says there too what it is.
    const bool entwurf =
        global.getIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE) == static_cast<int>(Druckmodus::PREVIEW);
    PdfDocument pdf(entwurf ? concat(source.title, " (Entwurf)") : source.title, fonts);
    PageFlow flow(pdf, source.margins);
    FormatTemplateRendererIndexed(classes, values, state, service, flow).render(source);
    if (classes.fixation) {
        classes.fixation->finish(state);
    }
    return {std::string(global.getStringVariable(PRINT_OUTPUT_VAR_FILENAME).value_or("")), pdf.toBytes()};
}

SimplyTypedMap hostVariables(const Druckauftrag& auftrag, const iface::IVerarbeitungsParameter& parameter) {
    const Druckmodus requested = parameter.isVorschau() ? Druckmodus::PREVIEW : Druckmodus::LIVE;
    SimplyTypedMap variables;
    variables.setIntVariable(TARVIKPRINT2_CONTEXT_PRINT_MODE,
                             static_cast<int>(auftrag.druckmodus.value_or(requested)));
    variables.setStringVariable(CONTEXT_KEY_BETRIEBSMODUS, concat(static_cast<int>(auftrag.betriebsmodus)));
    return variables;
}

/// `path`, or else the first of "name_2.pdf", "name_3.pdf" and so on that is not `taken`.
std::filesystem::path numbered(const std::filesystem::path& path,
                               const std::vector<std::filesystem::path>& taken) {
    std::filesystem::path candidate = path;
    for (int number = 2; std::find(taken.begin(), taken.end(), candidate) != taken.end(); ++number) {
        candidate.replace_filename(concat(path.stem().native(), "_", number, path.extension().native()));
    }
    return candidate;
}

class PrintEngine final : public IPrintEngine {
public:
    PrintEngine(iface::ILogger* logger, std::filesystem::path schriftordner)
        : logger_(logger), fonts_{std::move(schriftordner)} {}

    int erstellePdf(iface::IVerarbeitungsKontext& anfrage, const iface::IPrintDaten& daten,
                    std::string_view druckvorlage, bool mehrereBloecke,
                    iface::IHostObjekt* druckArgument) override {
        auto* auftrag = dynamic_cast<Druckauftrag*>(druckArgument);
        if (auftrag == nullptr) {
            return fail(druckfehler::KEIN_DRUCKAUFTRAG, "Der Druckauftrag fehlt");
        }
        const PrintLoggerScope loggerScope(logger_);
        auftrag->ausgabefehler.clear();
        try {
            const Template source(druckvorlage);
            const PrintClasses classes(source, registry_, auftrag->betriebsmodus);
            store(render(source, classes, daten, hostVariables(*auftrag, anfrage.getParameter()), fonts_),
                  mehrereBloecke, *auftrag);
            return 0;
        } catch (const TemplateError& error) {
            return fail(druckfehler::DRUCKVORLAGE, concat("Die Druckvorlage ist fehlerhaft. ", error.what()));
        } catch (const OutputError& error) {
            auftrag->ausgabefehler = error.ursache();
            return fail(druckfehler::AUSGABE, error.what());
        } catch (const FontError& error) {
            return fail(druckfehler::SCHRIFT, error.what());
        } catch (const PrintException& error) {
            return fail(druckfehler::ABBRUCH, concat("Der Druck wurde abgebrochen: ", error.what(), " (",
                                                     error.getFile(), ":", error.getLine(), ")"));
        } catch (const util::xml::XercesUnusable& error) {
            return fail(druckfehler::ABBRUCH, concat("Der Druck wurde abgebrochen: ", error.what()));
        } catch (const std::bad_alloc&) {
            return fail(druckfehler::ABBRUCH, druckfehler::SPEICHERMANGEL);
        } catch (const std::exception& error) {
            return fail(druckfehler::ABBRUCH, concat("Der Druck wurde abgebrochen: ", error.what()));
        }
    }

    IObjectRegistry& getObjectRegistry() override { return registry_; }

private:
    static void store(const Printout& printout, bool mehrereBloecke, Druckauftrag& auftrag) {
        std::filesystem::path path = outputPath(auftrag.ordner, printout.fileName);
        if (mehrereBloecke) {
            // Two blocks of one request may export the same name.
            path = numbered(path, auftrag.dateien);
        }
        // Room for the path first: once the file is there, nothing may fail that would leave it unlisted.
        auftrag.dateien.reserve(auftrag.dateien.size() + 1);
        writeWholeFile(path, printout.bytes);
        auftrag.dateien.push_back(std::move(path));
    }

    int fail(int code, std::string_view problem) const {
        iface::logFehler(logger_, problem);
        return code;
    }

    iface::ILogger* logger_;
    FontFiles fonts_;
    ObjectRegistry registry_;
};

}  // namespace

std::unique_ptr<IPrintEngine> createPrintEngine(iface::ILogger* logger, std::filesystem::path schriftordner) {
    return std::make_unique<PrintEngine>(logger, std::move(schriftordner));
}

}  // namespace tarvik::print2
