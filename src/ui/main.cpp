#include "datafolder.h"
#include "help.h"
#include "solutions.h"

#include <QApplication>

TfSolutions *fSolutions = nullptr;
TfHelp *fHelp = nullptr;

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Titrella"));
    QApplication::setApplicationVersion(QStringLiteral(TITRELLA_VERSION));
    UseInstalledDataUnlessHere();

    TfSolutions solutions;
    fSolutions = &solutions;
    solutions.show();
    TfHelp help;
    fHelp = &help;
    solutions.setHelpWindow(&help);

    return QApplication::exec();
}
