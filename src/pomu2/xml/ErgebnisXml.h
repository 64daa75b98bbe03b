#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The result document: XML 1.0 in ISO-8859-15, laid out as Xerces does it.
namespace tarvik::pomu2 {

/// A child of the document's root: a list of named texts, of which the empty ones are left out.
struct ErgebnisElement {
    struct Angabe {
        std::string_view name;
        std::string text;
    };

    std::vector<Angabe> angaben;
};

/// What one processing call adds to the document.
struct ErgebnisInhalt {
    std::size_t anzahlFehler = 0;
    /// The error at a position below anzahlFehler. It is asked only for those that are written, after the
    /// document that they go into has been read, and may throw.
    std::function<ErgebnisElement(std::size_t)> fehler;
    /// Written where there is no error, unless a document without Erfolg is there already.
    ErgebnisElement erfolg;
    /// The most errors that the whole document may hold, and no fewer than are given here. 0 means no limit.
    std::size_t maxFehler = 0;
};

/// The document `bisher`, or a new one if that is empty, with `inhalt` in place of its Erfolg.
/// Throws PomuErgebnis::XmlError, also where Xerces fails, and what `inhalt.fehler` throws.
std::string schreibeErgebnisXml(std::string_view bisher, const ErgebnisInhalt& inhalt);

}  // namespace tarvik::pomu2
