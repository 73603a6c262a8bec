#include "toolkit/window_chain.h"

#include "toolkit/window_classes.h"

#include <zorui/toolkit/module.h>

#include <algorithm>
#include <limits>
#include <mutex>
#include <unordered_map>

namespace zorui {
namespace {

using ChainTable = std::unordered_map<HWND, std::shared_ptr<WindowChain>>;

// A dialog can be in both: its own object sits in the dialog procedure, subclassers in the window's.
ChainTable g_windows;
ChainTable g_dialogs;

constexpr auto kAboveAll = std::numeric_limits<WindowChain::Level>::max();

ChainTable& TableOf(bool dialog) {
    return dialog ? g_dialogs : g_windows;
}

WNDPROC ProcedureOf(HWND window) {
    return FromParam<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
}

void SetProcedure(HWND window, WNDPROC procedure) {
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, ToParam(procedure));
}

/// The messages whose result a dialog procedure returns itself, not through DWLP_MSGRESULT.
bool IsAnsweredDirectly(UINT id) {
    return id == WM_INITDIALOG || id == WM_COMPAREITEM || id == WM_VKEYTOITEM || id == WM_CHARTOITEM ||
           id == WM_QUERYDRAGICON || (id >= WM_CTLCOLORMSGBOX && id <= WM_CTLCOLORSTATIC);
}

} // namespace

// The two procedures

LRESULT CALLBACK WindowChain::WindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto chain = FindOrClaim(window, false);
    if (!chain) {
        return ::CallWindowProcW(BaseProcedureOf(window), window, id, wParam, lParam);
    }
    const LRESULT result = chain->SendBelow(kAboveAll, {window, id, wParam, lParam});
    if (id == WM_NCDESTROY) {
        chain->OnWindowDestroyed();
    }
    return result;
}

INT_PTR CALLBACK WindowChain::DialogProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto chain = FindOrClaim(window, true);
    if (!chain) {
        return FALSE;
    }
    const Link* link = chain->LinkBelow(kAboveAll);
    const auto result = link ? Delivery{*chain, *link, {window, id, wParam, lParam}}.Offer() : std::nullopt;
    if (id == WM_NCDESTROY) {
        chain->OnWindowDestroyed();
        return FALSE;
    }
    if (!result) {
        return chain->m_destroyed;
    }
    if (IsAnsweredDirectly(id)) {
        return *result;
    }
    ::SetWindowLongPtrW(window, DWLP_MSGRESULT, *result);
    return TRUE;
}

// The way down

const WindowChain::Link* WindowChain::LinkBelow(Level level) const {
    const auto below =
        std::find_if(m_links.rbegin(), m_links.rend(), [level](Link link) { return link.level < level; });
    return below == m_links.rend() ? nullptr : &*below;
}

LRESULT WindowChain::SendBelow(Level level, const Message& message) {
    if (const Link* link = LinkBelow(level)) {
        Delivery delivery{*this, *link, message};
        const auto result = delivery.Offer();
        return result ? *result : delivery.SendBelow();
    }
    return m_destroyed ? 0 : ::CallWindowProcW(m_beneath, m_window, message.id, message.wParam, message.lParam);
}

LRESULT WindowChain::SendBelow(const WindowObject& object, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto chain = object.m_chain;
    Delivery* delivery = Delivery::To(object);
    if (delivery && (!chain || chain.get() == &delivery->m_chain)) {
        return delivery->SendBelow({delivery->Window(), id, wParam, lParam});
    }
    if (!chain) {
        return 0;
    }
    const Level level = std::ranges::find(chain->m_links, &object, &Link::object)->level;
    return chain->SendBelow(level, {chain->m_window, id, wParam, lParam});
}

// Coming and going

std::shared_ptr<WindowChain> WindowChain::Find(HWND window, bool dialog) {
    const std::lock_guard lock{Module::Lock()};
    const ChainTable& table = TableOf(dialog);
    const auto entry = table.find(CanonicalHandle(window));
    return entry == table.end() ? nullptr : entry->second;
}

std::shared_ptr<WindowChain> WindowChain::Start(HWND window, Kind kind, WNDPROC beneath) {
    const std::lock_guard lock{Module::Lock()};
    auto chain = std::make_shared<WindowChain>(CanonicalHandle(window), kind, beneath);
    return TableOf(kind == Kind::kDialog)[chain->m_window] = chain;
}

/// A window that is not in the table may be the one that an object on this thread is creating.
std::shared_ptr<WindowChain> WindowChain::FindOrClaim(HWND window, bool dialog) {
    if (auto chain = Find(window, dialog)) {
        return chain;
    }
    Creation* creation = Creation::Innermost();
    if (!creation || !creation->Awaits(window, dialog)) {
        return nullptr;
    }
    creation->m_claimed = true;
    auto chain = dialog ? Start(window, Kind::kDialog, ::DefWindowProcW)
                        : Start(window, Kind::kOwnClass, BaseProcedureOf(window));
    chain->Push(creation->m_object);
    if (const WNDPROC own = creation->m_object.GetWindowProc();
        own != WindowProc && ProcedureOf(window) == WindowProc) {
        SetProcedure(window, own);
    }
    return chain;
}

