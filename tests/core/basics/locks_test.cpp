/*
 * Checks the named mutex and its scope guard by asking from a second thread whether the mutex can
 * be taken.
 */
#include "support/testing.h"
#include "support/threads.h"

#include <zorui/core/locks.h>

namespace {

constexpr wchar_t kName[] = L"ZorUI test mutex";

bool IsFreeForOtherThreads() {
    bool isFree = false;
    // A mutex lets its owning thread in again, so a wait on this thread would succeed even while
    // it is held.
    RunOnAnotherThread([&isFree] {
        const UniqueKernelHandle mutex{::OpenMutexW(MUTEX_ALL_ACCESS, FALSE, kName)};
        isFree = ::WaitForSingleObject(mutex.get(), 0) == WAIT_OBJECT_0 && ::ReleaseMutex(mutex.get());
    });
    return isFree;
}

} // namespace

TEST_CASE("a mutex locks only once it is created, and a guard holds it for a scope") {
    CZorUIMutex mutex;
    CHECK_FALSE(mutex.Lock());
    CHECK(mutex.Unlock());
    CHECK_FALSE(mutex.Create(nullptr));
    REQUIRE(mutex.Create(kName));
    CHECK_FALSE(mutex.Create(kName));
    {
        const CZorUILock guard{&mutex};
        CHECK_FALSE(IsFreeForOtherThreads());
    }
    CHECK(IsFreeForOtherThreads());
}

TEST_CASE("an abandoned mutex is taken over") {
    CZorUIMutex mutex;
    REQUIRE(mutex.Create(kName));
    // The thread ends without unlocking, which abandons the mutex; the next Lock must still count
    // as a success.
    RunOnAnotherThread([&mutex] { mutex.Lock(); });
    CHECK(mutex.Lock());
    mutex.Unlock();
    CHECK(IsFreeForOtherThreads());
}
