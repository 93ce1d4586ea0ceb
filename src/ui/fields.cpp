#include "fields.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>

namespace {

const QColor ResultBackground(255, 251, 240);

} // namespace

void setResultLook(QLineEdit *field, bool result)
{
    QPalette palette = QApplication::palette(field);
    if (result) {
        for (const QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
            palette.setColor(group, QPalette::Base, ResultBackground);
            palette.setColor(group, QPalette::Text, Qt::black);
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
