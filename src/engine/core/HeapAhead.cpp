#include "engine/core/HeapAhead.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <thread>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// The C library's own note of the heap's end, which `sbrk(0)` returns; read here directly, as
// `Notice` runs after every block. Where the library has none, `sbrk(0)` is asked.
extern "C" __attribute__((weak)) void* __curbrk;

namespace engine {
namespace {

constexpr std::uintptr_t kPage = 4096;
// Pages brought in by one call: the heap's next growth waits for no more than these.
constexpr std::uintptr_t kStep = 16 * kPage;

constinit std::atomic<std::uintptr_t> gTop = 0;  ///< The heap's end, as last noticed.
constinit std::atomic<bool> gStarted = false;
constinit std::atomic<bool> gUnable = false;
constinit std::atomic<long long> gPages = 0;

void ForgetTheThread() {
  // A child of a fork has no thread: its first growth starts its own.
  gStarted.store(false);
  gTop.store(0);
}

/// From the end of the heap as it was when it first grew, whatever it grows by is brought in. The
/// thread is given that end rather than reading it once it runs: on a busy machine it may first run
/// after the heap has done all its growing, and it would then wait for growth that never comes.
void BringIn(std::uintptr_t done) {
  pthread_setname_np(pthread_self(), "heap-ahead");
  for (;;) {
    gTop.wait(done);
    const std::uintptr_t top = gTop.load();
    const std::uintptr_t from = (done + kPage - 1) / kPage * kPage, to = top / kPage * kPage;
    for (std::uintptr_t at = from; at < to; at += kStep) {
      const std::uintptr_t length = std::min(kStep, to - at);
      if (madvise(reinterpret_cast<void*>(at), length, MADV_POPULATE_WRITE) == 0) {
        gPages.fetch_add(static_cast<long long>(length / kPage), std::memory_order_relaxed);
        continue;
      }
      if (errno == EINVAL) return gUnable.store(true);  // The system has no such call.
      break;                                            // The heap shrank meanwhile.
    }
    done = top;
  }
}

void Start(std::uintptr_t from) noexcept {
  static const bool forks = pthread_atfork(nullptr, nullptr, ForgetTheThread) == 0;
  if (!forks) return gUnable.store(true);
  try {
    std::thread(BringIn, from).detach();
  } catch (...) {
    gUnable.store(true);
  }
}

}  // namespace

void HeapAhead::Notice() noexcept {
  if (gUnable.load(std::memory_order_relaxed)) return;
  const auto top = reinterpret_cast<std::uintptr_t>(&__curbrk ? __curbrk : sbrk(0));
  std::uintptr_t known = gTop.load(std::memory_order_relaxed);
  if (top == known || !gTop.compare_exchange_strong(known, top)) return;
  if (gStarted.exchange(true)) return gTop.notify_one();
  Start(top);
}

long long HeapAhead::PagesBroughtIn() noexcept { return gPages.load(); }

}  // namespace engine
