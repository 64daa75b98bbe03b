// Xerces fills a table of the registered encoding names when it is initialised, although only a transcoder
// that is asked for under strict IANA names, which nothing here asks for, reads it. The link
// (util/CMakeLists.txt) routes the initialisation of that table and the one accessor of it through the
// functions below, so that it is built where it is first read.
//
// It saves some 0.4 million instructions of each process, which no timing of a whole `process` of a typical
// declaration can tell; but without it, a read and check of the largest one through a kept Host took 1 to 5 %
// longer, which is what keeps it.
//
// The symbols name Xerces 3.2, which the build requires (docs/architecture.md, "Upgrading Xerces").

#include <mutex>
#include <new>

#include <xercesc/util/EncodingValidator.hpp>
#include <xercesc/util/XercesVersion.hpp>

static_assert(
    XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
    "the link routes symbols of Xerces 3.2 by name: see \"Upgrading Xerces\" in docs/architecture.md");

namespace tarvik::util::xml::lazy {

// The constructor, which fills the table, and the one instance, under their linker names: both are private.
void makeEncodingValidator(xercesc::EncodingValidator* validator) __asm__(
    "_ZN11xercesc_3_217EncodingValidatorC1Ev");
extern xercesc::EncodingValidator* encodingValidator __asm__(
    "_ZN11xercesc_3_217EncodingValidator9fInstanceE");

// What the archive calls in place of its own.
__attribute__((visibility("hidden"))) void leaveEncodingNamesUnbuilt() __asm__(
    "__wrap__ZN11xercesc_3_214XMLInitializer27initializeEncodingValidatorEv");
__attribute__((visibility("hidden"))) xercesc::EncodingValidator* encodingNames() __asm__(
    "__wrap__ZN11xercesc_3_217EncodingValidator8instanceEv");

void leaveEncodingNamesUnbuilt() {}

// As Xerces' own initialisation, on the first call from any thread, and again after a termination, which
// deletes the instance as Xerces made it: with the global `new`.
xercesc::EncodingValidator* encodingNames() {
    static std::mutex building;
    const std::lock_guard<std::mutex> lock(building);
    if (encodingValidator == nullptr) {
        void* memory = ::operator new(sizeof(xercesc::EncodingValidator));
        try {
            makeEncodingValidator(static_cast<xercesc::EncodingValidator*>(memory));
        } catch (...) {
            ::operator delete(memory);
            throw;
        }
        encodingValidator = static_cast<xercesc::EncodingValidator*>(memory);
    }
    return encodingValidator;
}

}  // namespace tarvik::util::xml::lazy
