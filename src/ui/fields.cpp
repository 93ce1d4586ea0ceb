#include "fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

namespace {

const QColor ResultBackground(255, 251, 240);

} // namespace

namespace {

// The two result palettes, built once from the desktop's palette of a line
// edit and shared by every result field; built again if the desktop's changes.
const QPalette &resultPalette(const QPalette &desktop, bool outOfDate)
{
    static QPalette looks[2];
    static qint64 madeFrom[2] = { -1, -1 };
    if (madeFrom[outOfDate] != desktop.cacheKey()) {
        QPalette palette = desktop;
        const QColor text = outOfDate ? desktop.color(QPalette::Disabled, QPalette::Text) : QColor(Qt::black);
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            palette.setColor(group, QPalette::Base, ResultBackground);
            palette.setColor(group, QPalette::Text, text);
        }
        looks[outOfDate] = palette;
        madeFrom[outOfDate] = desktop.cacheKey();
    }
    return looks[outOfDate];
}

} // namespace

void setResultLook(QLineEdit *field, bool result, bool outOfDate)
{
    const QPalette desktop = QApplication::palette(field);
    field->setPalette(result ? resultPalette(desktop, outOfDate) : desktop);
}

void setResultState(QLineEdit *field, bool result)
{
    field->setReadOnly(result);
    field->setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
    setResultLook(field, result);
}

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

NumberFormat regionalNumbers()
{
    const QLocale locale;
    return { locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString() };
}
