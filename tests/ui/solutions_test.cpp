#include "windowtest.h"

#include "text/subscripts.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

const QString H2O = QString::fromUtf8("H₂O");

std::vector<std::string> entries(const QComboBox *combo)
{
    std::vector<std::string> texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.push_back(combo->itemText(i).toStdString());
    return texts;
}

using SolutionsWindow = WindowTest;

TEST_F(SolutionsWindow, StartsWithWaterSelectedAndDefaultSettings)
{
    start();
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(window->elements().size(), 118u);
    EXPECT_EQ(window->solvents().size(), 28u);

    QComboBox *solvents = list("cobSolventName");
    EXPECT_EQ(solvents->count(), 11);
    EXPECT_EQ(solvents->itemText(0), QStringLiteral("--custom--"));
    EXPECT_EQ(solvents->currentText(), QStringLiteral("water"));
    EXPECT_EQ(field("edSolventName")->text(), H2O);
    EXPECT_EQ(text("edSolventDensity"), "1");
    EXPECT_TRUE(field("edSolventDensity")->isReadOnly());
    EXPECT_EQ(label("laSolventName1")->text(), QStringLiteral("Name"));
    EXPECT_EQ(label("laSolventName2")->text(), QStringLiteral("Formula"));
    EXPECT_EQ(caption(item("mOptionsDensityH2O")), QString::fromUtf8("H₂O density = 1 g/ml"));
    EXPECT_EQ(label("laNormality")->text(), QStringLiteral("Normailty"));
    EXPECT_FALSE(field("edNormality")->isEnabled());
    EXPECT_FALSE(field("edVolPercent")->isEnabled());
    EXPECT_EQ(list("cobUConcentration")->currentText(), QStringLiteral("g/L"));
    EXPECT_FALSE(list("cobUSoluteQty")->isVisible());
    EXPECT_TRUE(label("laUSoluteQty")->isVisible());

    const TSettings &settings = window->settings();
    EXPECT_EQ(settings.SolventListKind, 1);
    EXPECT_FALSE(settings.UseFormulas);
    EXPECT_EQ(settings.AtomDecimals, 2);
    EXPECT_EQ(settings.DensityDecimals, 2);
    EXPECT_EQ(settings.ResultDecimals, 3);
    EXPECT_EQ(settings.MassVolumeUnit, "g/dl");
    EXPECT_EQ(settings.WaterDensity, 1.0);

    std::vector<std::string> checked;
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->isChecked())
            checked.push_back(action->objectName().toStdString());
    }
    std::sort(checked.begin(), checked.end());
    EXPECT_EQ(checked,
        (std::vector<std::string> {
            "mOptionsAtoms2", "mOptionsConc3", "mOptionsDensity2", "mOptionsDensityH2O", "mOptionsSolventsShort" }));
}

TEST_F(SolutionsWindow, EveryControlCarriesItsName)
{
    start();
    for (const char *name : { "edSoluteFormula", "edSoluteMolWeight", "edSoluteDensity", "edSoluteQty", "edSolventName",
             "edSolventMolWeight", "edSolventDensity", "edSolventVolume", "edQtySolute", "edQtySolvent", "edSoluteMass",
             "edSolventMass", "edMolFractSolute", "edConcentration", "edMolarity", "edMolality", "edNormality",
             "edMolPercent", "edMassPercent", "edVolPercent", "edMassVolPercent" })
        EXPECT_TRUE(field(name)) << name;
    for (const char *name :
        { "cobSoluteType", "cobSoluteKind", "cobUSoluteQty", "cobSolventName", "cobUConcentration" })
        EXPECT_TRUE(list(name)) << name;
    for (const char *name : { "mFileExit", "mOptionsSolventsShort", "mOptionsSolventsLong", "mOptionsSolventsFormulas",
             "mOptionsAtoms0", "mOptionsAtoms2", "mOptionsAtoms3", "mOptionsAtoms4", "mOptionsAtoms5",
             "mOptionsDensity2", "mOptionsDensity3", "mOptionsDensity4", "mOptionsDensityH2O", "mOptionsConc2",
             "mOptionsConc3", "mOptionsConcMVmg", "mHelpHelp", "mHelpAbout", "MenuItem1", "Separator1", "Separator2" })
        EXPECT_TRUE(item(name)) << name;
    for (const char *name : { "mOptionsSolvents", "mOptionsAtoms", "mOptionsDensity", "mOptionsConc" })
        EXPECT_TRUE(find<QMenu>(name)) << name;
    EXPECT_EQ(window->objectName(), QStringLiteral("fSolutions"));
}

TEST_F(SolutionsWindow, TabReachesOnlyTheInputFieldsAndTheButton)
{
    start();
    auto tabOrder = [this] {
        std::vector<std::string> order;
        QWidget *widget = field("edSoluteFormula");
        do {
            if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
                order.push_back(widget->objectName().toStdString());
            widget = widget->nextInFocusChain();
        } while (widget != field("edSoluteFormula"));
        return order;
    };
    EXPECT_EQ(tabOrder(),
        (std::vector<std::string> {
            "edSoluteFormula", "edSoluteDensity", "edSoluteQty", "edSolventVolume", "btConcentration" }));
    // The custom solvent's formula and density are typed, in that order.
    choose("cobSolventName", QStringLiteral("--custom--"));
    EXPECT_EQ(tabOrder(),
        (std::vector<std::string> { "edSoluteFormula", "edSoluteDensity", "edSoluteQty", "edSolventName",
            "edSolventDensity", "edSolventVolume", "btConcentration" }));
    choose("cobSolventName", QStringLiteral("ethanol"));
    EXPECT_EQ(tabOrder(),
        (std::vector<std::string> {
            "edSoluteFormula", "edSoluteDensity", "edSoluteQty", "edSolventVolume", "btConcentration" }));
}

