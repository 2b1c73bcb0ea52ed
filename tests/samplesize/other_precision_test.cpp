/*
 * Checks judgeOtherPrecision, which turns a typed precision percentage into three parts: an
 * optional value, the text to show and an optional message. In these cases a value alone means the
 * entry was accepted as typed, a value with a message means it was rounded, and a message alone
 * means it was refused.
 */
#include "samplesize/other_precision.h"

#include <gtest/gtest.h>

using namespace tolvane::samplesize;

TEST(OtherPrecision, AcceptedAsTyped) {
    // The first row names its pair type so that the braced rows after it are taken as the same
    // type.
    for (const auto& [text, value] : {std::pair<std::string, double>{"7.5", 7.5},
                                      {"99.99", 99.99},
                                      {"0", 0},
                                      {"-5", -5},
                                      {"25", 25}}) {
        const OtherPrecisionAnswer judged = judgeOtherPrecision(text);
        ASSERT_TRUE(judged.value.has_value()) << text;
        EXPECT_DOUBLE_EQ(*judged.value, value);
        EXPECT_EQ(judged.text, text);
        EXPECT_FALSE(judged.message.has_value()) << text;
    }
}

TEST(OtherPrecision, MoreThanTwoDecimalsAreRoundedWithANote) {
    const OtherPrecisionAnswer judged = judgeOtherPrecision("12.346");
    ASSERT_TRUE(judged.value.has_value());
    // 12.346 * 100 = 1234.6 rounds to 1235, so the value and the shown text both become 12.35.
    EXPECT_DOUBLE_EQ(*judged.value, 12.35);
    EXPECT_EQ(judged.text, "12.35");
    EXPECT_EQ(judged.message, "This value has been rounded to two decimal places.");
    // 0.125 * 100 = 12.5 goes to the even 12.
    EXPECT_EQ(judgeOtherPrecision("0.125").text, "0.12");
}

TEST(OtherPrecision, RefusalsKeepTheAnswerAsText) {
    struct Case {
        const char* answer;
        const char* message;
    };
    // 21474836.47 * 100 is 2147483647, the largest signed 32-bit integer, and the next case lies
    // one step past it; both must give the same message.
    for (const Case& c : {Case{"", "Invalid value for this precision value."},
                          Case{"abc", "Invalid value for this precision value."},
                          Case{"-400", "Invalid value for this precision value."},
                          Case{"100", "This value must be less than 100%."},
                          Case{"100.01", "This value must be less than 100%."},
                          Case{"250", "This value must be less than 100%."},
                          // A hundredfold beyond 32 bits is still "too large", not "invalid".
                          Case{"21474836.47", "This value must be less than 100%."},
                          Case{"21474836.48", "This value must be less than 100%."},
                          // More digits than the program holds exactly: no number it reads.
                          Case{"99999999999999999999", "Invalid value for this precision value."},
                          Case{"999999999999999", "This value must be less than 100%."}}) {
        const OtherPrecisionAnswer judged = judgeOtherPrecision(c.answer);
        EXPECT_FALSE(judged.value.has_value()) << c.answer;
        EXPECT_EQ(judged.message, c.message);
        EXPECT_EQ(judged.text, c.answer);
    }
}
