/*
 * Keeps one shared list of monitor handles. The list is a snapshot: EnumMonitors empties and
 * refills it through a system callback, IsMonitorValid does so before its lookup, and GetMonitor
 * reads what is stored.
 */
#include <zorui/core/monitor.h>

#include <zorui/toolkit/message.h>

#include <algorithm>
#include <memory>
#include <new>

using namespace zorui;

namespace {

constinit std::unique_ptr<CZorUIMonitorList> g_monitors;

} // namespace

CZorUIMonitorList* CZorUIMonitorList::Instance() {
    if (!g_monitors) {
        g_monitors.reset(new (std::nothrow) CZorUIMonitorList);
    }
    return g_monitors.get();
}

void CZorUIMonitorList::Destroy() {
    g_monitors.reset();
}

int CZorUIMonitorList::GetMonitorCount() {
    // Asks the system, not the stored list, so the two can differ until the next enumeration.
    return ::GetSystemMetrics(SM_CMONITORS);
}

void CZorUIMonitorList::EnumMonitors() {
    m_monitors.clear();
    ::EnumDisplayMonitors(nullptr, nullptr, AddMonitorProc, ToParam(this));
}

BOOL CALLBACK CZorUIMonitorList::AddMonitorProc(HMONITOR monitor, HDC, RECT*, LPARAM list) {
    FromParam<CZorUIMonitorList*>(list)->m_monitors.push_back(monitor);
    // FALSE would end the enumeration after this monitor.
    return TRUE;
}

void CZorUIMonitorList::Clear() {
    m_monitors.clear();
    m_monitors.shrink_to_fit();
}

BOOL CZorUIMonitorList::IsMonitorValid(HMONITOR monitor) {
    if (!monitor) {
        return FALSE;
    }
    // This replaces the stored list, so an index for GetMonitor may mean another monitor
    // afterwards.
    EnumMonitors();
    return std::ranges::find(m_monitors, monitor) != m_monitors.end();
}

HMONITOR CZorUIMonitorList::GetMonitor(int index) const {
    return index >= 0 && index < std::ssize(m_monitors) ? m_monitors[static_cast<size_t>(index)] : nullptr;
}