TEST_F(SolutionsWindow, MissingOrBrokenDataFileIsReportedAndTheWindowGoesOn)
{
    struct Case {
        const char *folder;
        const char *error;
        std::size_t elements;
    } cases[] = {
        { TITRELLA_FIXTURES "/no_files", "File not found", 0 },
        { TITRELLA_FIXTURES "/no_solvents", "File not found", 8 },
        { TITRELLA_FIXTURES "/bad_elements", "\" 120107 \" is an invalid integer", 2 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.folder);
        errors.messages.clear();
        start(c.folder);
        EXPECT_EQ(errors.messages, std::vector<std::string> { c.error });
        EXPECT_EQ(window->elements().size(), c.elements);
        EXPECT_TRUE(window->solvents().empty());
        EXPECT_EQ(window->settings().ResultDecimals, 0);
        EXPECT_EQ(window->settings().MassVolumeUnit, "");
        EXPECT_EQ(window->settings().WaterDensity, 0.0);
        EXPECT_EQ(caption(item("mOptionsDensityH2O")), QString::fromUtf8("H₂O density = 1 g/ml"));
        EXPECT_TRUE(item("mOptionsSolventsShort")->isChecked());
        EXPECT_EQ(entries(list("cobSolventName")), std::vector<std::string> { "" });
        EXPECT_EQ(list("cobSolventName")->currentIndex(), -1);
        EXPECT_EQ(text("edSolventName"), "");
        EXPECT_EQ(text("edSolventDensity"), "");

        item("mOptionsSolventsShort")->trigger();
        EXPECT_EQ(entries(list("cobSolventName")), std::vector<std::string> { "--custom--" });
        EXPECT_EQ(list("cobSolventName")->currentIndex(), 0);
    }
}

TEST_F(SolutionsWindow, EndingTheProgramAtTheErrorReportEndsTheProcess)
{
    struct EndProgram : ErrorReport {
        bool goOn(const QString &) override { return false; }
    };
    EXPECT_EXIT(
        {
            QDir::setCurrent(QStringLiteral(TITRELLA_FIXTURES "/no_files"));
            EndProgram end;
            TfSolutions window(&messages, &end);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(SolutionsWindow, ReactionErrorIsReportedAndLeavesTheResults)
{
    start();
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("abc"));
    type("edSolventVolume", QStringLiteral("1"));
    compute();
    EXPECT_EQ(errors.messages, std::vector<std::string> { "\"abc\" is an invalid float" });
    EXPECT_EQ(text("edSolventMolWeight"), "");
    type("edSoluteQty", QStringLiteral("1"));
    compute();
    EXPECT_EQ(text("edSolventMolWeight"), "18.02");
}

struct Example {
    const char *tag;
    const char *formula;
    const char *type;
    const char *kind;
    const char *unit;
    const char *quantity;
    const char *soluteDensity;
    const char *solvent;
    const char *volume;
    std::vector<std::pair<const char *, const char *>> shown; // field or label, text
};

TEST_F(SolutionsWindow, WorkedExamples)
{
    const Example examples[] = {
        { "table salt", "NaCl", "none", "molarity", nullptr, "5.3", "", "water", "0.25",
            { { "edSolventMolWeight", "18.02" }, { "edSoluteMolWeight", "58.44" }, { "edSolventMass", "250" },
                { "laSolventUMass", "g" }, { "edQtySolute", "1.325" }, { "laUQtySolute", "mol" },
                { "edSoluteMass", "77.433" }, { "laSoluteUMass", "g" }, { "edConcentration", "309.732" },
                { "edMolarity", "5.3" }, { "edMolality", "5.3" }, { "edQtySolvent", "13.873" },
                { "laUQtySolvent", "mol" }, { "edMolFractSolute", "0.087" }, { "edMolPercent", "8.718" },
                { "edMassPercent", "23.649" }, { "edMassVolPercent", "30.973" }, { "edVolPercent", "" },
                { "edNormality", "" } } },
        { "iodine in dichloromethane", "I2", "none", "mass (weight)", "g", "506.25", "", "dichloromethane", "1",
            { { "edSolventName", "CH₂Cl₂" }, { "edSolventDensity", "1.33" }, { "edSoluteMolWeight", "253.8" },
                { "edSolventMass", "1.33" }, { "laSolventUMass", "kg" }, { "edMolarity", "1.995" },
                { "edMolality", "1.5" }, { "edQtySolute", "1.995" }, { "laUQtySolute", "mol" } } },
        { "phosphoric acid", "H3PO4", "mineral acid", "mass (weight)", "g", "24.5", "", "water", "0.5",
            { { "edSoluteFormula", "H₃PO₄" }, { "edSoluteMolWeight", "98" }, { "edMolarity", "0.5" },
                { "edQtySolute", "0.25" }, { "edNormality", "1.5" } } },
        { "ethanol by volume", "CH3CH2OH", "none", "volume", "ml", "90", "0.789", "water", "0.66",
            { { "edSoluteMolWeight", "46.08" }, { "edSoluteMass", "71.01" }, { "laSoluteUMass", "g" },
                { "edQtySolute", "1.541" }, { "edQtySolvent", "36.626" }, { "edMolFractSolute", "0.04" },
                { "edVolPercent", "12" } } },
        { "millimoles", "NaCl", "none", "mol quantity", "mmol", "0.05", "", "water", "0.001",
            { { "edSolventMass", "1" }, { "laSolventUMass", "g" }, { "edQtySolute", "0.05" },
                { "laUQtySolute", "mmol" }, { "edSoluteMass", "2.922" }, { "laSoluteUMass", "mg" },
                { "edQtySolvent", "55.494" }, { "laUQtySolvent", "mmol" } } },
        { "kilograms", "NaCl", "none", "mass (weight)", "kg", "2", "", "water", "3",
            { { "edSolventMass", "3" }, { "laSolventUMass", "kg" }, { "edSoluteMass", "2" }, { "laSoluteUMass", "kg" },
                { "edMassPercent", "40" } } },
    };
    start();
    for (const Example &example : examples) {
        SCOPED_TRACE(example.tag);
        type("edSoluteFormula", QString::fromUtf8(example.formula));
        choose("cobSoluteType", QString::fromUtf8(example.type));
        choose("cobSoluteKind", QString::fromUtf8(example.kind));
        if (example.unit)
            choose("cobUSoluteQty", QString::fromUtf8(example.unit));
        type("edSoluteQty", QString::fromUtf8(example.quantity));
        type("edSoluteDensity", QString::fromUtf8(example.soluteDensity));
        choose("cobSolventName", QString::fromUtf8(example.solvent));
        type("edSolventVolume", QString::fromUtf8(example.volume));
        compute();
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_TRUE(errors.messages.empty());
        for (const auto &[name, shown] : example.shown) {
            const QString actual = name[0] == 'l' ? label(name)->text() : field(name)->text();
            EXPECT_EQ(actual.toStdString(), shown) << name;
        }
        EXPECT_EQ(field("edNormality")->isEnabled(), std::string(example.type) != "none");
    }
}

TEST_F(SolutionsWindow, PrecisionAndUnitOptionsShowAtTheNextCompute)
{
    start();
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("5.3"));
    type("edSolventVolume", QStringLiteral("0.25"));
    compute();
    item("mOptionsConc2")->trigger();
    item("mOptionsConcMVmg")->trigger();
    choose("cobUConcentration", QStringLiteral("mg/L"));
    EXPECT_EQ(text("edQtySolute"), "1.325");
    EXPECT_EQ(text("edConcentration"), "309732"); // the unit list relabels its number at once
    compute();
    EXPECT_EQ(text("edQtySolute"), "1.32");
    EXPECT_EQ(text("edSoluteMass"), "77.43");
    EXPECT_EQ(text("edMolFractSolute"), "0.09");
    EXPECT_EQ(text("edConcentration"), "309732");
    EXPECT_EQ(text("edMassVolPercent"), "30973.2");

    item("mOptionsAtoms0")->trigger();
    compute();
    EXPECT_EQ(text("edSoluteMolWeight"), "58");
    EXPECT_EQ(text("edSolventMolWeight"), "18");
}

TEST_F(SolutionsWindow, ValidationMessagesComeInOrderAndMoveTheFocus)
{
    start();
    struct Step {
        const char *field;
        const char *value; // typed before the next Compute
        const char *message;
        const char *focus;
    } steps[] = {
        { "edSoluteQty", "", "You must enter a solute!", "edSoluteFormula" },
        { "edSoluteFormula", "C2H5OH", "Missing or invalid solute density!", "edSoluteDensity" },
        { "edSoluteDensity", "0.789", "Missing or invalid solute quantity!", "edSoluteQty" },
        { "edSoluteQty", "90", "Missing or invalid solvent volume!", "edSolventVolume" },
    };
    choose("cobSoluteKind", QStringLiteral("volume"));
    choose("cobSolventName", QStringLiteral("--custom--"));
    field("edSolventDensity")->setText(QStringLiteral("1"));
    for (const Step &step : steps) {
        SCOPED_TRACE(step.message);
        type(step.field, QString::fromUtf8(step.value));
        messages.messages.clear();
        compute();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].Caption, "Data error");
        EXPECT_EQ(messages.messages[0].Text, step.message);
        EXPECT_EQ(messages.messages[0].Icon, MessageIcon::Error);
        EXPECT_EQ(window->focusWidget(), field(step.focus));
    }
    type("edSolventDensity", QStringLiteral("0"));
    messages.messages.clear();
    compute();
    EXPECT_EQ(messages.texts(), std::vector<std::string> { "Missing or invalid solvent density!" });
}

