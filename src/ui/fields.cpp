#include "fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

namespace {

const QColor ResultBackground(255, 251, 240);

} // namespace

void setResultLook(QLineEdit *field, bool result, bool outOfDate)
{
    QPalette palette = QApplication::palette(field);
    if (result) {
        const QColor text = outOfDate ? palette.color(QPalette::Disabled, QPalette::Text) : QColor(Qt::black);
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            palette.setColor(group, QPalette::Base, ResultBackground);
            palette.setColor(group, QPalette::Text, text);
        }
    }
    field->setPalette(palette);
}

void setResultState(QLineEdit *field, bool result)
{
    field->setReadOnly(result);
    field->setFocusPolicy(result ? Qt::ClickFocus : Qt::StrongFocus);
    setResultLook(field, result);
}

NumberFormat regionalNumbers()
{
    const QLocale locale;
    return { locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString() };
}
