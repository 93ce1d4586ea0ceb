#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class TfWorking;
}

// How the results of the last Compute came about, as the core explains them.
// Built on first use; closing it (its close box, Close or Escape) only hides
// it, and it never ends the program.
class TfWorking : public QWidget {
    Q_OBJECT

public:
    explicit TfWorking(QWidget *parent = nullptr);
    ~TfWorking() override;

    // Beside the given window when the screen has room, else at the screen's right edge.
    void placeBeside(const QRect &window);

    // Replaces the text, keeping the place the reader scrolled to.
    void showLines(const std::vector<std::string> &lines);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void btWorkingCloseClick();

    std::unique_ptr<Ui::TfWorking> ui;
};
