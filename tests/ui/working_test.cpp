#include "windowtest.h"

#include "calc/explain.h"
#include "workingwindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>

namespace {

// The main window with the first worked example entered: NaCl, molarity 5.3,
// water, 0.25 L, in the regional format of the test.
class Takeaway : public WindowTest {
protected:
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    QString number(const char *withPoint) const
    {
        return QString::fromLatin1(withPoint).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }

    void enterTableSalt()
    {
        type("edSoluteFormula", QStringLiteral("NaCl"));
        type("edSoluteQty", number("5.3"));
        type("edSolventVolume", number("0.25"));
    }

    TfWorking *workingWindow() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == QStringLiteral("fWorking"))
                return static_cast<TfWorking *>(widget);
        }
        return nullptr;
    }
    QPlainTextEdit *edWorking() const
    {
        return workingWindow() ? workingWindow()->findChild<QPlainTextEdit *>(QStringLiteral("edWorking")) : nullptr;
    }
    QStringList workingLines() const
    {
        return edWorking() ? edWorking()->toPlainText().split(QLatin1Char('\n')) : QStringList();
    }
    QString lineStarting(const QString &start) const
    {
        for (const QString &line : workingLines()) {
            if (line.startsWith(start))
                return line;
        }
        return QStringLiteral("(none)");
    }
};

class CopyResults : public Takeaway, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        Takeaway::SetUp();
        if (GetParam())
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        start();
    }
};

TEST_P(CopyResults, PutsPlainTextAndAnHtmlTableOnTheClipboard)
{
    enterTableSalt();
    compute();
    ASSERT_TRUE(errors.messages.empty());
    item("mEditCopyResults")->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasText());
    ASSERT_TRUE(data->hasHtml());

    const QString expected = number("NaCl in water\t\t\n"
                                    "Characteristic\tnone\t\n"
                                    "Formula (solute)\tNaCl\t\n"
                                    "Quantity is\tmolarity\t\n"
                                    "Molarity (solute)\t5.3\tM\n"
                                    "Name\twater\t\n")
        + QString::fromUtf8("Formula (solvent)\tH₂O\t\n")
        + number("Density\t1\tg/ml\n"
                 "Volume\t0.25\tL\n"
                 "Quantity (solute)\t1.325\tmol\n"
                 "Quantity (solvent)\t13.873\tmol\n"
                 "Mass (solute)\t77.433\tg\n"
                 "Mass (solvent)\t250\tg\n"
                 "Mole fraction\t0.087\t\n"
                 "Concentration\t309.732\tg/L\n"
                 "Molarity (result)\t5.3\tM\n"
                 "Molality\t5.3\tm\n"
                 "Normality\t\tN\n"
                 "Mole percentage\t8.718\t%\n"
                 "Mass percentage\t23.649\t%\n"
                 "Volume percentage\t\t%\n"
                 "Mass-volume percent\t30.973\t%\n"
                 "Molecular weight (solute)\t58.44\t\n"
                 "Molecular weight (solvent)\t18.02\t\n");
    EXPECT_EQ(data->text().toStdString(), expected.toStdString());

    const QString html = data->html();
    EXPECT_TRUE(html.contains(QStringLiteral("<table>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th colspan=\"3\" align=\"left\">NaCl in water</th>")));
    EXPECT_TRUE(html.contains(number("<tr><td>Concentration</td><td align=\"right\">309.732</td><td>g/L</td></tr>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>Normality</td><td align=\"right\"></td><td>N</td></tr>")));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 24);
}

