// The GUI tests' main: GoogleTest with a watchdog that ends a test which
// hangs (a forgotten message box, a modal loop that never returns), naming
// the dialogs still open, instead of letting it block the run.

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "gui_test_support.h"
#include "vcl/application.h"

namespace {

class TWatchdog : public testing::EmptyTestEventListener {
 public:
  explicit TWatchdog(std::chrono::seconds limit) : FLimit(limit), FThread([this] { Watch(); }) {}
  ~TWatchdog() override {
    {
      std::lock_guard lock(FMutex);
      FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
  }

  void OnTestStart(const testing::TestInfo& test) override {
    std::lock_guard lock(FMutex);
    FTest = std::string(test.test_suite_name()) + "." + test.name();
    FDeadline = std::chrono::steady_clock::now() + FLimit;
    FArmed = true;
    FWake.notify_all();
  }

  void OnTestEnd(const testing::TestInfo&) override {
    std::lock_guard lock(FMutex);
    FArmed = false;
  }

 private:
  void Watch() {
    std::unique_lock lock(FMutex);
    while (!FStopping) {
      if (!FArmed) {
        FWake.wait(lock);
        continue;
      }
      if (FWake.wait_until(lock, FDeadline) == std::cv_status::timeout && FArmed &&
          std::chrono::steady_clock::now() >= FDeadline) {
        const std::string dialogs = DescribeOpenDialogs();
        std::fprintf(stderr, "\nWATCHDOG: %s did not finish within %lld s; %s\n", FTest.c_str(),
                     static_cast<long long>(FLimit.count()),
                     dialogs.empty() ? "no dialog is open" : ("open dialogs: " + dialogs).c_str());
        std::fflush(stderr);
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
      }
    }
  }

  const std::chrono::seconds FLimit;
  std::mutex FMutex;
  std::condition_variable FWake;
  std::string FTest;
  std::chrono::steady_clock::time_point FDeadline;
  bool FArmed = false;
  bool FStopping = false;
  std::thread FThread;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  long seconds = 60;
  if (const char* limit = std::getenv("NUMVOX_WATCHDOG_SECONDS")) seconds = std::strtol(limit, nullptr, 10);
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  auto* watchdog = new TWatchdog(std::chrono::seconds(seconds));
  listeners.Append(watchdog);
  const int result = RUN_ALL_TESTS();
  delete listeners.Release(watchdog);
  Application->DestroyWindows();
  return result;
}