TEST_F(SolutionsWindow, FormulaShowsSubscriptsOnceEdited)
{
    start();
    struct Case {
        const char *typed, *shown;
    } cases[]
        = { { "H2SO4", "H₂SO₄" }, { "Ca(OH)2", "Ca(OH)₂" }, { "NaCl", "NaCl" }, { "", "" }, { "H₂S2O₄", "H₂S₂O₄" } };
    for (const Case &c : cases) {
        type("edSoluteFormula", QString::fromUtf8(c.typed));
        EXPECT_EQ(text("edSoluteFormula"), c.shown);
    }
}

TEST_F(SolutionsWindow, QuantityKindOffersItsUnits)
{
    start();
    struct Case {
        const char *kind, *caption;
        std::vector<std::string> units;
        const char *selected;
        bool volumePercent;
    } cases[] = {
        { "mass (weight)", "Mass (weight)", { "mg", "g", "kg" }, "g", false },
        { "volume", "Volume", { "ml", "cl", "dl", "L" }, "ml", true },
        { "mol quantity", "Mol quantity", { "mmol", "mol" }, "mol", false },
        { "molarity", "Molarity", {}, "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        choose("cobSoluteKind", QString::fromUtf8(c.kind));
        if (!c.units.empty())
            choose("cobUSoluteQty", QString::fromUtf8(c.units.back().c_str()));
        choose("cobSoluteKind", QStringLiteral("molarity"));
        choose("cobSoluteKind", QString::fromUtf8(c.kind));
        EXPECT_EQ(label("laSoluteQty")->text().toStdString(), c.caption);
        EXPECT_EQ(entries(list("cobUSoluteQty")), c.units);
        EXPECT_EQ(list("cobUSoluteQty")->currentText().toStdString(), c.selected);
        EXPECT_EQ(list("cobUSoluteQty")->isVisible(), !c.units.empty());
        EXPECT_EQ(label("laUSoluteQty")->isVisible(), c.units.empty());
        EXPECT_EQ(field("edVolPercent")->isEnabled(), c.volumePercent);
    }
}

TEST_F(SolutionsWindow, SolventListLengthAndForm)
{
    start();
    const std::vector<std::string> shortNames = entries(list("cobSolventName"));
    EXPECT_NE(std::find(shortNames.begin(), shortNames.end(), "dichloromethane"), shortNames.end());

    item("mOptionsSolventsFormulas")->trigger();
    EXPECT_TRUE(item("mOptionsSolventsFormulas")->isChecked());
    EXPECT_TRUE(window->settings().UseFormulas);
    EXPECT_EQ(list("cobSolventName")->currentText(), H2O);
    EXPECT_EQ(text("edSolventName"), "water");
    EXPECT_EQ(label("laSolventName1")->text(), QStringLiteral("Formula"));
    EXPECT_EQ(label("laSolventName2")->text(), QStringLiteral("Name"));
    const std::vector<std::string> formulas = entries(list("cobSolventName"));
    EXPECT_NE(std::find(formulas.begin(), formulas.end(), "C₂H₅OH"), formulas.end());

    item("mOptionsSolventsLong")->trigger();
    EXPECT_TRUE(item("mOptionsSolventsLong")->isChecked());
    EXPECT_FALSE(item("mOptionsSolventsShort")->isChecked());
    EXPECT_EQ(list("cobSolventName")->count(), 29);
    EXPECT_EQ(list("cobSolventName")->currentText(), H2O);

    item("mOptionsSolventsFormulas")->trigger();
    EXPECT_FALSE(window->settings().UseFormulas);
    EXPECT_EQ(list("cobSolventName")->currentText(), QStringLiteral("water"));
    EXPECT_EQ(list("cobSolventName")->count(), 29);

    item("mOptionsSolventsShort")->trigger();
    item("mOptionsSolventsShort")->trigger(); // already checked: stays checked
    EXPECT_TRUE(item("mOptionsSolventsShort")->isChecked());
    EXPECT_FALSE(item("mOptionsSolventsLong")->isChecked());
    EXPECT_EQ(entries(list("cobSolventName")), shortNames);
}

TEST_F(SolutionsWindow, CustomSolventAndItsDensity)
{
    start();
    choose("cobSolventName", QStringLiteral("ethanol"));
    EXPECT_EQ(text("edSolventName"), "C₂H₅OH");
    EXPECT_EQ(text("edSolventDensity"), "0.79");

    choose("cobSolventName", QStringLiteral("--custom--"));
    EXPECT_EQ(text("edSolventName"), "");
    EXPECT_FALSE(field("edSolventDensity")->isReadOnly());
    EXPECT_EQ(text("edSolventDensity"), "0.79");
    type("edSolventDensity", QStringLiteral("1.5"));

    choose("cobSoluteType", QStringLiteral("mineral acid")); // re-runs the solvent reaction
    EXPECT_EQ(text("edSolventDensity"), "1.5");
    EXPECT_FALSE(field("edSolventDensity")->isReadOnly());
    item("mOptionsDensity4")->trigger();
    EXPECT_EQ(text("edSolventDensity"), "1.5");

    choose("cobSolventName", QStringLiteral("ethanol"));
    EXPECT_TRUE(field("edSolventDensity")->isReadOnly());
    EXPECT_EQ(text("edSolventDensity"), "0.7893");

    choose("cobSolventName", QStringLiteral("--custom--"));
    type("edSolventDensity", QStringLiteral("1.5"));
    item("mOptionsSolventsShort")->trigger(); // a refill discards the custom density
    EXPECT_EQ(list("cobSolventName")->currentText(), QStringLiteral("water"));
    EXPECT_EQ(text("edSolventDensity"), "1");
    EXPECT_TRUE(field("edSolventDensity")->isReadOnly());
}

TEST_F(SolutionsWindow, WaterDensitySwitchAndDensityPrecision)
{
    start();
    struct Step {
        const char *item;
        const char *density;
    } steps[] = {
        { "mOptionsDensity3", "1" },
        { "mOptionsDensityH2O", "0.998" },
        { "mOptionsDensity4", "0.9982" },
        { "mOptionsDensity2", "1" },
        { "mOptionsDensity2", "1" },
        { "mOptionsDensity3", "0.998" },
        { "mOptionsDensityH2O", "1" },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.item);
        item(step.item)->trigger();
        EXPECT_EQ(text("edSolventDensity"), step.density);
    }
    EXPECT_TRUE(item("mOptionsDensity3")->isChecked());
    EXPECT_FALSE(item("mOptionsDensity2")->isChecked());
    EXPECT_TRUE(item("mOptionsDensityH2O")->isChecked());

    item("mOptionsDensityH2O")->trigger();
    EXPECT_DOUBLE_EQ(window->settings().WaterDensity, 0.9982);
    choose("cobSolventName", QStringLiteral("ethanol"));
    item("mOptionsDensityH2O")->trigger(); // another solvent: its density stays
    EXPECT_EQ(text("edSolventDensity"), "0.789");
    EXPECT_EQ(window->settings().WaterDensity, 1.0);

    item("mOptionsSolventsFormulas")->trigger();
    item("mOptionsDensityH2O")->trigger(); // water shown as H₂O is water too
    EXPECT_EQ(text("edSolventDensity"), "0.998");
}

