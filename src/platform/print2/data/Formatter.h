#pragma once

#include <string>
#include <string_view>

#include "platform/plugin2/IPrintDaten.h"
#include "platform/print2/FormatState.h"
#include "platform/print2/data/DataField.h"

namespace tarvik::print2::businesslogic::formatter {

/// A field and its surroundings, all borrowed. The pointers may be null.
class FieldContext {
public:
    explicit FieldContext(const DataField& field) : field_(field) {}

    const DataField& getField() const { return field_; }
    const std::string& getVZ() const { return vz_; }
    void setVZ(std::string_view vz) { vz_ = vz; }
    FormatState* getFormatState() const { return state_; }
    void setFormatState(FormatState* state) { state_ = state; }
    const iface::IPrintDaten* getPrintDaten() const { return daten_; }
    void setPrintDaten(const iface::IPrintDaten* daten) { daten_ = daten; }

private:
    const DataField& field_;
    std::string vz_;
    FormatState* state_ = nullptr;
    const iface::IPrintDaten* daten_ = nullptr;
};

class TARVIK_EXPORT Formatter {
public:
    using Function = std::string(const FieldContext& context);

    explicit constexpr Formatter(Function& function) : function_(function) {}

    /// The value as a reader wants it. `kennzahlWert` becomes the value as it is transmitted.
    std::string format(const FieldContext& context, std::string& kennzahlWert) const {
        kennzahlWert = context.getField().getWert();
        return function_(context);
    }

private:
    Function& function_;
};

class TARVIK_EXPORT FormatterFactory {
public:
    /// For a field's type. Amounts get thousands points, enumerations their display text, and yes and no
    /// become words. Any other type, and a value that does not fit its type, is printed as it is.
    static const Formatter& getInstance(std::string_view typeId);
};

}  // namespace tarvik::print2::businesslogic::formatter
