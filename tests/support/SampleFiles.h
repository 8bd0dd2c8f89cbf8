#pragma once
// The file names of the game's 24 piano samples.

namespace sound::testing {

inline const char* const kSampleFiles[] = {
    "36.caf", "40.caf", "44.caf", "48.caf", "52.caf", "56.caf", "84.caf", "88.caf",
    "92.caf", "96.caf", "100.caf", "104.caf", "60.caf", "62.caf", "64.caf", "66.caf",
    "68.caf", "70.caf", "72.caf", "74.caf", "76.caf", "78.caf", "80.caf", "82.caf",
};

}  // namespace sound::testing
