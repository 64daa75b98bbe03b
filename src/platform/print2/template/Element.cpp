/*
 * Builds a tree of Elements from the template's XML and reads their attributes as text, numbers,
 * colours or choices. TreeBuilder takes the parser's events and keeps the open elements on a
 * stack; a closed one moves into its parent, until only the root is left for readElements to hand
 * out. The typed readers report a bad value through Element::fail, which adds the line and name of
 * the element.
 */
#include "platform/print2/template/Element.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "util/Strings.h"
#include "util/text/Concat.h"
#include "util/xml/Transcoding.h"
#include "util/xml/XmlParser.h"

namespace tarvik::print2 {
namespace {

constexpr float LARGEST_NUMBER = 1000;
constexpr int HEXADECIMAL = 16;

std::string transcoded(std::u16string_view text) {
    std::string result;
    util::xml::appendTranscoded(result, text);
    return result;
}

void collapseWhitespace(std::string& text) {
    const auto isSpace = [](char character) { return util::WHITESPACE.find(character) != std::string::npos; };
    std::replace_if(text.begin(), text.end(), isSpace, ' ');
    // By now each white space character is a blank, so a run such as newline, tab, blank consists
    // of equal neighbours, of which one stays.
    text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }),
               text.end());
    util::trimInPlace(text);
}

class TreeBuilder final : public util::xml::XmlHandler {
public:
    // Has to come before the first startElement, which dereferences the pointer kept here.
    void setLocator(const util::xml::XmlLocator& locator) override { locator_ = &locator; }

    void startElement(std::u16string_view localName, util::xml::XmlAttributes attributes) override {
        Element& element = open_.emplace_back();
        element.name = transcoded(localName);
        element.line = locator_->line();
        // Checked once name and line are set, since fail puts both into its message. The root
        // counts as 1, so the 65th level fails.
        if (open_.size() > MAX_TEMPLATE_DEPTH) {
            element.fail("zu tief verschachtelt");
        }
        for (const util::xml::XmlAttribute& attribute : attributes) {
            element.attributes.emplace(transcoded(attribute.localName), transcoded(attribute.value));
        }
    }

    void endElement(std::u16string_view /*localName*/) override {
        // Done only at the end because the text may arrive in pieces, and a run of white space may
        // cross from one to the next.
        collapseWhitespace(open_.back().text);
        // The root stays on the stack for takeRoot.
        if (open_.size() > 1) {
            open_[open_.size() - 2].children.push_back(std::move(open_.back()));
            open_.pop_back();
        }
    }

    void characters(std::u16string_view text) override {
        util::xml::appendTranscoded(open_.back().text, text);
    }

    Element takeRoot() { return std::move(open_.at(0)); }

private:
    const util::xml::XmlLocator* locator_ = nullptr;
    std::vector<Element> open_;
};

template <typename Number, typename... Base>
bool parseWhole(std::string_view text, Number& number, Base... base) {
    // from_chars stops at the first character that does not fit, so without the comparison of the
    // end "12mm" would pass as 12.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

std::string_view Element::attribute(std::string_view key) const {
    const auto entry = attributes.find(key);
    return entry == attributes.end() ? std::string_view() : entry->second;
}

std::string_view Element::required(std::string_view key) const {
    if (attribute(key).empty()) {
        fail(concat("das Attribut ", key, " fehlt"));
    }
    return attribute(key);
}

float Element::number(std::string_view key) const {
    float value = 0;
    // The range test is negated so that "nan", which from_chars accepts, fails too: no comparison
    // with it holds.
    if (attributes.contains(key)
        && !(parseWhole(attribute(key), value) && std::abs(value) <= LARGEST_NUMBER)) {
        fail(concat(key, " ist keine brauchbare Zahl"));
    }
    return value;
}

std::optional<unsigned> Element::colour(std::string_view key) const {
    if (!attributes.contains(key)) {
        return std::nullopt;
    }
    const std::string_view value = attribute(key);
    unsigned rgb = 0;
    // The length is tested first, so that value[0] exists. "#FF8000" gives 0xFF8000.
    if (value.size() != std::string_view("#RRGGBB").size() || value[0] != '#'
        || !parseWhole(value.substr(1), rgb, HEXADECIMAL)) {
        fail(concat(key, " ist keine Farbe"));
    }
    return rgb;
}

int Element::choice(std::string_view key, std::initializer_list<std::string_view> words) const {
    if (!attributes.contains(key)) {
        return 0;
    }
    // The position is the result, so callers put the default first: a missing attribute and the
    // first word both give 0.
    const auto* word = std::find(words.begin(), words.end(), attribute(key));
    if (word == words.end()) {
        fail(concat(key, " kann nicht \"", attribute(key), "\" sein"));
    }
    return static_cast<int>(word - words.begin());
}

void Element::fail(std::string_view problem) const {
    throw TemplateError(concat("Zeile ", line, ", Element ", name, ": ", problem));
}

Element readElements(std::string_view xml) {
    TreeBuilder builder;
    try {
        util::xml::parseXml(xml, "Druckvorlage", builder);
    } catch (const util::xml::XmlParseError& error) {
        throw TemplateError(concat("Zeile ", error.line, ": ", error.what()));
    } catch (const std::runtime_error& error) {
        // A TemplateError thrown by the builder is a runtime_error as well; its text already has
        // the line.
        throw TemplateError(error.what());
    }
    return builder.takeRoot();
}

}  // namespace tarvik::print2