TEST_P(CopyResults, CopiesWhatTheWindowShowsAfterAChangedUnitOrQuantityKind)
{
    enterTableSalt();
    compute();
    choose("cobUConcentration", QStringLiteral("mg/L"));
    choose("cobSoluteKind", QStringLiteral("volume"));
    type("edSoluteDensity", number("0.789"));
    item("mEditCopyResults")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    // The results of the last Compute as shown: the concentration follows its unit, the rest stay.
    EXPECT_TRUE(text.contains(number("\nConcentration\t309732\tmg/L\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(number("\nVolume (solute)\t5.3\tml\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(number("\nDensity (solute)\t0.789\tg/ml\n")));
    EXPECT_TRUE(text.contains(number("\nVolume (solvent)\t0.25\tL\n")));
}

TEST_P(CopyResults, EveryResultFieldsContextMenuOffersCopyAll)
{
    enterTableSalt();
    compute();
    for (const char *name : { "edQtySolute", "edMolarity", "edMassVolPercent", "edSoluteMolWeight" }) {
        SCOPED_TRACE(name);
        QGuiApplication::clipboard()->clear();
        QLineEdit *edit = field(name);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction *copyAll = nullptr;
        bool usualCopy = false;
        bool usualSelect = false;
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Copy all results"))
                copyAll = action;
            const QString shown = action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
            usualCopy = usualCopy || shown == QStringLiteral("Copy");
            usualSelect = usualSelect || shown == QStringLiteral("Select All");
        }
        EXPECT_TRUE(usualCopy && usualSelect) << "the usual entries stay";
        ASSERT_TRUE(copyAll);
        EXPECT_EQ(menu->actions().back(), copyAll);
        copyAll->trigger();
        menu->close();
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("NaCl in water\t\t\n")));
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, CopyResults, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "RegionalComma" : "Point"; });

using WorkingWindow = Takeaway;

