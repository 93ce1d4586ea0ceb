#include "working.h"

#include "ui_working.h"

#include <QScrollBar>
#include <QShortcut>

TfWorking::TfWorking(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfWorking>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    // Room for a results line of about 90 characters before it wraps.
    const QFontMetrics metrics = ui->edWorking->fontMetrics();
    resize(std::max(width(), metrics.averageCharWidth() * 96), std::max(height(), metrics.lineSpacing() * 34));

    connect(ui->btWorkingClose, &QPushButton::clicked, this, &TfWorking::btWorkingCloseClick);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TfWorking::btWorkingCloseClick);
}

TfWorking::~TfWorking() = default;

void TfWorking::showLines(const std::vector<std::string> &lines)
{
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        text += QString::fromStdString(lines[i]);
    }
    if (text == ui->edWorking->toPlainText())
        return;
    const int scrolled = ui->edWorking->verticalScrollBar()->value();
    ui->edWorking->setPlainText(text);
    ui->edWorking->verticalScrollBar()->setValue(scrolled);
}

void TfWorking::btWorkingCloseClick()
{
    close();
}
