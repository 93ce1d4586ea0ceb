#pragma once

#include "text/messages.h"

#include <functional>
#include <string>
#include <vector>

// Keeps every message the core reports, in order.
class MessageRecorder : public MessageReporter {
public:
    struct Message {
        std::string Caption;
        std::string Text;
        MessageIcon Icon;
    };

    void showMessage(std::string_view caption, std::string_view text, MessageIcon icon) override
    {
        messages.push_back({ std::string(caption), std::string(text), icon });
        if (onMessage)
            onMessage(messages.back());
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Message &message : messages)
            result.push_back(message.Text);
        return result;
    }

    std::vector<Message> messages;
    // Called while the message is shown, as a modal box would be.
    std::function<void(const Message &)> onMessage;
};