TEST_F(SolutionsWindow, ExclusiveGroupsKeepOneCheckMark)
{
    start();
    struct Group {
        std::vector<const char *> items;
        int TSettings::*setting;
        std::vector<int> values;
    } groups[] = {
        { { "mOptionsAtoms0", "mOptionsAtoms2", "mOptionsAtoms3", "mOptionsAtoms4", "mOptionsAtoms5" },
            &TSettings::AtomDecimals, { 0, 2, 3, 4, 5 } },
        { { "mOptionsDensity2", "mOptionsDensity3", "mOptionsDensity4" }, &TSettings::DensityDecimals, { 2, 3, 4 } },
        { { "mOptionsConc2", "mOptionsConc3" }, &TSettings::ResultDecimals, { 2, 3 } },
    };
    for (const Group &group : groups) {
        for (std::size_t chosen : { std::size_t(0), group.items.size() - 1, group.items.size() - 1, std::size_t(1) }) {
            SCOPED_TRACE(group.items[chosen]);
            item(group.items[chosen])->trigger();
            for (std::size_t i = 0; i < group.items.size(); ++i)
                EXPECT_EQ(item(group.items[i])->isChecked(), i == chosen) << group.items[i];
            EXPECT_EQ(window->settings().*group.setting, group.values[chosen]);
        }
    }
    item("mOptionsConcMVmg")->trigger();
    EXPECT_EQ(window->settings().MassVolumeUnit, "mg/dl");
    EXPECT_TRUE(item("mOptionsConcMVmg")->isChecked());
    item("mOptionsConcMVmg")->trigger();
    EXPECT_EQ(window->settings().MassVolumeUnit, "g/dl");
    EXPECT_FALSE(item("mOptionsConcMVmg")->isChecked());
    EXPECT_TRUE(item("mOptionsDensityH2O")->isChecked());
}

