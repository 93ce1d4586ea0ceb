#pragma once

#include "text/numberreader.h"

#include <QString>

#include <string_view>

// The core's UTF-8 text as a QString.
QString qt(std::string_view text);

// How numbers are typed and shown under the user's regional settings (QLocale).
NumberFormat regionalNumbers();
