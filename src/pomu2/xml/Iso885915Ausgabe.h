#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Writes UTF-16 into ISO-8859-15 as the formatter of Xerces does, with the transcoder of Xerces (that of
/// ICU): a character that it cannot hold becomes a hexadecimal character reference; what the transcoder
/// drops is dropped. A pair of surrogates becomes one reference only right after another reference of a
/// character that the encoding lacks; elsewhere the reference of its second half alone, which no reader
/// takes, as Xerces writes it.
namespace tarvik::pomu2 {

class Iso885915Ausgabe {
public:
    /// Which characters become references. KEINE: none, and one that the encoding lacks fails the document.
    /// NAME: those that the encoding lacks, as Xerces writes the names of attributes and prefixes (which then
    /// are not read back). TEXT and ATTRIBUT: those too, and what the context escapes.
    enum class Maskierung : std::uint8_t { KEINE, NAME, TEXT, ATTRIBUT };

    /// `ziel` is borrowed. In XML 1.1 control characters in text and attributes become references too.
    Iso885915Ausgabe(std::string& ziel, bool xml11) : ziel_(&ziel), xml11_(xml11) {}

    void setzeZiel(std::string& ziel) { ziel_ = &ziel; }
    void setzeXml11(bool xml11) { xml11_ = xml11; }
    std::string& ziel() { return *ziel_; }

    /// ASCII as it stands.
    void schreibe(std::string_view ascii) { ziel_->append(ascii); }
    void schreibe(std::u16string_view text, Maskierung maskierung);
    /// Whether the transcoder says that ISO-8859-15 holds `zeichen`.
    bool darstellbar(char16_t zeichen);
    void schreibeReferenz(std::uint32_t zeichen);
    /// Whether something was to be written without references that the encoding cannot hold.
    bool fehlgeschlagen() const { return fehlgeschlagen_; }

private:
    /// What a character becomes: a byte, or one of these.
    static constexpr std::int16_t UNBEKANNT = -3;
    static constexpr std::int16_t FEHLT = -2;
    static constexpr std::int16_t ENTFAELLT = -1;
    static constexpr std::int16_t UNLESBAR = -4;

    std::int16_t abbild(char16_t zeichen);
    bool maskiert(char16_t zeichen, Maskierung maskierung) const;

    std::string* ziel_;
    bool xml11_;
    bool fehlgeschlagen_ = false;
    /// Filled as characters turn up, since asking the transcoder costs a call each. On the heap: at 128 KiB
    /// it would take most of a small thread's stack.
    std::vector<std::int16_t> abbilder_ = std::vector<std::int16_t>(0x10000, UNBEKANNT);
};

}  // namespace tarvik::pomu2
