/*
 * Records the latest exception's text and the count for the run, then logs it.
 */
#include "engine/core/Guard.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

Static<int> caughtCount;
Static<std::string> lastCaught;

}  // namespace

void ReportException() {
    try {
        // Rethrowing reveals the type. This needs an exception in flight: outside a catch block it
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        lastCaught = error.what();
    } catch (...) {
        lastCaught = "an exception of an unknown type";
    }
    ++*caughtCount;
    Log::Error("Exception: {}", *lastCaught);
}

int CaughtExceptionCount() {
    return caughtCount;
}

const char* LastCaughtException() {
    return lastCaught->c_str();
}

}  // namespace engine
