#pragma once

#include "calc/resultstable.h"

#include <string>

namespace Ui {
class TfSolutions;
}

// The result fields of the main window as it shows them: texts, unit labels
// or unit lists, and whether each is out of date.
TShownResults ReadShownResults(const Ui::TfSolutions &ui);

// Puts a text on the clipboard twice: as plain text and as HTML.
void PutOnClipboard(const std::string &plainText, const std::string &html);

// Puts the table on the clipboard as tab-separated plain text and as HTML.
void PutOnClipboard(const TResultsTable &table);
