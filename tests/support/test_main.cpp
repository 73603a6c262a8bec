// Runs the cases, then runs again those that left something behind.
#define DOCTEST_CONFIG_IMPLEMENT
#define DOCTEST_CONFIG_NO_WINDOWS_SEH
#include <doctest/doctest.h>

#include "support/crash_report.h"
#include "support/input.h"
#include "support/leaks.h"

#include <ole2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace testing;

namespace {

// Wine's cached DCs keep or drop a region, so one case can undo what another filled until it runs alone.
constexpr int kRerunsOfSuspects = 4;

struct Growth {
    std::string caseName;
    int gdiObjects;
    int windows;
};

std::vector<Growth> g_growths;
int g_casesRun = 0;

class LeakListener : public doctest::IReporter {
public:
    explicit LeakListener(const doctest::ContextOptions&) {}

    void test_case_start(const doctest::TestCaseData& testCase) override {
        ++g_casesRun;
        m_activity.emplace(testCase.m_name);
        m_before = {testCase.m_name, CountGdiObjects(), CountWindows()};
    }

    void test_case_end(const doctest::CurrentTestCaseStats&) override {
        PumpMessages();
        m_activity.reset();
        const int gdiObjects = TakeGdiGrowthExcuse() ? 0 : CountGdiObjects() - m_before.gdiObjects;
        const int windows = CountWindows() - m_before.windows;
        if (gdiObjects > 0 || windows > 0) {
            g_growths.push_back({m_before.caseName, gdiObjects, windows});
        }
    }

    void report_query(const doctest::QueryData&) override {}
    void test_run_start() override {}
    void test_run_end(const doctest::TestRunStats&) override {}
    void test_case_reenter(const doctest::TestCaseData&) override {}
    void test_case_exception(const doctest::TestCaseException&) override {}
    void subcase_start(const doctest::SubcaseSignature&) override {}
    void subcase_end() override {}
    void log_assert(const doctest::AssertData&) override {}
    void log_message(const doctest::MessageData&) override {}
    void test_case_skipped(const doctest::TestCaseData&) override {}

private:
    Growth m_before;
    std::optional<ScopedActivity> m_activity;
};

DOCTEST_REGISTER_LISTENER("leaks", 1, LeakListener);

/// Returns false if one of them fails this time.
bool RerunSuspects(doctest::Context& context) {
    context.clearFilters();
    context.setOption("minimal", true);
    for (Growth& suspect : std::exchange(g_growths, {})) {
        std::ranges::replace(suspect.caseName, ',', '?'); // A comma would split the filter.
        context.addFilter("test-case", suspect.caseName.c_str());
    }
    return context.run() == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ReportCrashes();
    ::OleInitialize(nullptr);

    doctest::Context context{argc, argv};
    context.setOption("no-colors", true);
    context.setOption("no-intro", true);
    if (const char* cases = std::getenv("ZORUI_TEST_CASES"); cases && *cases) {
        context.addFilter("test-case", cases);
    }

    bool passed = context.run() == 0 && g_casesRun > 0;
    for (int rerun = 0; passed && rerun < kRerunsOfSuspects && !g_growths.empty(); ++rerun) {
        passed = RerunSuspects(context);
    }
    if (passed) {
        for (const auto& [caseName, gdiObjects, windows] : g_growths) {
            std::printf("LEAK: %d GDI objects, %d windows in each run of \"%s\"\n", gdiObjects, windows,
                        caseName.c_str());
        }
    }

    ::OleUninitialize();
    return passed && g_growths.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
