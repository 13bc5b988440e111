#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

/// A value that the build's configuration should hold is not there.
class MissingValueInConfigurationException : public std::runtime_error {
public:
    std::exception_ptr innerException;

    explicit MissingValueInConfigurationException(const std::string& message = "A configuration value is missing",
                                                  std::exception_ptr inner = nullptr)
        : std::runtime_error(message), innerException(std::move(inner)) {}
};
