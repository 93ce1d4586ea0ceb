// Each window under the pseudo-translation, in which every text of the .ts
// files reads "⟦…⟧": a letter shown outside the brackets belongs to a text
// that did not go through tr(). A window joins the check with one row below.

#include "windowtest.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTranslator>

#include <iostream>
#include <set>

namespace {

// The lists whose entries are data read from files, not the program's texts.
const std::set<QString> DataLists = { QStringLiteral("cobSolventName") };

// True when every letter of the text lies inside ⟦…⟧ (nested for texts
// filled into others).
bool wrapped(const QString &text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(0x27E6))
            ++depth;
        else if (c == QChar(0x27E7))
            depth = qMax(0, depth - 1);
        else if (depth == 0 && c.isLetter())
            return false;
    }
    return true;
}

class Texts {
public:
    void add(const QObject *owner, const char *what, const QString &text)
    {
        if (text.isEmpty())
            return;
        if (wrapped(text)) {
            ++m_wrapped;
            return;
        }
        const QString shown = text.size() > 100 ? text.left(100) + QStringLiteral("…") : text;
        m_unwrapped.push_back(
            QStringLiteral("%1 (%2) %3: \"%4\"")
                .arg(owner->objectName(), QLatin1String(owner->metaObject()->className()), QLatin1String(what), shown)
                .toStdString());
    }

    void addWidget(const QWidget *widget)
    {
        if (widget->objectName().startsWith(QLatin1String("qt_")))
            return; // Qt's own parts, translated by Qt
        if (widget->isWindow())
            add(widget, "window title", widget->windowTitle());
        add(widget, "tooltip", widget->toolTip());
        add(widget, "what's this", widget->whatsThis());
        add(widget, "status tip", widget->statusTip());
        add(widget, "accessible name", widget->accessibleName());
        add(widget, "accessible description", widget->accessibleDescription());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            add(widget, "text", label->text());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            add(widget, "title", group->title());
        if (const auto *menu = qobject_cast<const QMenu *>(widget))
            add(widget, "title", menu->title());
        if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
            add(widget, "placeholder", edit->placeholderText()); // the text itself is data
        if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget); edit && edit->isReadOnly())
            add(widget, "text", edit->toPlainText());
        if (const auto *combo = qobject_cast<const QComboBox *>(widget);
            combo && !DataLists.count(combo->objectName())) {
            for (int i = 0; i < combo->count(); ++i)
                add(widget, "entry", combo->itemText(i));
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, "tab", tabs->tabText(i));
        }
    }

    void addWindow(const QWidget *window)
    {
        addWidget(window);
        for (const QWidget *widget : window->findChildren<QWidget *>())
            addWidget(widget);
        for (const QAction *action : window->findChildren<QAction *>()) {
            if (action->isSeparator() || action->objectName().startsWith(QLatin1String("qt_")))
                continue;
            add(action, "text", action->text());
            add(action, "tooltip", action->toolTip());
            add(action, "status tip", action->statusTip());
            add(action, "what's this", action->whatsThis());
        }
    }

    int wrappedCount() const { return m_wrapped; }
    const std::vector<std::string> &unwrapped() const { return m_unwrapped; }

private:
    int m_wrapped = 0;
    std::vector<std::string> m_unwrapped;
};

struct PseudoWindow {
    const char *tag;
    const char *action; // the main window's item that opens it; nullptr for the main window
};

void PrintTo(const PseudoWindow &window, std::ostream *out)
{
    *out << window.tag;
}

const PseudoWindow Windows[] = {
    { "main_window", nullptr },
    { "help_window", "mHelpHelp" },
    { "working_window", "mToolsWorking" },
    { "dilution_window", "mToolsDilution" },
    { "prepare_window", "mToolsPrepare" },
    { "about_box", "mHelpAbout" },
};

class PseudoTranslation : public WindowTest, public ::testing::WithParamInterface<PseudoWindow> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pseudo.load(QStringLiteral(TITRELLA_PSEUDO_QM)));
        QCoreApplication::installTranslator(&m_pseudo);
        ASSERT_TRUE(wrapped(QCoreApplication::translate("TfSolutions", "Molarity"))) << "the pseudo .qm holds no texts";
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QCoreApplication::removeTranslator(&m_pseudo);
    }

private:
    QTranslator m_pseudo;
};

TEST_P(PseudoTranslation, ShowsNoTextOutsideTr)
{
    start();
    Texts texts;
    if (!GetParam().action) {
        texts.addWindow(window.get());
    } else {
        QList<QWidget *> before;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                before.append(widget);
        }
        item(GetParam().action)->trigger();
        for (const QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && !before.contains(widget))
                texts.addWindow(widget);
        }
    }
    for (const MessageRecorder::Message &message : messages.messages) {
        texts.add(window.get(), "message caption", QString::fromStdString(message.Caption));
        texts.add(window.get(), "message text", QString::fromStdString(message.Text));
    }

    std::string list;
    for (const std::string &text : texts.unwrapped())
        list += "\n  " + text;
    RecordProperty("unwrapped", int(texts.unwrapped().size()));
    if (TITRELLA_PSEUDO_STRICT) {
        EXPECT_TRUE(texts.unwrapped().empty()) << texts.unwrapped().size() << " texts shown outside tr():" << list;
    } else {
        std::cout << GetParam().tag << ": " << texts.wrappedCount() << " texts translated, " << texts.unwrapped().size()
                  << " shown outside tr() (TITRELLA_PSEUDO_STRICT fails on them):" << list << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, PseudoTranslation, ::testing::ValuesIn(Windows),
    [](const ::testing::TestParamInfo<PseudoWindow> &info) { return std::string(info.param.tag); });

} // namespace
