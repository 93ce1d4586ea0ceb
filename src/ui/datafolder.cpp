#include "datafolder.h"

#include "chemdata/tables.h"

#include <QCoreApplication>
#include <QDir>

namespace {

bool holdsDataFiles(const QDir &folder)
{
    return folder.exists(QString::fromUtf8(ElementsFileName.data(), qsizetype(ElementsFileName.size())))
        && folder.exists(QString::fromUtf8(SolventsFileName.data(), qsizetype(SolventsFileName.size())));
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
