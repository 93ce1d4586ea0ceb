// Writes a pseudo-translation of a .ts file: every text of the program, as
// lupdate extracted it, wrapped in "⟦" and "⟧" and lengthened by about 40 %.
// A window shown under it tells at a glance which texts escaped tr() (they
// show unwrapped) and whether its layout holds longer texts. The text inside
// the brackets stays whole, so %1 placeholders and the '&' of a mnemonic keep
// working; trailing punctuation stays last, after the closing bracket.
//
//   "&Help"                  -> "⟦&Help⟧"
//   "Solution concentration:" -> "⟦Solution concentration~~~~~~~⟧:"
//   "Row %1: %2!"            -> "⟦Row %1: %2~~⟧!"
//
//   pseudots INPUT.ts OUTPUT.ts

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <vector>

namespace {

struct Message {
    QString Source;
    QString Comment;
    bool Numerus = false;
};

struct Context {
    QString Name;
    std::vector<Message> Messages;
};

QString pseudo(const QString &text)
{
    if (text.isEmpty())
        return text;
    qsizetype end = text.size();
    while (end > 0 && QStringLiteral(".:!?…").contains(text[end - 1]))
        --end;
    const QString core = text.left(end);
    const qsizetype added = (core.size() * 4 + 5) / 10; // about 40 %, the brackets included
    return QStringLiteral("⟦") + core + QString(qMax<qsizetype>(0, added - 2), QLatin1Char('~')) + QStringLiteral("⟧")
        + text.mid(end);
}

bool read(const QString &path, std::vector<Context> &contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            contexts.emplace_back();
        } else if (name == QLatin1String("name") && !contexts.empty()) {
            contexts.back().Name = xml.readElementText();
        } else if (name == QLatin1String("message") && !contexts.empty()) {
            Message message;
            message.Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            contexts.back().Messages.push_back(message);
        } else if (name == QLatin1String("source") && !contexts.empty() && !contexts.back().Messages.empty()) {
            contexts.back().Messages.back().Source = xml.readElementText();
        } else if (name == QLatin1String("comment") && !contexts.empty() && !contexts.back().Messages.empty()) {
            contexts.back().Messages.back().Comment = xml.readElementText();
        } else if (name == QLatin1String("translation") || name == QLatin1String("location")
            || name == QLatin1String("extracomment") || name == QLatin1String("translatorcomment")) {
            xml.skipCurrentElement();
        }
    }
    return !xml.hasError();
}

bool write(const QString &path, const std::vector<Context> &contexts)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    xml.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    for (const Context &context : contexts) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), context.Name);
        for (const Message &message : context.Messages) {
            xml.writeStartElement(QStringLiteral("message"));
            if (message.Numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            xml.writeTextElement(QStringLiteral("source"), message.Source);
            if (!message.Comment.isEmpty())
                xml.writeTextElement(QStringLiteral("comment"), message.Comment);
            if (message.Numerus) {
                xml.writeStartElement(QStringLiteral("translation"));
                for (int form = 0; form < 2; ++form)
                    xml.writeTextElement(QStringLiteral("numerusform"), pseudo(message.Source));
                xml.writeEndElement();
            } else {
                xml.writeTextElement(QStringLiteral("translation"), pseudo(message.Source));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return file.error() == QFile::NoError;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: pseudots INPUT.ts OUTPUT.ts\n", stderr);
        return 2;
    }
    std::vector<Context> contexts;
    if (!read(arguments[1], contexts)) {
        std::fprintf(stderr, "pseudots: cannot read %s\n", qPrintable(arguments[1]));
        return 1;
    }
    if (!write(arguments[2], contexts)) {
        std::fprintf(stderr, "pseudots: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
