#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Marks a text of the core for translation without translating it here: the
// text stays as written, and lupdate files it under `context` (it reads the
// macro as QT_TRANSLATE_NOOP). The window layer translates it at the moment
// it shows the text, through a Translator.
#define TITRELLA_NOOP(context, text) text

// Turns a text marked with TITRELLA_NOOP into the user's language. The core
// takes one as a parameter wherever it composes words; the windows hand in
// one backed by Qt's translations, the tests NoTranslation().
class Translator {
public:
    virtual ~Translator() = default;
    // Not called translate(): lupdate takes any call of that name for Qt's own
    // and then misses the marked text inside it.
    virtual std::string localized(const char *context, const char *text) const = 0;
};

// The texts as written, in English.
const Translator &NoTranslation();

// The pattern with %1 to %9 replaced by the arguments in order; "%%" is one
// "%", and a number without its argument stays as written.
//   FillIn("Row %1: %2!", {"3", "empty"}) -> "Row 3: empty!"
//   FillIn("50 %%", {})                  -> "50 %"
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
