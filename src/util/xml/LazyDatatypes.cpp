// Xerces builds the validators of every built-in schema type when it is initialised: some 4 million
// instructions, a quarter of a whole `process` of a typical declaration, most of it spent on the character
// classes that their patterns name. Only schema processing reads them, and whatever in Xerces reads them
// makes a DatatypeValidatorFactory first: a schema grammar owns one, and so do the model of a schema and the
// grammar resolver's lookup of a type. The link (util/CMakeLists.txt) routes the initialisation of these
// types, and of the attribute checks of schema documents that hold three of them, through the functions
// below, and the factory's constructor too, so that the first factory builds both. A parser reaches the types
// without a factory only through a validator that its user hands it, which nothing here does.
//
// The symbols name Xerces 3.2, as those of the other files of this folder that the link routes.

#include <mutex>

#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/util/XercesVersion.hpp>
#include <xercesc/validators/datatype/DatatypeValidatorFactory.hpp>

static_assert(
    XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
    "the link routes symbols of Xerces 3.2 by name: see \"Upgrading Xerces\" in docs/architecture.md");

namespace tarvik::util::xml::lazy {

using xercesc::DatatypeValidatorFactory;
using xercesc::MemoryManager;

// Xerces' own, under their linker names: the initialisers and terminators are private to its set-up.
void buildBuiltInTypes() __asm__(
    "__real__ZN11xercesc_3_214XMLInitializer34initializeDatatypeValidatorFactoryEv");
void buildAttributeChecks() __asm__(
    "__real__ZN11xercesc_3_214XMLInitializer31initializeGeneralAttributeCheckEv");
void dropBuiltInTypes() __asm__("_ZN11xercesc_3_214XMLInitializer33terminateDatatypeValidatorFactoryEv");
void dropAttributeChecks() __asm__("_ZN11xercesc_3_214XMLInitializer30terminateGeneralAttributeCheckEv");
void makeFactory(DatatypeValidatorFactory* factory, MemoryManager* manager) __asm__(
    "__real__ZN11xercesc_3_224DatatypeValidatorFactoryC1EPNS_13MemoryManagerE");

// What the archive calls in place of its own.
__attribute__((visibility("hidden"))) void leaveBuiltInTypesUnbuilt() __asm__(
    "__wrap__ZN11xercesc_3_214XMLInitializer34initializeDatatypeValidatorFactoryEv");
__attribute__((visibility("hidden"))) void leaveAttributeChecksUnbuilt() __asm__(
    "__wrap__ZN11xercesc_3_214XMLInitializer31initializeGeneralAttributeCheckEv");
__attribute__((visibility("hidden"))) void
makeFactoryOverBuiltInTypes(DatatypeValidatorFactory* factory, MemoryManager* manager) __asm__(
    "__wrap__ZN11xercesc_3_224DatatypeValidatorFactoryC1EPNS_13MemoryManagerE");

void leaveBuiltInTypesUnbuilt() {}
void leaveAttributeChecksUnbuilt() {}

// Builds both on the first call from any thread, and again after a termination, which deletes them. The
// attribute checks make a factory of their own while the lock is held, and find the types built. What fails
// half-way is dropped, so that the next factory tries again.
void makeFactoryOverBuiltInTypes(DatatypeValidatorFactory* factory, MemoryManager* manager) {
    static std::recursive_mutex building;
    {
        const std::lock_guard<std::recursive_mutex> lock(building);
        if (DatatypeValidatorFactory::getBuiltInRegistry() == nullptr) {
            try {
                buildBuiltInTypes();
                buildAttributeChecks();
            } catch (...) {
                dropAttributeChecks();
                dropBuiltInTypes();
                throw;
            }
        }
    }
    makeFactory(factory, manager);
}

}  // namespace tarvik::util::xml::lazy
