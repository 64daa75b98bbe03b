// What the static Xerces archive takes from outside, provided here so that it needs no more than ICU.
//
// The archive fetches URLs through libcurl, and libcurl brings TLS, Kerberos and LDAP into every process.
// Nothing here opens a URL: parsers resolve no entities from outside, and initializeXerces() removes the
// network accessor, so Xerces refuses a URL before it gets this far. These stand-ins answer the archive's
// references in place of libcurl, and each one fails. They are hidden, so that a program which loads the
// real libcurl as well still gets its own.
//
// The archive's own panic handler is built for programs only (it reaches stderr in a way that a shared
// library cannot link), so this file defines it.

#include <cstdio>
#include <cstdlib>
#include <new>

#include <xercesc/util/DefaultPanicHandler.hpp>
#include <xercesc/util/XercesVersion.hpp>

static_assert(XERCES_VERSION_MAJOR == 3 && XERCES_VERSION_MINOR == 2,
              "this stands in for what the archive of Xerces 3.2 takes from outside: see \"Upgrading "
              "Xerces\" in docs/architecture.md");

namespace XERCES_CPP_NAMESPACE {

void DefaultPanicHandler::panic(const PanicHandler::PanicReasons reason) {
    // Xerces makes its static data at its first use, which may be in the middle of a request. Where it
    // cannot make them, or the transcoding service or the local code page's transcoder that comes before
    // them, memory has run out: the request answers that rather than ending the process. Each of these is
    // raised only while Xerces is initialised, whose caller gives back what was made (Xerces.cpp).
    if (reason == PanicHandler::Panic_AllStaticInitErr || reason == PanicHandler::Panic_NoTransService
        || reason == PanicHandler::Panic_NoDefTranscoder) {
        throw std::bad_alloc();
    }
    std::fprintf(stderr, "Xerces cannot go on: %s\n", PanicHandler::getPanicReasonString(reason));
    std::exit(EXIT_FAILURE);
}

}  // namespace XERCES_CPP_NAMESPACE

namespace {

constexpr int FAILED_INIT = 2;  // CURLE_FAILED_INIT
constexpr int BAD_HANDLE = 1;   // CURLM_BAD_HANDLE

}  // namespace

// The handles are opaque, and every result is an int or a pointer, as in libcurl's C interface.
#define TARVIK_NO_CURL extern "C" __attribute__((visibility("hidden")))

TARVIK_NO_CURL int curl_global_init(long /*flags*/) {
    return FAILED_INIT;
}
TARVIK_NO_CURL void curl_global_cleanup() {}

TARVIK_NO_CURL void* curl_easy_init() {
    return nullptr;
}
TARVIK_NO_CURL void curl_easy_cleanup(void* /*easy*/) {}
TARVIK_NO_CURL int curl_easy_setopt(void* /*easy*/, int /*option*/, ...) {
    return FAILED_INIT;
}
TARVIK_NO_CURL int curl_easy_getinfo(void* /*easy*/, int /*info*/, ...) {
    return FAILED_INIT;
}

TARVIK_NO_CURL void* curl_multi_init() {
    return nullptr;
}
TARVIK_NO_CURL int curl_multi_cleanup(void* /*multi*/) {
    return BAD_HANDLE;
}
TARVIK_NO_CURL int curl_multi_add_handle(void* /*multi*/, void* /*easy*/) {
    return BAD_HANDLE;
}
TARVIK_NO_CURL int curl_multi_remove_handle(void* /*multi*/, void* /*easy*/) {
    return BAD_HANDLE;
}
TARVIK_NO_CURL int curl_multi_perform(void* /*multi*/, int* /*running*/) {
    return BAD_HANDLE;
}
TARVIK_NO_CURL int curl_multi_fdset(void* /*multi*/, void* /*read*/, void* /*write*/, void* /*error*/,
                                    int* /*highest*/) {
    return BAD_HANDLE;
}
TARVIK_NO_CURL int curl_multi_timeout(void* /*multi*/, long* /*milliseconds*/) {
    return BAD_HANDLE;
}
TARVIK_NO_CURL void* curl_multi_info_read(void* /*multi*/, int* /*left*/) {
    return nullptr;
}

TARVIK_NO_CURL void* curl_slist_append(void* /*list*/, const char* /*text*/) {
    return nullptr;
}
TARVIK_NO_CURL void curl_slist_free_all(void* /*list*/) {}
