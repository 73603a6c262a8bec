#pragma once

#include <zorui/toolkit/handles.h>

namespace testing {

/// From now on a crash prints what was going on and the call stack, and ends the program with a failure.
/// tools/symbolize turns the stack into function names.
void ReportCrashes();

/// Names what is going on, for that report.
class ScopedActivity : zorui::Pinned {
public:
    explicit ScopedActivity(const char* name);
    ~ScopedActivity();
};

} // namespace testing
