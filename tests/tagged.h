#pragma once

#include "text/translate.h"

#include <string>

// A translation that shows where each text went through it: "[context]text".
class TaggedTranslation final : public Translator {
public:
    std::string localized(const char *context, const char *text) const override
    {
        return "[" + std::string(context) + "]" + text;
    }
};
