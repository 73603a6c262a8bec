// bench [TEXT]: measures the rows whose name contains the text, or all.
#include "bench.h"

#include "support/input.h"

#include <ole2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace zorui;

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr Seconds kShortestSample{0.004};
constexpr Seconds kTimeForRow{4.0};
constexpr std::size_t kFewestSamples = 5;
constexpr std::size_t kMostSamples = 41;

#ifdef __OPTIMIZE__
constexpr bool kOptimised = true;
#else
constexpr bool kOptimised = false;
#endif

struct Measurement {
    double target;
    std::function<double()> measure;
};

std::map<std::string, Measurement>& Rows() {
    static std::map<std::string, Measurement> rows;
    return rows;
}

Seconds Time(const Work& work, int repeats) {
    if (work.prepare) {
        work.prepare();
    }
    const auto start = Clock::now();
    for (int repeat = 0; repeat < repeats; ++repeat) {
        work.run();
    }
    return Clock::now() - start;
}

/// How often the work must run for a sample that the clock resolves well. Warms it up, too.
int RepeatsFor(const Work& work) {
    Time(work, 1);
    int repeats = 1;
    while (!work.prepare && Time(work, repeats) < kShortestSample) {
        repeats *= 2;
    }
    return repeats;
}

double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

} // namespace

Row::Row(const char* name, double target, std::function<double()> measure) {
    Rows()[name] = {target, std::move(measure)};
}

double Ratio(const Work& ours, const Work& reference) {
    const int ourRepeats = RepeatsFor(ours);
    const int referenceRepeats = RepeatsFor(reference);
    std::vector<double> ourSamples;
    std::vector<double> referenceSamples;
    const auto deadline = Clock::now() + kTimeForRow;
    while (ourSamples.size() < kFewestSamples || (ourSamples.size() < kMostSamples && Clock::now() < deadline)) {
        ourSamples.push_back(Time(ours, ourRepeats).count() / ourRepeats);
        referenceSamples.push_back(Time(reference, referenceRepeats).count() / referenceRepeats);
    }
    return Median(ourSamples) / Median(referenceSamples);
}

void Repaint(HWND window) {
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

Parent::Parent(SIZE size) {
    testing::ParkCursor();
    Create(nullptr, RectOf(size), L"Benchmark", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    ::SetForegroundWindow(m_hWnd);
    testing::PumpMessages();
}

Parent::~Parent() {
    DestroyWindow();
    testing::PumpMessages();
}

BOOL Parent::ProcessWindowMessage(HWND window, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result, DWORD mapId) {
    return MessageWalk(*this, {window, id, wParam, lParam}, result, mapId).ReflectNotifications().Handled();
}

} // namespace bench

int main(int argc, char** argv) {
    ::OleInitialize(nullptr);
    const std::string wanted = argc > 1 ? argv[1] : "";
    std::printf("Measuring %s, %s.\n", sizeof(void*) == 4 ? "the 32-bit product" : "the 64-bit build",
                bench::kOptimised ? "optimised" : "not optimised");
    // The names' column is as wide as the longest name.
    int width = 0;
    for (const auto& [name, row] : bench::Rows()) {
        width = std::max(width, static_cast<int>(name.size()));
    }
    std::printf("%-*s %8s %8s\n", width, "name", "ratio", "target");
    for (const auto& [name, row] : bench::Rows()) {
        if (name.find(wanted) != std::string::npos) {
            const double value = row.measure();
            std::printf("%-*s %8.2f %8.2f  %s\n", width, name.c_str(), value, row.target,
                        value <= row.target ? "ok" : "MISS");
            std::fflush(stdout);
        }
    }
    ::OleUninitialize();
}