TEST_F(WorkingWindow, MenusHoldTheNewItemsWithTheirKeys)
{
    start();
    QStringList titles;
    for (QAction *menu : window->menuBar()->actions())
        titles << menu->menu()->objectName();
    EXPECT_EQ(titles.join(QLatin1Char(' ')), QStringLiteral("mFile mEdit mOptions mTools mHelp"));
    EXPECT_EQ(find<QMenu>("mEdit")->title().remove(QLatin1Char('&')), QStringLiteral("Edit"));
    EXPECT_EQ(find<QMenu>("mTools")->title().remove(QLatin1Char('&')), QStringLiteral("Tools"));
    EXPECT_TRUE(find<QMenu>("mEdit")->actions().contains(item("mEditCopyResults")));
    EXPECT_TRUE(find<QMenu>("mTools")->actions().contains(item("mToolsWorking")));
    EXPECT_EQ(item("mEditCopyResults")->text().remove(QLatin1Char('&')), QStringLiteral("Copy results"));
    EXPECT_EQ(item("mToolsWorking")->text().remove(QLatin1Char('&')), QStringLiteral("Show working"));
    EXPECT_EQ(item("mEditCopyResults")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_EQ(item("mToolsWorking")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_FALSE(item("mEditCopyResults")->isCheckable());
    EXPECT_FALSE(item("mToolsWorking")->isCheckable());
}

TEST_F(WorkingWindow, BuiltOnFirstUseAsksForComputeThenFollowsEveryPress)
{
    start();
    EXPECT_FALSE(workingWindow()) << "not built at start";
    item("mToolsWorking")->trigger();
    TfWorking *working = workingWindow();
    ASSERT_TRUE(working);
    EXPECT_TRUE(working->isVisible());
    EXPECT_TRUE(working->isWindow());
    EXPECT_FALSE(working->isModal());
    EXPECT_FALSE(working->testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(working->windowTitle(), QStringLiteral("Working"));
    EXPECT_TRUE(edWorking()->isReadOnly());
    EXPECT_TRUE(edWorking()->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(edWorking()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(workingLines(), QStringList { QString::fromUtf8(WorkingBeforeCompute.data()) });

    enterTableSalt();
    compute();
    EXPECT_EQ(workingLines().front(), QStringLiteral("Last Compute: NaCl in water"));
    EXPECT_EQ(lineStarting(QStringLiteral("Molality =")),
        QStringLiteral("Molality = amount of solute / mass of solvent = 1.325 mol / 0.25 kg = 5.3 m"));
    // Each result line ends with the text of its field.
    for (const auto &[caption, name] :
        std::initializer_list<std::pair<const char *, const char *>> { { "Quantity (solute) =", "edQtySolute" },
            { "Mass (solute) =", "edSoluteMass" }, { "Concentration =", "edConcentration" },
            { "Mole fraction =", "edMolFractSolute" }, { "Mass-volume percent =", "edMassVolPercent" } })
        EXPECT_TRUE(lineStarting(QString::fromLatin1(caption)).contains(QStringLiteral(" = ") + field(name)->text()))
            << caption;

    type("edSoluteQty", QStringLiteral("2"));
    compute();
    EXPECT_EQ(lineStarting(QStringLiteral("Molarity =")), QStringLiteral("Molarity = the molarity given = 2 M"));

    // A press that stops: the working says so, the fields keep their values.
    type("edSoluteFormula", QStringLiteral("Na Cl"));
    compute();
    EXPECT_EQ(text("edMolarity"), "2");
    EXPECT_TRUE(workingLines().contains(
        QStringLiteral("Written by this press: Molecular weight (solvent); every other result field keeps its value "
                       "from before")));
    // A field that holds no number: the error report, and the working follows.
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("abc"));
    compute();
    EXPECT_EQ(errors.messages, std::vector<std::string> { "\"abc\" is an invalid float" });
    EXPECT_TRUE(workingLines().contains(QStringLiteral("Quantity: molarity \"abc\" is an invalid float")));
}

TEST_F(WorkingWindow, HiddenItShowsTheLatestPressWhenOpened)
{
    start();
    enterTableSalt();
    compute();
    item("mToolsWorking")->trigger();
    EXPECT_EQ(lineStarting(QStringLiteral("Molarity =")), QStringLiteral("Molarity = the molarity given = 5.3 M"));
    auto *close = workingWindow()->findChild<QPushButton *>(QStringLiteral("btWorkingClose"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(workingWindow()->isVisible());

    type("edSoluteQty", QStringLiteral("1"));
    compute();
    item("mToolsWorking")->trigger();
    EXPECT_TRUE(workingWindow()->isVisible());
    EXPECT_EQ(lineStarting(QStringLiteral("Molarity =")), QStringLiteral("Molarity = the molarity given = 1 M"));
}

TEST_F(WorkingWindow, ShowsTheRegionalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    enterTableSalt();
    compute();
    item("mToolsWorking")->trigger();
    EXPECT_EQ(
        lineStarting(QString::fromUtf8("H₂O:")), QString::fromUtf8("H₂O: H 2 × 1,01 + O 1 × 16,00 = 18,02 g/mol"));
    EXPECT_EQ(lineStarting(QStringLiteral("Molality =")),
        QStringLiteral("Molality = amount of solute / mass of solvent = 1,325 mol / 0,25 kg = 5,3 m"));
}

TEST_F(WorkingWindow, KeysOpenAndEscapeHides)
{
    start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F2);
    TfWorking *working = workingWindow();
    ASSERT_TRUE(working);
    ASSERT_TRUE(working->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(working));
    QTest::keyClick(edWorking(), Qt::Key_Escape);
    EXPECT_FALSE(working->isVisible());
    EXPECT_EQ(workingWindow(), working) << "hidden, not destroyed";
}

TEST_F(WorkingWindow, TextBoxAndButtonHaveAccessibleNames)
{
    start();
    item("mToolsWorking")->trigger();
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(edWorking());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Working of the last Compute"));
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(
        workingWindow()->findChild<QPushButton *>(QStringLiteral("btWorkingClose")));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Close the working window"));
    EXPECT_EQ(button->role(), QAccessible::Button);
}

TEST_F(WorkingWindow, ClosingTheMainWindowStillEndsTheEventLoop)
{
    start();
    item("mToolsWorking")->trigger();
    ASSERT_TRUE(workingWindow()->isVisible());
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
