#pragma once

#include "text/numberreader.h"

#include <QString>

#include <string_view>

class QLineEdit;

// The look of a result field: cream while enabled, with dark text that stays
// readable under a dark theme; a disabled one looks disabled as usual. A
// result out of date shows its text in the disabled-text colour. False gives
// the field the desktop's look of an input field again.
void setResultLook(QLineEdit *field, bool result, bool outOfDate = false);

// A result field or an input field as a whole: read-only and out of the Tab
// order with the result look, or editable, a Tab stop, with the input look.
void setResultState(QLineEdit *field, bool result);

// The core's UTF-8 text as a QString.
QString qt(std::string_view text);

// How numbers are typed and shown under the user's regional settings (QLocale).
NumberFormat regionalNumbers();
