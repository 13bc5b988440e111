#pragma once

namespace engine {

/// Logs and counts the exception that is being handled.
void ReportException();

/// How many exceptions the engine has caught in this run.
int CaughtExceptionCount();
/// What the last of them said.
const char* LastCaughtException();

/// Calls into game code. An exception ends that call only.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        ReportException();
    }
}

}  // namespace engine
