#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rules/runtime/evaluation/index/IndexBereich.h"
#include "rules/runtime/meta/mandatory/FeldMuster.h"

namespace vaduravozu_22_0 {

class MetaDatenartVZApp;

/// A local mandatory-field rule: where its condition fields are filled, its dependent fields are mandatory.
/// It must not outlive its metadata.
///
/// The ranges of form instances (first index) and rows (last index) are texts such as "1-5" or "3"; an empty
/// one means "0-0", and one that holds no number throws boost::bad_lexical_cast.
class MetaLokalePflichtInfo {
public:
    /// The index at an open level that none of the given fields reaches.
    static constexpr int UNGESETZT = -9;

    MetaLokalePflichtInfo(const MetaDatenartVZApp& meta, std::vector<FeldMuster> bedingungsFelder,
                          std::vector<FeldMuster> folgeFelder, std::string_view bereichErsterIndex,
                          std::string_view bereichLetzterIndex);
    /// A rule that, where it has no condition fields, holds in every declaration.
    static MetaLokalePflichtInfo unbedingt(const MetaDatenartVZApp& meta,
                                           std::vector<FeldMuster> bedingungsFelder,
                                           std::vector<FeldMuster> folgeFelder,
                                           std::string_view bereichErsterIndex,
                                           std::string_view bereichLetzterIndex);
    /// A rule that holds wherever the form is filled.
    static MetaLokalePflichtInfo fuerVordruck(const MetaDatenartVZApp& meta,
                                              std::vector<FeldMuster> folgeFelder,
                                              std::string_view vordruckName,
                                              std::string_view bereichErsterIndex);

    bool istUnbedingt() const { return unbedingt_ && bedingungsFelder_.empty(); }
    /// Empty unless made by fuerVordruck.
    const std::string& getVordruckName() const { return vordruckName_; }

    /// At each open level from the smallest to the largest index of `felder` that the rule admits; 1 at the
    /// other levels. The operations below evaluate the rule for each combination of this range.
    IndexBereich erzeugeIndexBereich(const IdentifierMenge& felder) const;

    /// Adds the dependent fields wherever the condition fields cover `felder`.
    void ergaenzePflichtfelder(const IdentifierMenge& felder, int usb, IdentifierMenge& ziel) const;
    /// Adds the condition fields wherever `felder` overlap the dependent fields.
    void ergaenzeBedingungsFelderBeiUeberschneidung(const IdentifierMenge& felder, int usb,
                                                    IdentifierMenge& ziel) const;
    /// Adds the condition fields wherever `felder` cover the dependent fields.
    void ergaenzeBedingungsFelderBeiAbdeckung(const IdentifierMenge& felder, int usb,
                                              IdentifierMenge& ziel) const;
    /// The rule is that form's, and `felder` overlap its dependent fields somewhere.
    bool vordruckFeldBetroffen(const IdentifierMenge& felder, std::string_view vordruckName, int usb) const;
    /// `felder` cover the dependent fields somewhere.
    bool folgeFelderAbgedeckt(const IdentifierMenge& felder, int usb) const;

private:
    struct Bereich {
        int von = 0;
        int bis = 0;

        static Bereich parse(std::string_view text);
        bool enthaelt(int index) const { return von <= index && index <= bis; }
    };

    /// The rule's fields for one combination.
    struct Instanz {
        IdentifierMenge bedingung;
        IdentifierMenge folge;
    };

    void merkeOffeneEbenen(const std::vector<FeldMuster>& muster);
    bool passtEbene(std::size_t ebene, const IdentifierImpl& feld) const;
    std::vector<Instanz> getInstanzen(const IdentifierMenge& felder, int usb) const;

    const IMetaDataValidierung* meta_;
    std::vector<FeldMuster> bedingungsFelder_;
    std::vector<FeldMuster> folgeFelder_;
    Bereich bereichErsterIndex_;
    Bereich bereichLetzterIndex_;
    bool unbedingt_ = false;
    std::string vordruckName_;
    std::set<std::size_t> offeneEbenen_;
};

/// What the keys AdditivPflichtfeld, AdditivPflichtmenge, VordruckPflichtfeld and VordruckPflichtmenge hold.
using LokalePflichtInfos = std::vector<MetaLokalePflichtInfo>;

}  // namespace vaduravozu_22_0
