// The text search and the scrolling that brings a match into view.
#include <gtest/gtest.h>

#include "viewer/FindText.h"

namespace {

// Positions are 1-based and 0 means no match. Matches may overlap, so "aa" in "aaaa" is found from
// starts 1 to 3 but not from 4. Letter case is ignored.
TEST(FindText, FindsFromAPositionIgnoringCase) {
    struct Case {
        const char* text;
        const char* needle;
        qsizetype start, found;
    };
    const Case cases[] = {
        {"aaaa", "aa", 1, 1}, {"aaaa", "aa", 2, 2}, {"aaaa", "aa", 3, 3}, {"aaaa", "aa", 4, 0},
        {"10 PRINT", "print", 1, 4}, {"abc", "x", 1, 0},   {"abc", "", 1, 0},  {"abc", "c", 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Viewer::FindFrom(c.text, c.needle, c.start), c.found) << c.text << " / " << c.needle << " @" << c.start;
}

// A line already in view keeps the top. Otherwise the top becomes line − visible/2, truncated and
// never below 0: 100 − 10.5 → 89, and 5 − 10 → 0.
TEST(FindText, AMatchOutOfViewIsBroughtToTheMiddle) {
    struct Case {
        int visible, line, top, newTop;
    };
    const Case cases[] = {
        {20, 100, 0, 90}, {20, 5, 50, 0}, {20, 19, 0, 0}, {20, 20, 0, 10}, {20, 60, 50, 50}, {21, 100, 0, 89},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Viewer::ScrollTopFor(c.visible, c.line, c.top), c.newTop) << c.line << " from " << c.top;
}

}  // namespace
