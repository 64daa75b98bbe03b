#pragma once

#include <cstddef>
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
    std::vector<ErgebnisElement> fehler;
    /// Written where there is no error, unless a document without Erfolg is there already.
    ErgebnisElement erfolg;
    /// The most errors that the whole document may hold, and no fewer than are given here. 0 means no limit.
    std::size_t maxFehler = 0;
};

/// The document `bisher`, or a new one if that is empty, with `inhalt` in place of its Erfolg.
/// Throws PomuErgebnis::XmlError.
std::string schreibeErgebnisXml(std::string_view bisher, const ErgebnisInhalt& inhalt);

}  // namespace tarvik::pomu2
