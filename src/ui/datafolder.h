#pragma once

// The data files are read from the working directory. An installed program
// started elsewhere (a terminal in the home folder) moves there into its
// installed data folder, <prefix>/share/titrella beside <prefix>/bin; a folder
// that holds its own elements.txt and solvents.txt keeps them.
void UseInstalledDataUnlessHere();
