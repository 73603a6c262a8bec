/*
 * Tells code whether an object outlived a call: watches form a list from newest to oldest, and a
 * dying Lifetime clears the pointer in each.
 */
#include <zorui/toolkit/lifetime.h>

namespace zorui {

Lifetime::~Lifetime() {
    for (LifeWatch* watch = m_newestWatch; watch; watch = watch->m_older) {
        watch->m_lifetime = nullptr;
    }
}

LifeWatch::LifeWatch(const Lifetime& lifetime, const HWND* window)
    : m_lifetime(&lifetime), m_older(std::exchange(lifetime.m_newestWatch, this)), m_window(window),
      m_windowAtStart(window ? *window : nullptr) {}

LifeWatch::~LifeWatch() {
    if (!m_lifetime) {
        return;
    }
    LifeWatch** link = &m_lifetime->m_newestWatch;
    // A watch need not be the newest when it ends, so its link is searched for.
    while (*link != this) {
        link = &(*link)->m_older;
    }
    *link = m_older;
}

} // namespace zorui
