#include "datafolder.h"

#include "qttext.h"

#include "chemdata/tables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

bool holdsDataFiles(const QDir &folder)
{
    return folder.exists(qt(ElementsFileName)) && folder.exists(qt(SolventsFileName));
}

} // namespace

void UseInstalledDataUnlessHere()
{
    if (holdsDataFiles(QDir::current()))
        return;
    const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/" TITRELLA_INSTALLED_DATA));
    if (holdsDataFiles(installed))
        QDir::setCurrent(installed.absolutePath());
}
