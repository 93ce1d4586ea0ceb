#pragma once

#include "text/messages.h"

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
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Message &message : messages)
            result.push_back(message.Text);
        return result;
    }

    std::vector<Message> messages;
};
