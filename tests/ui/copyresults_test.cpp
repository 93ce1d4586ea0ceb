// Edit > Copy results and the result fields' "Copy all results".
#include "takeaway.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace {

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

} // namespace
