#pragma once
// A thread of a test program's own, over the Win32 calls. The window test
// programs are built as the product is, with MinGW's Win32 thread model,
// whose runtime (GCC 12) has no std::thread, std::mutex or
// std::condition_variable.

#include <windows.h>

#include <functional>
#include <stdexcept>
#include <utility>

#include "vcl/handles.h"

// A thread's or an event's handle; the product itself opens none.
struct TKernelHandleDeleter {
  void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using UniqueKernelHandle = UniqueHandle<HANDLE, TKernelHandleDeleter>;

class TTestThread {
 public:
  explicit TTestThread(std::function<void()> body)
      : FBody(std::move(body)), FHandle(CreateThread(nullptr, 0, &Start, this, 0, nullptr)) {
    if (!FHandle) throw std::runtime_error("CreateThread failed");
  }
  ~TTestThread() { Join(); }
  TTestThread(const TTestThread&) = delete;
  TTestThread& operator=(const TTestThread&) = delete;

  void Join() noexcept {
    if (!FHandle) return;
    WaitForSingleObject(FHandle.get(), INFINITE);
    FHandle.reset();
  }

 private:
  static DWORD WINAPI Start(void* self) {
    static_cast<TTestThread*>(self)->FBody();
    return 0;
  }

  std::function<void()> FBody;
  UniqueKernelHandle FHandle;  // after FBody, which the thread runs
};

// An SRW lock held for a scope.
class TLockGuard {
 public:
  explicit TLockGuard(SRWLOCK& lock) : FLock(lock) { AcquireSRWLockExclusive(&FLock); }
  ~TLockGuard() { ReleaseSRWLockExclusive(&FLock); }
  TLockGuard(const TLockGuard&) = delete;
  TLockGuard& operator=(const TLockGuard&) = delete;

 private:
  SRWLOCK& FLock;
};
