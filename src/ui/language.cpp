#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// "pt-BR" and "pt_BR.UTF-8" both name titrella_pt_BR; a file for the whole
// language ("de") also serves its regions ("de-CH"), by QTranslator's lookup.
QString fileLanguage(const QString &language)
{
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name.left(name.indexOf(QLatin1Char('.')));
}

bool isSourceLanguage(const QString &language)
{
    return language == QLatin1String("C") || language == QLatin1String("POSIX")
        || language.section(QLatin1Char('_'), 0, 0) == QLatin1String("en");
}

QTranslator *loaded(const QString &base, const QString &language, const QString &folder, QObject *owner)
{
    auto *translator = new QTranslator(owner);
    if (translator->load(base + QLatin1Char('_') + language, folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QList<QTranslator *> InstallTranslations(const QStringList &languages, QObject *owner)
{
    QList<QTranslator *> installed;
    for (const QString &preferred : languages) {
        const QString language = fileLanguage(preferred);
        if (language.isEmpty() || isSourceLanguage(language))
            break;
        QTranslator *own = loaded(QStringLiteral("titrella"), language, QStringLiteral(":/i18n"), owner);
        if (!own)
            continue;
        QCoreApplication::installTranslator(own);
        installed.append(own);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (QTranslator *qt = loaded(QStringLiteral("qtbase"), language, qtFolder, owner)) {
            QCoreApplication::installTranslator(qt);
            installed.append(qt);
        }
        break;
    }
    return installed;
}

void InstallUserLanguage(QObject *owner)
{
    InstallTranslations(QLocale::system().uiLanguages(), owner);
}

std::string QtTranslation::localized(const char *context, const char *text) const
{
    return QCoreApplication::translate(context, text).toStdString();
}
