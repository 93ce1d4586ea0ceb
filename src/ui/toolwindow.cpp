#include "toolwindow.h"

#include "placement.h"

#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// The inputs of the main window's two sides, by their names in its form.
constexpr const char *SoluteSide[]
    = { "cobSoluteType", "edSoluteFormula", "edSoluteDensity", "cobSoluteKind", "edSoluteQty", "cobUSoluteQty" };
constexpr const char *SolventSide[] = { "cobSolventName", "edSolventName", "edSolventDensity", "edSolventVolume" };

// What a secondary window must leave in view, in screen coordinates: the
// Compute button and the inputs of the side that holds the focus (the
// solute's, where the user starts, when neither does).
std::vector<QRect> keptClear(const QWidget *main)
{
    const auto onScreen
        = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    const auto named = [main](const char *name) { return main->findChild<QWidget *>(QString::fromLatin1(name)); };
    std::vector<QRect> rects;
    if (const QWidget *compute = named("btConcentration"))
        rects.push_back(onScreen(compute));
    const QWidget *focus = main->focusWidget();
    const bool solventSide = std::any_of(std::begin(SolventSide), std::end(SolventSide),
        [&](const char *name) { return focus && named(name) == focus; });
    for (const char *name :
        solventSide ? std::span<const char *const>(SolventSide) : std::span<const char *const>(SoluteSide)) {
        if (const QWidget *input = named(name); input && !input->isHidden())
            rects.push_back(onScreen(input));
    }
    return rects;
}

} // namespace

TToolWindow::TToolWindow(QWidget *mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_QuitOnClose, false);
    if (mainWindow)
        addActions(mainWindow->actions());
}

TToolWindow::~TToolWindow() = default;

void TToolWindow::showInFront()
{
    if (!m_shownBefore) {
        m_shownBefore = true;
        // A place given in the form or by the window itself is kept.
        if (!testAttribute(Qt::WA_Moved))
            placeByMainWindow();
    }
    show();
    raise();
    activateWindow();
}

void TToolWindow::placeByMainWindow()
{
    const QWidget *main = parentWidget();
    if (!main)
        return;
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    const std::vector<QRect> keep = keptClear(main);
    move(ToolWindowPlace(main->frameGeometry(), keep, frameGeometry().size(), main->screen()->availableGeometry()));
}

bool TToolWindow::copyResults()
{
    return false;
}

std::vector<std::string> TToolWindow::workingLines() const
{
    return {};
}

// Escape hides the window whose key it is; a shortcut would take it from any
// window that happens to be active.
void TToolWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
