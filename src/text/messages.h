#pragma once

#include <string_view>

enum class MessageIcon { Error, Warning, Information };

// Where the core reports what it finds wrong with the user's input: a modal box
// with a caption, a one-line text, an icon and a single OK button in the
// window, a recorder in the tests. The call returns once the user has seen it.
class MessageReporter {
public:
    virtual ~MessageReporter() = default;
    virtual void showMessage(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
};
