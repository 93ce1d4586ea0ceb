#pragma once

#include "calc/resultstable.h"

namespace Ui {
class TfSolutions;
}

// The inputs and results of the main window as it shows them: captions
// without their mnemonic marks, texts, and unit labels or unit lists.
TShownWindow ReadShownWindow(const Ui::TfSolutions &ui, bool formulasListed);

// Puts the table on the clipboard twice: as tab-separated plain text and as HTML.
void PutOnClipboard(const TResultsTable &table);
