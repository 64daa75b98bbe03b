#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/print2/data/DataSetService.h"

namespace tarvik::print2 {

/// One instance of a form, or one sub-area of that.
struct FormInstance {
    int lfdNr = 1;
    std::optional<int> untersachbereich;

    bool operator==(const FormInstance&) const = default;
    bool operator<(const FormInstance& other) const {
        return lfdNr != other.lfdNr ? lfdNr < other.lfdNr : untersachbereich < other.untersachbereich;
    }
};

/// The values of a block, read once and found by their place.
class ValueIndex {
public:
    struct Value {
        FieldRecord record;
        int row;
        bool printed = false;
    };

    explicit ValueIndex(const iface::IPrintDaten& daten);

    /// Gives `service` the first value of each field.
    void publish(DataSetServiceTarvikDataImpl& service) const;

    /// Those that have a value, each form instance before its sub-areas.
    std::set<FormInstance> instancesOf(std::string_view form) const;
    /// Null where there is none.
    Value* find(const FormInstance& instance, std::string_view id, int row) const;
    bool hasAnyRow(const FormInstance& instance, std::string_view id) const;
    /// Where at least one of the fields has a value.
    std::set<int> rowsOf(const FormInstance& instance, const std::vector<std::string>& ids) const;
    /// In the order of the block.
    std::vector<Value*> unprinted(std::string_view form);

private:
    using Place = std::tuple<FormInstance, std::string_view, int>;

    std::deque<Value> values_;
    /// The names point into values_.
    std::map<Place, Value*> byPlace_;
};

}  // namespace tarvik::print2
