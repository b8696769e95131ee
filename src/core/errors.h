// The exception types of the platform layer and the messages they carry.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// Every failure of the program is an Exception carrying the message that the error box shows.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number of its kind.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A non-zero finite value divided by zero.
class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

// A finite value too large to be stored in single precision.
class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};

// The graphics system refused a resource (an image of the asked size, a timer).
class EOutOfResources : public Exception {
public:
    explicit EOutOfResources(const std::string& message = "Out of system resources")
        : Exception(message) {}
};

// A file that cannot be created, and a write that stopped short. Beside the platform's message
// each may carry the system's reason in the student's words (core/filereasons.h), empty when
// the system gave none.
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& message, std::string reason = {})
        : Exception(message), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};
class EWriteError : public Exception {
public:
    explicit EWriteError(std::string reason = {})
        : Exception("Stream write error"), reason_(std::move(reason)) {}
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
};

// Replaces %s in a message format by the given text, once.
std::string FormatMessage(const std::string& format, const std::string& text);

// The text of the error box for a failure's message: a period is appended when the message is
// not empty and its last character sorts after ".".
std::string ErrorBoxText(const std::string& message);
