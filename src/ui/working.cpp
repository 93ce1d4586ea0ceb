#include "working.h"

#include "ui_working.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

TfWorking::TfWorking(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfWorking>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);

    // Room for most lines whole and the whole working of a press, within the screen.
    const QFontMetrics metrics = ui->edWorking->fontMetrics();
    const QRect screenArea = screen()->availableGeometry();
    resize(std::min(std::max(width(), metrics.averageCharWidth() * 120), screenArea.width() * 9 / 10),
        std::min(std::max(height(), metrics.lineSpacing() * 48), screenArea.height() * 85 / 100));

    connect(ui->btWorkingClose, &QPushButton::clicked, this, &TfWorking::btWorkingCloseClick);
}

// Escape hides the window whose key it is; a shortcut would take it from any
// window that happens to be active.
void TfWorking::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btWorkingCloseClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

TfWorking::~TfWorking() = default;

void TfWorking::placeBeside(const QRect &window)
{
    const QRect screenArea = screen()->availableGeometry();
    QPoint place(window.right() + 12, window.top());
    if (place.x() + frameGeometry().width() > screenArea.right())
        place.setX(screenArea.right() - frameGeometry().width()); // over the window's right side only
    place.setX(std::clamp(place.x(), screenArea.left(), std::max(screenArea.left(), screenArea.right() - width())));
    place.setY(std::clamp(place.y(), screenArea.top(), std::max(screenArea.top(), screenArea.bottom() - height())));
    move(place);
}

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
