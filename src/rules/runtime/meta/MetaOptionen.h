#pragma once

namespace vaduravozu_22_0 {

struct MetaOptionen {
    /// The formal check passes over a field that the rule set lacks, instead of failing.
    bool ignoriereUnbekannteFelder = false;
    /// The data type is a source of the value transfer.
    bool istQuellDatenart = false;
    /// The data type lists the keys QuellDatenarten, ZielDatenart and ZuordnungEinfuelldaten among its own.
    bool mitZuordnungsSchluesseln = false;
};

}  // namespace vaduravozu_22_0
