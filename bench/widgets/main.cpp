// A generic main window with as many widgets of each kind as the main window's
// form (42 labels, 21 line edits, 5 drop-down lists with 14 choices, a button,
// 9 menus with 21 items and 3 separators), built in code in a plain grid with
// the default font and no properties set: the yardstick for what the form
// itself costs over any window of its size in bench/startup.sh.

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <array>

namespace {

constexpr int Labels = 42;
constexpr int LineEdits = 21;
constexpr std::array ComboChoices = { 4, 4, 2, 1, 3 };
constexpr int Rows = 14;

QString numbered(const char *kind, int number)
{
    return QString::fromLatin1(kind) + QLatin1Char(' ') + QString::number(number);
}

void addItems(QMenu *menu, int count, int &numberOfItems)
{
    for (int i = 0; i < count; ++i)
        menu->addAction(numbered("Item", ++numberOfItems));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);

    QMainWindow window;
    auto *central = new QWidget(&window);
    auto *grid = new QGridLayout(central);
    // Each row of a column group: a label, then a field or nothing.
    for (int i = 0; i < Labels; ++i)
        grid->addWidget(new QLabel(numbered("Label", i + 1), central), i % Rows, 2 * (i / Rows));
    int cell = 0;
    const auto place = [&](QWidget *field) {
        grid->addWidget(field, cell % Rows, 2 * (cell / Rows) + 1);
        ++cell;
    };
    for (int i = 0; i < LineEdits; ++i)
        place(new QLineEdit(central));
    int choice = 0;
    for (const int choices : ComboChoices) {
        auto *combo = new QComboBox(central);
        for (int i = 0; i < choices; ++i)
            combo->addItem(numbered("Choice", ++choice));
        place(combo);
    }
    place(new QPushButton(QStringLiteral("Button"), central));
    window.setCentralWidget(central);

    // File, Edit, Options with four submenus, Tools, Help.
    int items = 0;
    QMenuBar *bar = window.menuBar();
    addItems(bar->addMenu(QStringLiteral("Menu 1")), 1, items);
    addItems(bar->addMenu(QStringLiteral("Menu 2")), 1, items);
    QMenu *options = bar->addMenu(QStringLiteral("Menu 3"));
    for (const int count : { 3, 5, 4, 3 }) {
        QMenu *submenu = options->addMenu(numbered("Submenu", int(options->actions().size()) + 1));
        addItems(submenu, count, items);
        if (count != 5)
            submenu->insertSeparator(submenu->actions().last());
    }
    addItems(bar->addMenu(QStringLiteral("Menu 4")), 2, items);
    addItems(bar->addMenu(QStringLiteral("Menu 5")), 2, items);

    window.setWindowTitle(QStringLiteral("Bare Widgets"));
    window.show();

    return QApplication::exec();
}
