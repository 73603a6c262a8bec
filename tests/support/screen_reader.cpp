#include "support/screen_reader.h"

#include <zorui/toolkit/geometry.h>
#include <zorui/toolkit/strings.h>

using namespace zorui;

namespace testing {
namespace {

WinEventLog* g_eventLog = nullptr;

std::optional<LONG> NumberIn(VARIANT& answer) {
    const std::optional<LONG> number = answer.vt == VT_I4 ? std::optional{answer.lVal} : std::nullopt;
    ::VariantClear(&answer);
    return number;
}

} // namespace

VARIANT ChildId(LONG id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

ScreenReader::ScreenReader(HWND window, LONG objectId) {
    void* object = nullptr;
    ::AccessibleObjectFromWindow(window, objectId, IID_IAccessible, &object);
    m_object.reset(static_cast<IAccessible*>(object));
}

ScreenReader::ScreenReader(IDispatch* object) {
    if (const UniqueInterface<IDispatch> given{object}) {
        void* accessible = nullptr;
        given->QueryInterface(IID_IAccessible, &accessible);
        m_object.reset(static_cast<IAccessible*>(accessible));
    }
}

std::wstring ScreenReader::Text(decltype(&IAccessible::get_accName) getter, LONG id) const {
    BSTR answer = nullptr;
    (*m_object.*getter)(ChildId(id), &answer);
    std::wstring text{ViewOf(answer)};
    ::SysFreeString(answer);
    return text;
}

LONG ScreenReader::Role(LONG id) const {
    VARIANT role{};
    m_object->get_accRole(ChildId(id), &role);
    return NumberIn(role).value_or(0);
}

DWORD ScreenReader::State(LONG id) const {
    VARIANT state{};
    m_object->get_accState(ChildId(id), &state);
    return NumberIn(state).value_or(0);
}

RECT ScreenReader::Location(LONG id) const {
    POINT origin{};
    SIZE size{};
    m_object->accLocation(&origin.x, &origin.y, &size.cx, &size.cy, ChildId(id));
    return RectAt(origin, size);
}

std::optional<LONG> ScreenReader::Focus() const {
    VARIANT child{};
    m_object->get_accFocus(&child);
    return NumberIn(child);
}

std::wstring ScreenReader::NameAt(POINT screenPoint) const {
    VARIANT child{};
    if (m_object->accHitTest(screenPoint.x, screenPoint.y, &child) != S_OK) {
        return {};
    }
    return child.vt == VT_DISPATCH ? ScreenReader{child.pdispVal}.Name() : Name(child.lVal);
}

LONG ScreenReader::ChildCount() const {
    LONG count = 0;
    m_object->get_accChildCount(&count);
    return count;
}

ScreenReader ScreenReader::Child(LONG id) const {
    IDispatch* child = nullptr;
    m_object->get_accChild(ChildId(id), &child);
    return ScreenReader{child};
}

ScreenReader ScreenReader::Parent() const {
    IDispatch* parent = nullptr;
    m_object->get_accParent(&parent);
    return ScreenReader{parent};
}

std::vector<std::wstring> ScreenReader::ChildNames() const {
    std::vector<std::wstring> names;
    VARIANT child{};
    HRESULT status = m_object->accNavigate(NAVDIR_FIRSTCHILD, ChildId(CHILDID_SELF), &child);
    while (status == S_OK) {
        if (child.vt == VT_DISPATCH) {
            const ScreenReader item{child.pdispVal};
            names.push_back(item.Name());
            status = item->accNavigate(NAVDIR_NEXT, ChildId(CHILDID_SELF), &child);
        } else {
            names.push_back(Name(child.lVal));
            status = m_object->accNavigate(NAVDIR_NEXT, ChildId(child.lVal), &child);
        }
    }
    return names;
}

WinEventLog::WinEventLog()
    : m_hook(::SetWinEventHook(EVENT_MIN, EVENT_MAX, ::GetModuleHandleW(nullptr), Record, ::GetCurrentProcessId(),
                               ::GetCurrentThreadId(), WINEVENT_INCONTEXT)) {
    g_eventLog = this;
}

WinEventLog::~WinEventLog() {
    ::UnhookWinEvent(m_hook);
    g_eventLog = nullptr;
}

std::vector<LONG> WinEventLog::Take(DWORD event, HWND window, LONG objectId) {
    std::vector<LONG> childIds;
    std::vector<Entry> others;
    for (const Entry& entry : m_entries) {
        if (entry.event == event && entry.window == window && entry.objectId == objectId) {
            childIds.push_back(entry.childId);
        } else {
            others.push_back(entry);
        }
    }
    m_entries = std::move(others);
    return childIds;
}

void WinEventLog::Record(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD) {
    g_eventLog->m_entries.push_back({event, window, objectId, childId});
    if (g_eventLog->onEvent) {
        g_eventLog->onEvent(event, childId);
    }
}

} // namespace testing
