/*
 * Decides once whether the system supports Aero and keeps the answer. Windows Vista or later is
 * required, and then either composition that is switched on or a system rating of at least 3.0.
 * The rating is read through COM, in an apartment entered for that query, and a failing call
 * counts as not rated.
 */
#include "core/system/assessment.h"

#include <zorui/c_api.h>
#include <zorui/toolkit/handles.h>

#include <objbase.h>

#include <optional>

using namespace zorui;

namespace {

constexpr float kLowestAeroRating = 3.0F;

std::optional<bool> g_supportsAero;

class ComApartment : Pinned {
public:
    // S_FALSE, for a thread already initialised in this mode, counts as success and needs its own
    // CoUninitialize. If the thread has another mode the call fails, and the destructor must not
    // uninitialise.
    ComApartment() : m_entered(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (m_entered) {
            ::CoUninitialize();
        }
    }

private:
    bool m_entered;
};

UniqueInterface<IAssessmentResults> LatestAssessment() {
    void* created = nullptr;
    if (FAILED(::CoCreateInstance(kAssessmentClass, nullptr, CLSCTX_INPROC_SERVER, kRecentAssessment, &created))) {
        return {};
    }
    const UniqueInterface<IRecentAssessment> query{static_cast<IRecentAssessment*>(created)};
    IAssessmentResults* results = nullptr;
    return UniqueInterface<IAssessmentResults>{SUCCEEDED(query->get_Info(&results)) ? results : nullptr};
}

bool IsRatedForAero() {
    // Declared before the results so that it is destroyed after them: interfaces must be released
    // before CoUninitialize.
    const ComApartment apartment;
    const auto results = LatestAssessment();
    AssessmentState state = AssessmentState::kUnknown;
    if (!results || FAILED(results->get_AssessmentState(&state))) {
        return false;
    }
    if (state != AssessmentState::kValid && state != AssessmentState::kIncoherentWithHardware) {
        return false;
    }
    float rating = 0;
    return SUCCEEDED(results->get_SystemRating(&rating)) && rating >= kLowestAeroRating;
}

} // namespace

BOOL ZorUI_IsAeroSupport() {
    if (!g_supportsAero) {
        // COM may dispatch messages whose handlers ask again.
        g_supportsAero = false;
        g_supportsAero = ZorUI_GetOSVersion() >= ZOR_OS_VISTA && (ZorUI_DwmIsCompositionEnabled() || IsRatedForAero());
    }
    return *g_supportsAero;
}
