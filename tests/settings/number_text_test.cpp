// The number rules every numeric box shares: reading, testing and printing numbers, whole numbers.
#include <gtest/gtest.h>

#include "settings/number_text.h"

namespace {

using namespace brevane;

// leadingNumber reads as much of a number as the text starts with and gives 0 when none is there.
// Spaces are skipped even inside it, so "1 2" reads 12 and "- 1 . 5" reads -1.5. A second point
// ends the number ("1.2.3" gives 1.2). An exponent with no digits is dropped ("3e" gives 3).
TEST(NumberText, ReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"1.5abc", 1.5}, {"", 0},           {"abc", 0},     {"  42", 42}, {"-3.25", -3.25},  {"+7", 7},
        {"1 2", 12},     {"- 1 . 5", -1.5}, {"1.2.3", 1.2}, {".5", 0.5},  {"5.", 5},         {"-", 0},
        {"2e3", 2000},   {"2E-2x", 0.02},   {"3e", 3},      {"1e+", 1},   {"90.000000", 90}, {"0.012", 0.012},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

// Unlike leadingNumber, isNumeric needs the whole text to be a single number. Only surrounding
// spaces are allowed, so inner spaces, a comma, a lone sign or point, and a dangling exponent are
// all refused.
TEST(NumberText, NumericTestNeedsExactlyOneNumber) {
    for (const char* yes : {"0", "90", " 90 ", "-0.5", "+1", "1.", ".5", "2e3", "1E-2", "-12."})
        EXPECT_TRUE(isNumeric(yes)) << yes;
    for (const char* no : {"", " ", "-", "+", ".", "1.2.3", "90x", "x90", "1 2", "1e", "e5", "--1", "1,5", "- 1"})
        EXPECT_FALSE(isNumeric(no)) << no;
}

// Rounding to fifteen significant digits hides binary error, so 0.1 + 0.2 prints "0.3" and 1/3
// prints fifteen threes. Negative zero prints "0". Digits past the fifteenth print as zeros:
// 1234567890123456789 gives 1234567890123460000.
TEST(NumberText, PrintsPlainDecimalsOfAtMostFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0.3"},
        {5, "5"},
        {180, "180"},
        {-0.05, "-0.05"},
        {0.1, "0.1"},
        {1.05, "1.05"},
        {-0.0, "0"},
        {1.0 / 3, "0.333333333333333"},
        {0.999 + 0.001, "1"},
        {0.008333 + 0.001, "0.009333"},
        {123456789012345.0, "123456789012345"},
        // Never an exponent: the game reads "5E-05" as 5.
        {1e20, "100000000000000000000"},
        {1e15, "1000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {0.00005, "0.00005"},
        {-0.00001, "-0.00001"},
        {1.5e-7, "0.00000015"},
        {0.0001 / 3, "0.0000333333333333333"},
        {2000 + 1000, "3000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(numberText(c.value), c.text) << c.value;
}

// Because each sum is printed back at fifteen digits, the error of 0.1 does not build up. Ten
// steps reach exactly "1", and three steps back reach "0.7".
TEST(NumberText, RepeatedTenthsStayShort) {
    std::string text = "0";
    for (int i = 1; i <= 10; ++i)
        text = numberText(leadingNumber(text) + 0.1);
    EXPECT_EQ(text, "1");
    for (int i = 0; i < 3; ++i)
        text = numberText(leadingNumber(text) - 0.1);
    EXPECT_EQ(text, "0.7");
}

// Halves go to the even neighbour (2.5 gives 2, 255.5 gives 256). Values outside the signed 16-bit
// range saturate: 40000 gives 32767 and -40000 gives -32768.
TEST(NumberText, WholeNumbersRoundHalfToEvenWithinSixteenBits) {
    struct Case {
        double value;
        int whole;
    } cases[] = {{0.5, 0}, {1.5, 2},     {2.5, 2},     {3.5, 4},       {-2.5, -2},
                 {2.6, 3}, {254.5, 254}, {255.5, 256}, {40000, 32767}, {-40000, -32768}};
    for (const Case& c : cases)
        EXPECT_EQ(wholeNumber16(c.value), c.whole) << c.value;
}

// shownNumber keeps the first n characters but never cuts into the digits before the point.
// "1000000" in 5 keeps all seven digits, and "100.000000" keeps "100." in 4 and "100" in 2. Text
// that is not a number is cut plainly: "abcdefgh" in 3 gives "abc".
TEST(NumberText, AShortenedNumberKeepsItsWholePart) {
    const struct Case {
        const char* stored;
        std::size_t n;
        const char* shown;
    } cases[] = {
        {"1000000", 5, "1000000"},
        {"100.000000", 4, "100."},
        {"100.000000", 2, "100"},
        {"35.000000", 5, "35.00"},
        {"12.000000", 3, "12."},
        {"-1234.5", 3, "-1234"},
        {"+25", 2, "+25"},
        {"0.800000", 3, "0.8"},
        {"abcdefgh", 3, "abc"},
        {"-", 3, "-"},
        {"", 3, ""},
        {"90", 4, "90"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shownNumber(c.stored, c.n), c.shown) << c.stored << " in " << c.n;
}

} // namespace
