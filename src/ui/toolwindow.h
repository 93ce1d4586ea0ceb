#pragma once

#include <QWidget>

#include <string>
#include <vector>

// What every secondary window shares: a window of its own with a title bar,
// the system menu and a close box only; closing it (close box, its Close
// button, Escape) only hides it, and it never ends the program. The main
// window builds each on first use, as its child: it owns them, and they end
// with it.
class TToolWindow : public QWidget {
    Q_OBJECT

public:
    ~TToolWindow() override;

    // Shows the window in front of the others, non-modal. At its first showing
    // a window that has no place of its own goes beside the main window, when
    // the screen has room for it there; else the desktop places it.
    void showInFront();

    // Puts the window's own results on the clipboard; false when it has none to copy.
    virtual bool copyResults();

    // The window's section for Show working; none by default.
    virtual std::vector<std::string> workingLines() const;

signals:
    // After each Compute of the window's own, made or refused: its working may have changed.
    void computed();

protected:
    explicit TToolWindow(QWidget *mainWindow);

    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeBesideMainWindow();

    bool m_shownBefore = false;
};
