/*
 * Holds what a declaration carries beyond its field values: the texts of the Vorsatz, the private
 * Kennnummern and the fields whose sub-area could not be read. The texts are plain storage that
 * the setters fill and the getters lend, with no check or conversion between them. The two
 * collections are keyed by identifier and stand beside the values of the base class, so the
 * block's iterators do not visit them. The inherited comparison does not look at anything that is
 * added here.
 */
#pragma once

#include <map>
#include <stdexcept>

#include "pomu2/data/POMUDaten.h"

namespace tarvik::pomu2 {

/// A field was given a second private Kennnummer.
class PrivateKennnummerFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The data block of a declaration: adds the Vorsatz and the wishes for the return delivery.
/// Its texts are as they were delivered, untrimmed.
class POMUErklDaten : public POMUDaten {
public:
    using Untersachbereiche = std::multimap<POMUIdentifier, std::string>;

    // The base's prefix plays no part in the names given here, since getFeldBezeichner is
    // overridden and does not read it.
    POMUErklDaten() : POMUDaten({}) {}

    /// As ermittleFeldBezeichner: "0100070/1.1".
    std::string getFeldBezeichner(const IIdentifier& feld) const override;
    // Writes a heading of its own and then the base's lines. The Vorsatz texts and the private
    // Kennnummern do not appear in the log.
    void dump(iface::ILogger* logger) const override;

    /// Keeps the sender's own name for a field. Throws PrivateKennnummerFehler where it has one already.
    void addPrivateKennnummer(const IIdentifier& feld, std::string_view kennnummer);
    /// Empty where the field has none.
    std::string getPrivateKennnummer(const IIdentifier& feld) const;

    /// Notes a field that has no value here because its sub-area `usbText` is not a number.
    void addNotParsableUntersachbereich(const IIdentifier& feld, std::string_view usbText);
    /// Entries of equal identifiers stand in the order of adding.
    const Untersachbereiche& getNotParsableUntersachbereiche() const { return notParsableUntersachbereiche_; }

    // This getter and those below lend the member itself. A later call of the matching setter
    // changes the text behind the reference, so copy it where the earlier one is still needed.
    const std::string& getUnterfallart() const { return unterfallart_; }
    const std::string& getOrdNrArt() const { return ordNrArt_; }
    const std::string& getVorgang() const { return vorgang_; }
    const std::string& getStNr() const { return stNr_; }
    const std::string& getId() const { return id_; }
    const std::string& getIdEhefrau() const { return idEhefrau_; }
    const std::string& getZeitraum() const { return zeitraum_; }
    // Date and time are two separate texts that nothing here parses or compares, so a malformed
    // one is handed on as it came.
    const std::string& getErstelldatum() const { return erstelldatum_; }
    const std::string& getErstellzeit() const { return erstellzeit_; }
    const std::string& getAbsName() const { return absName_; }
    const std::string& getAbsStr() const { return absStr_; }
    // Kept as text and not as a number, so that a leading zero survives: "01234" stays "01234".
    const std::string& getAbsPlz() const { return absPlz_; }
    const std::string& getAbsOrt() const { return absOrt_; }
    const std::string& getCopyright() const { return copyright_; }
    const std::string& getBescheid() const { return bescheid_; }
    const std::string& getArtRueckuebermittlung() const { return artRueckuebermittlung_; }
    const std::string& getSchluesselRueckuebermittlung() const { return schluesselRueckuebermittlung_; }
    const std::string& getAdresseRueckuebermittlung() const { return adresseRueckuebermittlung_; }
    const std::string& getTeleNummer() const { return teleNummer_; }
    const std::string& getVersion() const { return version_; }

    // Each setter takes its text by value and moves it in, so a caller that is done with a string
    // can pass it with std::move and save a copy. A second call replaces the first text.
    void setUnterfallart(std::string text) { unterfallart_ = std::move(text); }
    void setOrdNrArt(std::string text) { ordNrArt_ = std::move(text); }
    void setVorgang(std::string text) { vorgang_ = std::move(text); }
    void setStNr(std::string text) { stNr_ = std::move(text); }
    void setId(std::string text) { id_ = std::move(text); }
    void setIdEhefrau(std::string text) { idEhefrau_ = std::move(text); }
    void setZeitraum(std::string text) { zeitraum_ = std::move(text); }
    void setErstelldatum(std::string text) { erstelldatum_ = std::move(text); }
    void setErstellzeit(std::string text) { erstellzeit_ = std::move(text); }
    void setAbsName(std::string text) { absName_ = std::move(text); }
    void setAbsStr(std::string text) { absStr_ = std::move(text); }
    void setAbsPlz(std::string text) { absPlz_ = std::move(text); }
    void setAbsOrt(std::string text) { absOrt_ = std::move(text); }
    void setCopyright(std::string text) { copyright_ = std::move(text); }
    void setBescheid(std::string text) { bescheid_ = std::move(text); }
    void setArtRueckuebermittlung(std::string text) { artRueckuebermittlung_ = std::move(text); }
    void setSchluesselRueckuebermittlung(std::string text) {
        schluesselRueckuebermittlung_ = std::move(text);
    }
    void setAdresseRueckuebermittlung(std::string text) { adresseRueckuebermittlung_ = std::move(text); }
    void setTeleNummer(std::string text) { teleNummer_ = std::move(text); }
    void setVersion(std::string text) { version_ = std::move(text); }

private:
    // All these texts start empty, so an empty one may mean that it was never set or that it was
    // delivered empty.
    std::string unterfallart_;
    std::string ordNrArt_;
    std::string vorgang_;
    std::string stNr_;
    std::string id_;
    std::string idEhefrau_;
    std::string zeitraum_;
    std::string erstelldatum_;
    std::string erstellzeit_;
    std::string absName_;
    std::string absStr_;
    std::string absPlz_;
    std::string absOrt_;
    std::string copyright_;
    std::string bescheid_;
    std::string artRueckuebermittlung_;
    std::string schluesselRueckuebermittlung_;
    std::string adresseRueckuebermittlung_;
    std::string teleNummer_;
    // Independent of the product version and the header version that the base class keeps in its
    // header.
    std::string version_;
    // Uses the same store type as the values, but is a separate one: a field may have a Kennnummer
    // here without having a value, and hasWert does not see it.
    FeldWerte privateKennnummern_;
    // A multimap, because one identifier may be noted several times, each time with its own text.
    // The keys are sorted by POMUIdentifier's operator<, so by name first.
    Untersachbereiche notParsableUntersachbereiche_;
};

}  // namespace tarvik::pomu2