TEST_F(SolutionsWindow, RegionalCommaSeparator)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    start();
    item("mOptionsDensityH2O")->trigger();
    item("mOptionsDensity3")->trigger();
    EXPECT_EQ(text("edSolventDensity"), "0,998");
    item("mOptionsDensityH2O")->trigger();
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("5,3"));
    type("edSolventVolume", QStringLiteral("0,25"));
    compute();
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(text("edConcentration"), "309,732");
    type("edSolventVolume", QStringLiteral("0.25"));
    compute();
    EXPECT_EQ(errors.messages, std::vector<std::string> { "\"0.25\" is an invalid float" });
}

TEST_F(SolutionsWindow, FormulaErrorsAndWarnings)
{
    start();
    type("edSoluteQty", QStringLiteral("1"));
    type("edSolventVolume", QStringLiteral("1"));
    struct Case {
        const char *formula;
        const char *type;
        MessageRecorder::Message message;
    } cases[] = {
        { "NaCl·H2O", "none", { "Molecule error", "Invalid character: ·", MessageIcon::Error } },
        { "Na Cl", "none", { "Molecule error", "Invalid character:  ", MessageIcon::Error } },
        { "Uuo", "none", { "Invalid data", "Invalid molecule formula!", MessageIcon::Error } },
        { "NaXx", "none",
            { "Invalid data", "Molecule's chemical formula contains invalid atom Xx!", MessageIcon::Error } },
        { "CH3OH", "organic acid", { "Data error", "Invalid organic acid!", MessageIcon::Warning } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formula);
        type("edSoluteFormula", QString::fromUtf8(c.formula));
        choose("cobSoluteType", QString::fromUtf8(c.type));
        messages.messages.clear();
        compute();
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].Caption, c.message.Caption);
        EXPECT_EQ(messages.messages[0].Text, c.message.Text);
        EXPECT_EQ(messages.messages[0].Icon, c.message.Icon);
        EXPECT_FALSE(field("edNormality")->isEnabled());
    }
    EXPECT_EQ(text("edMolarity"), "1");
}

