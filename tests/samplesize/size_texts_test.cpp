/*
 * Checks the texts shown for computed sizes: 30 and above stand alone, and a positive size below
 * 30 gets " (*)". The two functions differ for -99, which is "---" as an attribute size but empty
 * in a grid cell.
 */
#include "samplesize/size_texts.h"

#include <gtest/gtest.h>

using namespace tolvane::samplesize;

TEST(SizeTexts, AttributeSizes) {
    EXPECT_EQ(attributeSizeText(45), "45");
    EXPECT_EQ(attributeSizeText(12), "12 (*)");
    EXPECT_EQ(attributeSizeText(-99), "---");
    EXPECT_EQ(attributeSizeText(0), "---");
    EXPECT_EQ(attributeSizeText(30), "30");
    EXPECT_EQ(attributeSizeText(29), "29 (*)");
    EXPECT_EQ(attributeSizeText(62404), "62404");
}

TEST(SizeTexts, GridCells) {
    EXPECT_EQ(gridCellText(30), "30");
    EXPECT_EQ(gridCellText(29), "29 (*)");
    EXPECT_EQ(gridCellText(-99), "");
    EXPECT_EQ(gridCellText(0), "---");
    EXPECT_EQ(gridCellText(1234), "1234");
    EXPECT_EQ(gridCellText(999999999), "999999999");
}
