#pragma once

// Hand-over points that ThreadSanitizer cannot see by itself, because they
// pass through Qt's own futex-based locks: a queued signal of a transport
// thread whose receiver then reads the transport's state, and the end of a
// transport thread seen through QThread::wait(). Input reports need none:
// they travel as QByteArray values, copied and released inside Qt.
// No-ops in ordinary builds.

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define QARVIX_TSAN_RELEASE(addr) __tsan_release(const_cast<void *>(static_cast<const volatile void *>(addr)))
#define QARVIX_TSAN_ACQUIRE(addr) __tsan_acquire(const_cast<void *>(static_cast<const volatile void *>(addr)))
#else
#define QARVIX_TSAN_RELEASE(addr) ((void)0)
#define QARVIX_TSAN_ACQUIRE(addr) ((void)0)
#endif