bool WindowChain::Subclass(WindowObject& object, HWND window) {
    if (object.m_chain || ::GetWindowThreadProcessId(window, nullptr) != ::GetCurrentThreadId()) {
        return false;
    }
    auto chain = FindOrClaim(window, false);
    if (!chain && ProcedureOf(window) == WindowProc) {
        chain = Start(window, Kind::kOwnClass, BaseProcedureOf(window));
    } else if (!chain) {
        chain = Start(window, Kind::kSubclassed, ProcedureOf(window));
        chain->m_installed = object.GetWindowProc();
        SetProcedure(window, chain->m_installed);
    }
    chain->Push(object);
    return true;
}

void WindowChain::Push(WindowObject& object) {
    m_links.push_back({&object, m_nextLevel++});
    object.m_chain = shared_from_this();
    object.m_handle = m_window;
}

HWND WindowChain::Leave(WindowObject& object, bool force) {
    const auto chain = std::exchange(object.m_chain, nullptr);
    if (!chain) {
        return nullptr;
    }
    object.m_handle = nullptr;
    std::erase_if(chain->m_links, [&](Link link) { return link.object == &object; });

    // Under a foreign subclasser the empty chain stays, as that one goes on calling our procedure.
    const bool unused = chain->m_kind == Kind::kSubclassed && chain->m_links.empty() && !chain->m_destroyed;
    if (unused && (force || ProcedureOf(chain->m_window) == chain->m_installed)) {
        SetProcedure(chain->m_window, chain->m_beneath);
        chain->Forget();
    }
    return chain->m_window;
}

void WindowChain::Forget() {
    const std::lock_guard lock{Module::Lock()};
    TableOf(m_kind == Kind::kDialog).erase(m_window);
}

void WindowChain::OnWindowDestroyed() {
    m_destroyed = true;
    Forget();
    // One at a time: a final message may delete other objects of this chain.
    while (!m_links.empty()) {
        WindowObject& object = *m_links.back().object;
        object.m_destroyedWindow = Leave(object, false);
        FinishIfIdle(object);
    }
}

void WindowChain::FinishIfIdle(WindowObject& object) {
    if (object.m_messageDepth == 0 && object.m_destroyedWindow) {
        object.OnFinalMessage(std::exchange(object.m_destroyedWindow, nullptr));
    }
}

void WindowChain::ReleaseAll() {
    const std::lock_guard lock{Module::Lock()};
    for (const auto& [window, chain] : g_windows) {
        SetProcedure(window, chain->m_beneath);
    }
    for (const auto& [window, chain] : g_dialogs) {
        ::SetWindowLongPtrW(window, DWLP_DLGPROC, 0);
    }
    g_windows.clear();
    g_dialogs.clear();
}

// Delivery

WindowChain::Delivery::Delivery(WindowChain& chain, Link link, const Message& message)
    : m_chain(chain), m_link(link), m_message(message), m_watch(link.object->m_lifetime) {
    ++link.object->m_messageDepth;
}

WindowChain::Delivery::~Delivery() {
    if (m_watch) {
        --m_link.object->m_messageDepth;
        FinishIfIdle(*m_link.object);
    }
}

WindowChain::Delivery* WindowChain::Delivery::To(HWND window) {
    Delivery* delivery = Innermost();
    while (delivery && CanonicalHandle(delivery->Window()) != CanonicalHandle(window)) {
        delivery = delivery->Outer();
    }
    return delivery;
}

WindowChain::Delivery* WindowChain::Delivery::To(const WindowObject& object) {
    Delivery* delivery = Innermost();
    while (delivery && (delivery->m_link.object != &object || !delivery->m_watch)) {
        delivery = delivery->Outer();
    }
    return delivery;
}

std::optional<LRESULT> WindowChain::Delivery::Offer() {
    LRESULT result = 0;
    const BOOL handled =
        m_link.object->ProcessWindowMessage(Window(), m_message.id, m_message.wParam, m_message.lParam, result, 0);

    // Everything beneath frees its memory on WM_NCDESTROY, so that goes down exactly once.
    const bool endsHere = m_message.id == WM_NCDESTROY ? m_sentBelow : handled && !m_abandoned;
    return endsHere ? std::optional{result} : std::nullopt;
}

LRESULT WindowChain::Delivery::SendBelow(const Message& message) {
    m_sentBelow = m_sentBelow || message.id == m_message.id;
    return m_chain.SendBelow(m_link.level, message);
}

bool WindowChain::Delivery::AbandonIfOrphaned() {
    m_abandoned = !m_watch || m_link.object->m_chain.get() != &m_chain;
    return m_abandoned;
}

// Creation

WindowChain::Creation::Creation(WindowObject& object, ATOM windowClass)
    : m_object(object), m_watch(object.m_lifetime), m_class(windowClass) {
    ++object.m_messageDepth;
}

WindowChain::Creation::~Creation() {
    if (m_watch) {
        --m_object.m_messageDepth;
        FinishIfIdle(m_object);
    }
}

bool WindowChain::Creation::Awaits(HWND window, bool dialog) const {
    return !m_claimed && m_watch && m_class == (dialog ? kAnyDialog : ::GetClassLongPtrW(window, GCW_ATOM));
}

HWND WindowChain::Creation::Conclude(HWND created) {
    if (created && ::IsWindow(created)) {
        return created;
    }
    if (m_watch && m_claimed) {
        if (const auto chain = m_object.m_chain) {
            chain->OnWindowDestroyed();
        }
        m_object.m_destroyedWindow = nullptr;
    }
    return nullptr;
}

} // namespace zorui
