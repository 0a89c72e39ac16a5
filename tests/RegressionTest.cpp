// Faults the fuzzers turned up, each kept as the smallest call sequence that
// showed it. The sanitizer and valgrind runs of this suite are what catch
// them; the checks below pin the result the fix gives.
#include <cstring>

#include "ClipTesting.h"
#include "Vantorel.h"

namespace {

class Regression : public HostTest {};

// A host trimming a prefix off the effect name hands SetEffect a tail of the
// range's own name buffer: the copy overlaps its source.
TEST_F(Regression, SetEffectTakesATailOfTheRangesOwnName) {
    CTCRange range;
    char name[] = "Barn doors vertical";
    range.SetEffect(21, name, 20);
    range.SetEffect(21, range.szEffectName + 5, 20);
    EXPECT_STREQ(range.szEffectName, "doors vertical");
    EXPECT_EQ(range.dwEffectLen, 20u);
}

}  // namespace
