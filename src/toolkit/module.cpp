/*
 * Holds the process-wide module handles and lock, and releases window chains and classes at the
 * end.
 */
#include <zorui/toolkit/module.h>

#include "toolkit/window_chain.h"
#include "toolkit/window_classes.h"

namespace zorui {
namespace {

HINSTANCE g_instance = nullptr;
HINSTANCE g_resourceInstance = nullptr;
CriticalSection g_lock;

} // namespace

void Module::Init(HINSTANCE instance) {
    g_instance = instance;
    // Resources come from the same module until SetResourceInstance names another.
    g_resourceInstance = instance;
}

void Module::Term() {
    WindowChain::ReleaseAll();
    UnregisterWindowClasses();
}

HINSTANCE Module::Instance() {
    return g_instance;
}

HINSTANCE Module::ResourceInstance() {
    return g_resourceInstance;
}

HINSTANCE Module::SetResourceInstance(HINSTANCE instance) {
    // Returns the previous handle, so a caller can switch for a while and then restore it.
    return std::exchange(g_resourceInstance, instance);
}

CriticalSection& Module::Lock() {
    return g_lock;
}

} // namespace zorui
