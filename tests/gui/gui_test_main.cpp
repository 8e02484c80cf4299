// The GUI tests' main: GoogleTest with a watchdog that ends a test which
// hangs (a forgotten message box, a modal loop that never returns), naming
// the dialogs still open, instead of letting it block the run.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gui_test_support.h"
#include "test_thread.h"
#include "vcl/application.h"

namespace {

class TWatchdog : public testing::EmptyTestEventListener {
 public:
  explicit TWatchdog(DWORD limitSeconds)
      : FLimitSeconds(limitSeconds), FWake(CreateEventW(nullptr, FALSE, FALSE, nullptr)), FThread([this] { Watch(); }) {}
  ~TWatchdog() override {
    {
      TLockGuard lock(FLock);
      FStopping = true;
    }
    SetEvent(FWake.get());
    FThread.Join();
  }

  void OnTestStart(const testing::TestInfo& test) override {
    {
      TLockGuard lock(FLock);
      FTest = std::string(test.test_suite_name()) + "." + test.name();
      FDeadline = GetTickCount64() + FLimitSeconds * 1000ull;
      FArmed = true;
    }
    SetEvent(FWake.get());
  }

  void OnTestEnd(const testing::TestInfo&) override {
    TLockGuard lock(FLock);
    FArmed = false;
  }

 private:
  void Watch() {
    for (;;) {
      DWORD wait = INFINITE;
      {
        TLockGuard lock(FLock);
        if (FStopping) return;
        if (FArmed) {
          const ULONGLONG now = GetTickCount64();
          if (now >= FDeadline) Expire();
          wait = static_cast<DWORD>(FDeadline - now);
        }
      }
      WaitForSingleObject(FWake.get(), wait);
    }
  }

  [[noreturn]] void Expire() {
    const std::string dialogs = DescribeOpenDialogs();
    std::fprintf(stderr, "\nWATCHDOG: %s did not finish within %lu s; %s\n", FTest.c_str(),
                 static_cast<unsigned long>(FLimitSeconds),
                 dialogs.empty() ? "no dialog is open" : ("open dialogs: " + dialogs).c_str());
    std::fflush(stderr);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), 3);
    for (;;) Sleep(INFINITE);
  }

  const DWORD FLimitSeconds;
  SRWLOCK FLock = SRWLOCK_INIT;
  UniqueKernelHandle FWake;
  std::string FTest;
  ULONGLONG FDeadline = 0;
  bool FArmed = false;
  bool FStopping = false;
  TTestThread FThread;  // last: it starts watching once the rest is set up
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  unsigned long seconds = 60;
  if (const char* limit = std::getenv("NUMVOX_WATCHDOG_SECONDS")) seconds = std::strtoul(limit, nullptr, 10);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  auto* watchdog = new TWatchdog(seconds);
  listeners.Append(watchdog);
  const int result = RUN_ALL_TESTS();
  delete listeners.Release(watchdog);
  Application->DestroyWindows();
  return result;
}
