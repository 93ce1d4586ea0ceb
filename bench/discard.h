#pragma once

#include "text/messages.h"

// Drops every message, so a benchmark measures the core and not a recorder.
class DiscardingReporter : public MessageReporter {
public:
    void showMessage(std::string_view, std::string_view, MessageIcon) override { }
};
