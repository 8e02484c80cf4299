#pragma once
// GoogleTest's customisation point, found before its own empty header of the
// same name. The window test programs are built with the product's Win32
// thread model, whose runtime (GCC 12) has no std::mutex or
// std::condition_variable; GoogleTest's Notification, the one piece of its
// Windows thread support made of them, is given here over a Win32 event.

#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() : FEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(FEvent); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { SetEvent(FEvent); }
  void WaitForNotification() { WaitForSingleObject(FEvent, INFINITE); }

 private:
  HANDLE FEvent;
};

}  // namespace testing::internal
