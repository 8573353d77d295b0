#pragma once

#include <gtest/gtest.h>

#include "disc/Module1.h"
#include "support/SimulatedBbc.h"
#include "support/WhenTrue.h"

// The transfers ask again for a track without limit. Against the simulated
// BBC a fault that fails every attempt (a broken decoder or CRC) would then
// run until the test's time-out: once the BBC has been asked for one track
// this many times in a row, the test fails and presses Abort.
class RetryLimit {
public:
    explicit RetryLimit(const SimulatedBbc& bbc, int most = 6)
        : check_([&bbc, most] { return bbc.RepeatedRequests() >= most; },
                 [&bbc, most] {
                     ADD_FAILURE() << "the same track was asked for " << bbc.RepeatedRequests() + 1
                                   << " times in a row: given up";
                     Module1::TXAbort = true;
                 }) {}

private:
    WhenTrue check_;
};