TEST_F(SolutionsWindow, ExitClosesTheWindowAndEndsTheEventLoop)
{
    start();
    QTimer::singleShot(0, window.get(), [this] { item("mFileExit")->trigger(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

// What the result fields show, by name, at one moment.
using FieldTexts = std::map<std::string, std::string>;

const char *const ResultFieldNames[] = { "edSolventMolWeight", "edSoluteMolWeight", "edSolventMass", "edSoluteMass",
    "edQtySolute", "edQtySolvent", "edMolarity", "edMolality", "edConcentration", "edMolFractSolute", "edMolPercent",
    "edMassPercent", "edVolPercent", "edMassVolPercent", "edNormality" };

TEST_F(SolutionsWindow, EachMessageShowsOverTheResultsWrittenBeforeIt)
{
    struct Case {
        const char *tag;
        const char *formula;
        const char *characteristic;
        const char *customSolvent; // a formula typed for the custom solvent, or null for water
        const char *message;
        FieldTexts shown; // the fields that hold a text while the box is up; all others are empty
        bool normalityEnabled;
    } cases[] = {
        { "a solvent formula's message comes before anything is shown", "NaCl", "none", "Xx",
            "Molecule's chemical formula contains invalid atom Xx!", {}, false },
        { "an invalid character: only the solvent weight", "Na Cl", "none", nullptr,
            "Invalid character:  ", { { "edSolventMolWeight", "18.02" } }, false },
        { "a malformed solute: only the solvent weight", "2H2O", "none", nullptr, "Invalid molecule formula!",
            { { "edSolventMolWeight", "18.02" } }, false },
        { "an unknown solute element: the solute weight not yet written", "NaXx", "none", nullptr,
            "Molecule's chemical formula contains invalid atom Xx!", { { "edSolventMolWeight", "18.02" } }, false },
        { "no acid group: every result of the press is shown", "NaCl", "mineral acid", nullptr, "Invalid mineral acid!",
            { { "edSolventMolWeight", "18.02" }, { "edSoluteMolWeight", "58.44" }, { "edSolventMass", "1000" },
                { "edSoluteMass", "58.44" }, { "edQtySolute", "1" }, { "edQtySolvent", "55.494" },
                { "edMolarity", "1" }, { "edMolality", "1" }, { "edConcentration", "58.44" },
                { "edMolFractSolute", "0.018" }, { "edMolPercent", "1.77" }, { "edMassPercent", "5.521" },
                { "edMassVolPercent", "5.844" } },
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        start();
        choose("cobSoluteType", QString::fromUtf8(c.characteristic));
        if (c.customSolvent) {
            choose("cobSolventName", QStringLiteral("--custom--"));
            type("edSolventName", QString::fromUtf8(c.customSolvent));
            type("edSolventDensity", QStringLiteral("1"));
        }
        type("edSoluteFormula", QString::fromUtf8(c.formula));
        type("edSoluteQty", QStringLiteral("1"));
        type("edSolventVolume", QStringLiteral("1"));
        std::optional<FieldTexts> atMessage;
        bool normalityEnabled = true;
        messages.onMessage = [&](const MessageRecorder::Message &message) {
            if (message.Text != c.message)
                return;
            atMessage.emplace();
            for (const char *name : ResultFieldNames) {
                if (!text(name).empty())
                    (*atMessage)[name] = text(name);
            }
            normalityEnabled = field("edNormality")->isEnabled();
        };
        compute();
        messages.onMessage = nullptr;
        ASSERT_TRUE(atMessage) << "no message " << c.message;
        EXPECT_EQ(*atMessage, c.shown);
        EXPECT_EQ(normalityEnabled, c.normalityEnabled);
        window.reset();
        messages.messages.clear();
    }
}

TEST_F(SolutionsWindow, DensityCanBeTypedWhenNoWaterIsListed)
{
    for (const char *folder : { TITRELLA_FIXTURES "/no_water", TITRELLA_FIXTURES "/empty_solvents" }) {
        SCOPED_TRACE(folder);
        start(folder);
        EXPECT_EQ(list("cobSolventName")->currentIndex(), 0);
        QLineEdit *density = field("edSolventDensity");
        EXPECT_FALSE(density->isReadOnly());
        EXPECT_TRUE(density->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(density->palette().color(QPalette::Base), QApplication::palette(density).color(QPalette::Base));
        type("edSoluteFormula", QStringLiteral("NaCl"));
        type("edSoluteQty", QStringLiteral("1"));
        type("edSolventDensity", QStringLiteral("0.8"));
        type("edSolventVolume", QStringLiteral("1"));
        compute();
        EXPECT_TRUE(messages.messages.empty()) << messages.texts().front();
        EXPECT_EQ(text("edSolventMass"), "800");
        EXPECT_EQ(text("edMolarity"), "1");
        window.reset();
    }
}

TEST_F(SolutionsWindow, EveryResultIsShownWhole)
{
    start();
    type("edSoluteFormula", QStringLiteral("C12H22O11"));
    type("edSoluteQty", QStringLiteral("123456789"));
    type("edSolventVolume", QStringLiteral("1000000"));
    compute();
    ASSERT_EQ(text("edQtySolute"), "123456789000000");
    ASSERT_EQ(text("edConcentration"), "42264197146.26");
    for (const char *name : ResultFieldNames) {
        SCOPED_TRACE(name);
        QLineEdit *result = field(name);
        const int frame = result->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, result);
        const int room = result->contentsRect().width() - 2 * frame - 2 * 2;
        EXPECT_LE(result->fontMetrics().horizontalAdvance(result->text()), room) << result->text().toStdString();
    }
    // The fields of a column stay as wide as each other.
    EXPECT_EQ(field("edQtySolute")->width(), field("edSolventMass")->width());
}

TEST_F(SolutionsWindow, ConcentrationUnitConvertsTheNumberItLabels)
{
    start();
    choose("cobUConcentration", QStringLiteral("mg/L")); // before any Compute: nothing to convert
    EXPECT_EQ(text("edConcentration"), "");
    choose("cobUConcentration", QStringLiteral("g/L"));

    type("edSoluteFormula", QStringLiteral("I2"));
    choose("cobSoluteKind", QStringLiteral("mass (weight)"));
    type("edSoluteQty", QStringLiteral("10"));
    choose("cobSolventName", QStringLiteral("ethanol"));
    type("edSolventVolume", QStringLiteral("0.1"));
    compute();
    const FieldTexts before = [&] {
        FieldTexts texts;
        for (const char *name : ResultFieldNames)
            texts[name] = text(name);
        return texts;
    }();
    EXPECT_EQ(text("edConcentration"), "100");
    struct Step {
        const char *unit, *shown;
    } steps[] = { { "mg/L", "100000" }, { "mg/ml", "100" }, { "mg/L", "100000" }, { "g/L", "100" } };
    for (const Step &step : steps) {
        choose("cobUConcentration", QString::fromUtf8(step.unit));
        EXPECT_EQ(text("edConcentration"), step.shown) << step.unit;
        EXPECT_EQ(field("edConcentration")->toolTip().contains(QStringLiteral("Press Compute")), false);
    }
    for (const auto &[name, shown] : before) {
        if (name != "edConcentration") {
            EXPECT_EQ(text(name.c_str()), shown) << name;
        }
    }

    // A press that did not write the concentration leaves it to the press that did.
    type("edSoluteFormula", QStringLiteral("()"));
    compute();
    choose("cobUConcentration", QStringLiteral("mg/L"));
    EXPECT_EQ(text("edConcentration"), "100000");
}

TEST_F(SolutionsWindow, ConcentrationUnitConvertsAfterAPressThatStopped)
{
    start();
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("1"));
    type("edSolventVolume", QStringLiteral("1"));
    compute();
    ASSERT_EQ(text("edConcentration"), "58.44");
    choose("cobUConcentration", QStringLiteral("mg/L"));
    EXPECT_EQ(text("edConcentration"), "58440");

    // Stops at its message before it writes the concentration; then one that stops at a read fault.
    type("edSoluteFormula", QStringLiteral("2H2O"));
    compute();
    choose("cobUConcentration", QStringLiteral("g/L"));
    EXPECT_EQ(text("edConcentration"), "58.44");
    type("edSolventVolume", QStringLiteral("abc"));
    compute();
    choose("cobUConcentration", QStringLiteral("mg/L"));
    EXPECT_EQ(text("edConcentration"), "58440");
}

// Whether a result field shows its text as out of date.
bool outOfDate(const QLineEdit *result)
{
    return result->palette().color(QPalette::Active, QPalette::Text)
        == QApplication::palette(result).color(QPalette::Disabled, QPalette::Text)
        && result->toolTip().endsWith(QStringLiteral("Press Compute to update."));
}

class OutOfDateResults : public WindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam()) {
            // A dark desktop: Fusion with light text on dark grey.
            QApplication::setStyle(QStringLiteral("Fusion"));
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(53, 53, 53));
            dark.setColor(QPalette::WindowText, Qt::white);
            dark.setColor(QPalette::Base, QColor(35, 35, 35));
            dark.setColor(QPalette::Text, Qt::white);
            dark.setColor(QPalette::Button, QColor(53, 53, 53));
            dark.setColor(QPalette::ButtonText, Qt::white);
            dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
            dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
            QApplication::setPalette(dark);
        }
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    void computeNaCl()
    {
        type("edSoluteFormula", QStringLiteral("NaCl"));
        type("edSoluteQty", QStringLiteral("5.3"));
        type("edSolventVolume", QStringLiteral("0.5"));
        compute();
    }
    int marked()
    {
        int count = 0;
        for (const char *name : ResultFieldNames)
            count += outOfDate(field(name));
        return count;
    }
};

TEST_P(OutOfDateResults, ChangedInputsMarkEveryResultUntilTheNextCompute)
{
    start();
    type("edSolventVolume", QStringLiteral("1")); // before any Compute nothing is marked
    EXPECT_EQ(marked(), 0);
    computeNaCl();
    ASSERT_EQ(marked(), 0);
    EXPECT_EQ(text("edSolventMass"), "500");

    struct Change {
        const char *tag;
        std::function<void()> make;
    } changes[] = {
        { "solvent volume", [&] { type("edSolventVolume", QStringLiteral("1")); } },
        { "formula", [&] { type("edSoluteFormula", QStringLiteral("KCl")); } },
        { "characteristic", [&] { choose("cobSoluteType", QStringLiteral("mineral base")); } },
        { "quantity kind", [&] { choose("cobSoluteKind", QStringLiteral("mass (weight)")); } },
        { "solvent", [&] { choose("cobSolventName", QStringLiteral("ethanol")); } },
        { "custom solvent density",
            [&] {
                choose("cobSolventName", QStringLiteral("--custom--"));
                computeNaCl();
                type("edSolventDensity", QStringLiteral("0.9"));
            } },
        { "result decimals", [&] { item("mOptionsConc2")->trigger(); } },
        { "atomic mass decimals", [&] { item("mOptionsAtoms4")->trigger(); } },
        { "mass-volume unit", [&] { item("mOptionsConcMVmg")->trigger(); } },
        { "solvent list refill",
            [&] {
                choose("cobSolventName", QStringLiteral("ethanol"));
                computeNaCl();
                item("mOptionsSolventsShort")->trigger();
            } },
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.tag);
        start();
        computeNaCl();
        const std::string molarity = text("edMolarity");
        change.make();
        EXPECT_EQ(marked(), 15);
        EXPECT_EQ(text("edMolarity"), molarity); // no value cleared or rewritten
    }

    // The look only: the values stay; a refused press leaves the marks; the next full press clears them.
    start();
    computeNaCl();
    type("edSolventVolume", QStringLiteral("1"));
    EXPECT_EQ(text("edSolventMass"), "500");
    type("edSoluteQty", QStringLiteral("0"));
    compute();
    EXPECT_EQ(messages.texts().back(), "Missing or invalid solute quantity!");
    EXPECT_EQ(marked(), 15);
    type("edSoluteQty", QStringLiteral("5.3"));
    compute();
    EXPECT_EQ(marked(), 0);
    EXPECT_EQ(text("edSolventMass"), "1000");

    // What changes nothing marks nothing: the checked precision again, the concentration unit.
    item("mOptionsConc3")->trigger();
    choose("cobUConcentration", QStringLiteral("mg/L"));
    EXPECT_EQ(marked(), 0);

    // A press stopped at the formula writes a few fields, which alone lose their mark.
    type("edSoluteFormula", QStringLiteral("2H2O"));
    compute();
    EXPECT_FALSE(outOfDate(field("edSolventMolWeight")));
    EXPECT_TRUE(outOfDate(field("edMolarity")));
}

