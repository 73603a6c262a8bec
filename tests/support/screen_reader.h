// What a screen reader sees and hears of a window, by the same calls that one would make.
#pragma once

#include <zorui/toolkit/handles.h>

#include <oleacc.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing {

/// A child id as the VARIANT that IAccessible takes.
VARIANT ChildId(LONG id);

/// Holds one accessible object. A question that gets no answer gives an empty text, 0 or zeros.
class ScreenReader {
public:
    /// Through AccessibleObjectFromWindow.
    explicit ScreenReader(HWND window, LONG objectId = OBJID_CLIENT);
    /// Takes the reference over; null makes a reader without an object.
    explicit ScreenReader(IDispatch* object);

    explicit operator bool() const { return m_object != nullptr; }
    IAccessible* operator->() const { return m_object.get(); }
    IAccessible* Object() const { return m_object.get(); }

    std::wstring Name(LONG id = CHILDID_SELF) const { return Text(&IAccessible::get_accName, id); }
    std::wstring Value(LONG id = CHILDID_SELF) const { return Text(&IAccessible::get_accValue, id); }
    std::wstring Description(LONG id = CHILDID_SELF) const { return Text(&IAccessible::get_accDescription, id); }
    std::wstring Text(decltype(&IAccessible::get_accName) getter, LONG id = CHILDID_SELF) const;
    LONG Role(LONG id = CHILDID_SELF) const;
    DWORD State(LONG id = CHILDID_SELF) const;
    bool HasState(DWORD bits, LONG id = CHILDID_SELF) const { return (State(id) & bits) == bits; }
    /// In screen coordinates.
    RECT Location(LONG id = CHILDID_SELF) const;

    /// The child id that has the focus, if the answer is an id.
    std::optional<LONG> Focus() const;
    /// The name of what lies under a point of the screen.
    std::wstring NameAt(POINT screenPoint) const;

    LONG ChildCount() const;
    ScreenReader Child(LONG id) const;
    ScreenReader Parent() const;
    /// In order, as found by navigating from the first to the next.
    std::vector<std::wstring> ChildNames() const;

private:
    zorui::UniqueInterface<IAccessible> m_object;
};

/// Hears the WinEvents raised on this thread while it exists. One at a time.
class WinEventLog : zorui::Pinned {
public:
    WinEventLog();
    ~WinEventLog();

    /// The child ids of the events of one kind since the last call for it, oldest first.
    std::vector<LONG> Take(DWORD event, HWND window, LONG objectId = OBJID_CLIENT);

    /// Runs inside each event, as the hook of a reader in this process does.
    std::function<void(DWORD event, LONG childId)> onEvent;

private:
    struct Entry {
        DWORD event;
        HWND window;
        LONG objectId;
        LONG childId;
    };

    static void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND window, LONG objectId, LONG childId, DWORD, DWORD);

    HWINEVENTHOOK m_hook;
    std::vector<Entry> m_entries;
};

} // namespace testing
