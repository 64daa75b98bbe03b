// Xerces builds every character class of its regular expressions when it is initialised: some 13 million
// instructions, nearly half of what a whole `process` of a typical declaration costs, although its map of
// classes builds a category by itself when one of its classes is first asked for. The link
// (util/CMakeLists.txt) routes two references of the static archive's initialisation and the one accessor of
// the map through the functions below, so the map is made without the eager build where a regular expression
// first asks for it, and the set-up of the regular expressions, which only looks up the class of word
// characters to keep it in a member that nothing reads, is left out.
//
// The symbols name Xerces 3.2, which the build requires (docs/architecture.md, "Upgrading Xerces").

#include <mutex>

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMemory.hpp>
#include <xercesc/util/XercesVersion.hpp>
#include <xercesc/util/regx/RangeTokenMap.hpp>

static_assert(
    XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
    "the link routes symbols of Xerces 3.2 by name: see \"Upgrading Xerces\" in docs/architecture.md");

namespace tarvik::util::xml::lazy {

// The map's constructor and its one instance, under their linker names: the constructor is protected,
// the instance private to Xerces' initialiser.
void makeRangeTokenMap(xercesc::RangeTokenMap* map, xercesc::MemoryManager* manager) __asm__(
    "_ZN11xercesc_3_213RangeTokenMapC1EPNS_13MemoryManagerE");
extern xercesc::RangeTokenMap* rangeTokenMap __asm__("_ZN11xercesc_3_213RangeTokenMap9fInstanceE");

// What the archive calls in place of its own.
__attribute__((visibility("hidden"))) void leaveRangeTokensUnmade() __asm__(
    "__wrap__ZN11xercesc_3_214XMLInitializer23initializeRangeTokenMapEv");
__attribute__((visibility("hidden"))) void skipWordClass() __asm__(
    "__wrap__ZN11xercesc_3_214XMLInitializer27initializeRegularExpressionEv");
__attribute__((visibility("hidden"))) xercesc::RangeTokenMap* unbuiltRangeTokens() __asm__(
    "__wrap__ZN11xercesc_3_213RangeTokenMap8instanceEv");

void leaveRangeTokensUnmade() {}

void skipWordClass() {}

// As Xerces' own initialisation, less buildTokenRanges(), on the first call from any thread, and again after
// a termination, which deletes the map. The memory comes from XMemory, as Xerces' `delete` expects.
xercesc::RangeTokenMap* unbuiltRangeTokens() {
    static std::mutex making;
    const std::lock_guard<std::mutex> lock(making);
    if (rangeTokenMap == nullptr) {
        xercesc::MemoryManager* manager = xercesc::XMLPlatformUtils::fgMemoryManager;
        void* memory = xercesc::XMemory::operator new(sizeof(xercesc::RangeTokenMap), manager);
        try {
            makeRangeTokenMap(static_cast<xercesc::RangeTokenMap*>(memory), manager);
        } catch (...) {
            xercesc::XMemory::operator delete(memory, manager);
            throw;
        }
        rangeTokenMap = static_cast<xercesc::RangeTokenMap*>(memory);
    }
    return rangeTokenMap;
}

}  // namespace tarvik::util::xml::lazy
