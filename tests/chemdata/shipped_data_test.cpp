#include "chemdata/solventlist.h"
#include "chemdata/tables.h"
#include "text/roundedtext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// What the program and its usage text promise of the data files it ships.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReadElements(elements, TITRELLA_DATA);
        ReadSolvents(solvents, TITRELLA_DATA);
    }

    TElements elements;
    TSolvents solvents;
};

TEST_F(ShippedData, AllElementsInOrder)
{
    ASSERT_EQ(elements.size(), 118u);
    std::set<std::string> symbols;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(elements[i].AtomicNumber, int(i + 1));
        EXPECT_FALSE(elements[i].Name.empty());
        EXPECT_GT(elements[i].AtomicMass, 0.0);
        EXPECT_TRUE(symbols.insert(elements[i].Symbol).second) << elements[i].Symbol;
    }
    const std::map<std::string, double> twoDecimals = { { "H", 1.01 }, { "C", 12.01 }, { "O", 16.00 }, { "Na", 22.99 },
        { "P", 30.97 }, { "Cl", 35.45 }, { "I", 126.90 } };
    for (const TElement &element : elements) {
        if (const auto it = twoDecimals.find(element.Symbol); it != twoDecimals.end()) {
            EXPECT_DOUBLE_EQ(RoundToDecimals(element.AtomicMass, 2), it->second) << element.Symbol;
        }
    }
}

TEST_F(ShippedData, SolventLists)
{
    ASSERT_EQ(solvents.size(), 28u);
    EXPECT_EQ(MakeSolventList(solvents, 1, false).Entries.size(), 1u + 10u);
    EXPECT_EQ(MakeSolventList(solvents, 2, false).Entries.size(), 1u + 28u);
    const auto water = std::find_if(solvents.begin(), solvents.end(), [](auto &s) { return s.Name == "water"; });
    ASSERT_NE(water, solvents.end());
    EXPECT_EQ(water->Formula, "H2O");
    EXPECT_EQ(water->Density, 0.9982);
    EXPECT_EQ(water->ListKind, 1);
    EXPECT_EQ(RoundedText(water->Density, 3), "0.998");
    EXPECT_NE(SolventFormulaOfName(solvents, "dichloromethane"), "");
    EXPECT_EQ(MakeSolventList(solvents, 1, false).WaterPosition, 1 + int(water - solvents.begin()));
}

} // namespace
