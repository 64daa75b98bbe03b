#pragma once

#include <stdexcept>
#include <string>

namespace vaduravozu_22_0 {

/// A failure of a rule set as a whole. Findings about a declaration are never exceptions.
class VelkaRulesException : public std::runtime_error {
public:
    VelkaRulesException(std::string applikation, std::string veranlagungsjahr, std::string datenart,
                        const std::string& meldung);

    /// what(), preceded by the names of the rule set.
    std::string getMeldung() const;

    std::string applikation;
    std::string veranlagungsjahr;
    std::string datenart;
};

class ValidatorException : public VelkaRulesException {
public:
    using VelkaRulesException::VelkaRulesException;
};

class FeldInRegelMengeNichtDefiniertException : public ValidatorException {
public:
    FeldInRegelMengeNichtDefiniertException(std::string feldName, std::string applikation,
                                            std::string veranlagungsjahr, std::string datenart);

    std::string feldName;
};

}  // namespace vaduravozu_22_0
