#pragma once

#include "text/visible.h"

#include <stdexcept>
#include <string>
#include <string_view>

// Errors that the core raises and does not catch: a data file that cannot be
// read, a field that does not convert. The window shows their message in its
// error report and lets the user go on or end the program.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "File not found" and its kin.
class InOutError : public RunError {
public:
    using RunError::RunError;
};

// "\"abc\" is an invalid integer", "\"abc\" is an invalid float".
class ConvertError : public RunError {
public:
    using RunError::RunError;
};

// "\"<text>\" <what>", the form of every conversion error's message; control
// characters of the text are shown as their pictures (see VisibleControls).
inline std::string QuotedMessage(std::string_view text, std::string_view what)
{
    const std::string shown = VisibleControls(text);
    std::string message;
    message.reserve(shown.size() + what.size() + 3);
    message.append("\"").append(shown).append("\" ").append(what);
    return message;
}