INSTANTIATE_TEST_SUITE_P(Palettes, OutOfDateResults, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool> &info) { return info.param ? "Dark" : "Default"; });

TEST_F(SolutionsWindow, CustomSolventTakesATypedFormula)
{
    for (const bool formulasShown : { false, true }) {
        SCOPED_TRACE(formulasShown ? "formulas shown" : "names shown");
        start();
        if (formulasShown)
            item("mOptionsSolventsFormulas")->trigger();
        choose("cobSolventName", QStringLiteral("--custom--"));
        QLineEdit *formula = field("edSolventName");
        EXPECT_FALSE(formula->isReadOnly());
        EXPECT_TRUE(formula->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(label("laSolventName2")->text(), QStringLiteral("Formula"));

        type("edSoluteFormula", QStringLiteral("NaCl"));
        type("edSoluteQty", QStringLiteral("1"));
        type("edSolventDensity", QStringLiteral("0.79"));
        type("edSolventVolume", QStringLiteral("1"));
        compute(); // no formula: no solvent weight, and no message
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(text("edSolventMolWeight"), "0");
        EXPECT_EQ(text("edMolFractSolute"), "");

        type("edSolventName", QStringLiteral("C3H6O"));
        EXPECT_EQ(text("edSolventName"), "C₃H₆O");
        choose("cobSoluteType", QStringLiteral("mineral acid")); // the typed formula stays
        choose("cobSoluteType", QStringLiteral("none"));
        EXPECT_EQ(text("edSolventName"), "C₃H₆O");
        compute();
        EXPECT_TRUE(messages.messages.empty());
        EXPECT_EQ(text("edSolventMolWeight"), "58.09");
        EXPECT_EQ(text("edMolFractSolute"), "0.068");

        // A listed solvent puts the read-only field and its label back.
        choose("cobSolventName", formulasShown ? QStringLiteral("C₂H₅OH") : QStringLiteral("ethanol"));
        EXPECT_TRUE(formula->isReadOnly());
        EXPECT_FALSE(formula->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(label("laSolventName2")->text(), formulasShown ? QStringLiteral("Name") : QStringLiteral("Formula"));
        EXPECT_EQ(text("edSolventName"), formulasShown ? "ethanol" : "C₂H₅OH");
        window.reset();
    }
}

TEST_F(SolutionsWindow, EnterInAnyInputFieldComputes)
{
    struct Case {
        const char *field;
        const char *text;
    } cases[] = { { "edSoluteFormula", "NaCl" }, { "edSoluteQty", "5.3" }, { "edSolventVolume", "0.25" },
        { "edSoluteDensity", "2.16" }, { "edSolventDensity", "1" } };
    start();
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("5.3"));
    type("edSolventVolume", QStringLiteral("0.25"));
    choose("cobSolventName", QStringLiteral("--custom--"));
    type("edSolventDensity", QStringLiteral("1"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        field("edMolarity")->clear();
        enter(c.field, QString::fromUtf8(c.text));
        EXPECT_TRUE(messages.messages.empty()) << messages.texts().front();
        EXPECT_EQ(text("edMolarity"), "5.3");
        EXPECT_EQ(QApplication::focusWidget(), field(c.field)); // the user can correct and press Enter again
    }

    // The formula gets its subscripts before the computation; a message still moves the focus.
    enter("edSoluteFormula", QStringLiteral("H2O"));
    EXPECT_EQ(text("edSoluteFormula"), "H₂O");
    EXPECT_EQ(text("edSoluteMolWeight"), "18.02");
    enter("edSoluteQty", QStringLiteral("0"));
    EXPECT_EQ(messages.texts(), std::vector<std::string> { "Missing or invalid solute quantity!" });
    EXPECT_EQ(QApplication::focusWidget(), field("edSoluteQty"));
    enter("edSoluteFormula", QString());
    EXPECT_EQ(messages.texts().back(), "You must enter a solute!");
    EXPECT_EQ(QApplication::focusWidget(), field("edSoluteFormula"));
}

TEST_F(SolutionsWindow, DesktopKeysForExitHelpAndTheMenus)
{
    start();
    EXPECT_TRUE(item("mFileExit")->shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Q"))));
    EXPECT_TRUE(item("mHelpHelp")->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    EXPECT_EQ(item("mEditCopyResults")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    EXPECT_EQ(item("mToolsWorking")->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(item("mToolsDilution")->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));

    // Alt+O opens Options.
    auto *options = find<QMenu>("mOptions");
    QTimer::singleShot(0, window.get(), [&] {
        QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
        QTimer::singleShot(50, window.get(), [&] {
            EXPECT_TRUE(options->isVisible());
            options->close();
            QCoreApplication::exit(0);
        });
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);

    // Ctrl+Q ends the program.
    QTimer::singleShot(
        0, window.get(), [&] { QTest::keyClick(field("edSoluteFormula"), Qt::Key_Q, Qt::ControlModifier); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(2); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SolutionsWindow, EveryMenuAndItemHasItsOwnMnemonic)
{
    start();
    const std::function<void(const QList<QAction *> &, const std::string &)> check
        = [&](const QList<QAction *> &actions, const std::string &where) {
              std::set<QChar> keys;
              for (const QAction *action : actions) {
                  if (action->isSeparator())
                      continue;
                  SCOPED_TRACE(where + " > " + caption(action).toStdString());
                  const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
                  ASSERT_FALSE(mnemonic.isEmpty());
                  EXPECT_TRUE(
                      keys.insert(action->text().at(action->text().indexOf(QLatin1Char('&')) + 1).toLower()).second)
                      << "shared within its menu";
                  if (action->menu())
                      check(action->menu()->actions(), where + " > " + caption(action).toStdString());
              }
          };
    check(window->menuBar()->actions(), "menu bar");
    // The captions read as before, without the marker.
    EXPECT_EQ(caption(item("mFileExit")), QStringLiteral("Exit"));
    EXPECT_EQ(caption(find<QMenu>("mOptionsSolvents")->menuAction()), QStringLiteral("Solvents list"));
    EXPECT_EQ(caption(item("mOptionsConcMVmg")), QStringLiteral("m/v% in mg/100ml"));
}

// What a screen reader is told of a widget.
QString accessible(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(what) : QString();
}

TEST_F(SolutionsWindow, ScreenReadersHearWhatEachControlIs)
{
    start();
    std::map<QString, QString> names; // accessible name -> object name
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control)
            && !qobject_cast<QPushButton *>(control))
            continue;
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        const QString name
            = qobject_cast<QComboBox *>(control) ? control->accessibleName() : accessible(control, QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(names.emplace(name, control->objectName()).second) << "the same as " << names[name].toStdString();
    }
    struct Named {
        const char *control, *name;
    } named[] = { { "edSoluteFormula", "Solute formula" }, { "edSolventName", "Solvent formula" },
        { "cobSolventName", "Solvent name" }, { "edMolarity", "Molarity (result)" },
        { "edSoluteQty", "Solute quantity" }, { "btConcentration", "Compute the results" } };
    // (On Linux Qt tells a list's current entry as its name; the list's own name goes as its accessibleName.)
    for (const Named &n : named)
        EXPECT_EQ(find<QWidget>(n.control)->accessibleName(), QString::fromUtf8(n.name)) << n.control;
    EXPECT_EQ(accessible(field("edMolarity"), QAccessible::Name), QStringLiteral("Molarity (result)"));

    // Every caption is its field's buddy.
    EXPECT_EQ(label("laSoluteFormula")->buddy(), field("edSoluteFormula"));
    EXPECT_EQ(label("laSolventQty")->buddy(), field("edSolventVolume"));
    EXPECT_EQ(label("laNormality")->buddy(), field("edNormality"));
    EXPECT_EQ(label("laSolventName1")->buddy(), list("cobSolventName"));

    // Results tell their unit as shown, and define themselves in their tooltip.
    for (const char *name : ResultFieldNames) {
        EXPECT_FALSE(accessible(field(name), QAccessible::Description).isEmpty()) << name;
        EXPECT_TRUE(field(name)->toolTip().contains(QLatin1Char(':'))) << name;
    }
    EXPECT_EQ(field("edMolality")->toolTip(), QStringLiteral("Molality: moles of solute per kilogram of solvent"));
    type("edSoluteFormula", QStringLiteral("NaCl"));
    type("edSoluteQty", QStringLiteral("0.05"));
    type("edSolventVolume", QStringLiteral("1"));
    choose("cobUConcentration", QStringLiteral("mg/L"));
    compute();
    EXPECT_EQ(accessible(field("edQtySolute"), QAccessible::Description), QStringLiteral("mmol"));
    EXPECT_EQ(accessible(field("edSolventMass"), QAccessible::Description), QStringLiteral("g"));
    EXPECT_EQ(accessible(field("edConcentration"), QAccessible::Description), QStringLiteral("mg/L"));
    EXPECT_EQ(accessible(field("edSoluteMolWeight"), QAccessible::Description), QStringLiteral("g/mol"));

    // With formulas listed, the two solvent controls are named after what they show.
    item("mOptionsSolventsFormulas")->trigger();
    EXPECT_EQ(list("cobSolventName")->accessibleName(), QStringLiteral("Solvent formula"));
    EXPECT_EQ(accessible(field("edSolventName"), QAccessible::Name), QStringLiteral("Solvent name"));
}

} // namespace
