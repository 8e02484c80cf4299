#pragma once
// Move-only owners of OS handles and scoped guards for paired calls.
// UniqueRgn owns a region; a bare HRGN borrows one.

#include <windows.h>

#include <utility>

template <class THandle, class TDeleter>
class UniqueHandle {
 public:
  UniqueHandle() = default;
  explicit UniqueHandle(THandle handle) : FHandle(handle) {}
  UniqueHandle(UniqueHandle&& other) noexcept : FHandle(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    reset(other.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  THandle get() const noexcept { return FHandle; }
  explicit operator bool() const noexcept { return FHandle != THandle{}; }
  // Hands the handle over to whoever takes it next (SetWindowRgn, the clipboard).
  [[nodiscard]] THandle release() noexcept { return std::exchange(FHandle, THandle{}); }
  void reset(THandle handle = THandle{}) noexcept {
    if (FHandle != THandle{}) TDeleter{}(FHandle);
    FHandle = handle;
  }

 private:
  THandle FHandle{};
};

struct TGdiDeleter {
  void operator()(HGDIOBJ object) const noexcept { DeleteObject(object); }
};
struct TMenuDeleter {
  void operator()(HMENU menu) const noexcept { DestroyMenu(menu); }
};
struct TWindowDeleter {
  void operator()(HWND window) const noexcept { DestroyWindow(window); }
};
struct TDcDeleter {
  void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
struct TGlobalDeleter {
  void operator()(HGLOBAL memory) const noexcept { GlobalFree(memory); }
};

template <class T>
using UniqueGdi = UniqueHandle<T, TGdiDeleter>;
using UniqueRgn = UniqueGdi<HRGN>;
using UniqueFont = UniqueGdi<HFONT>;
using UniqueBrush = UniqueGdi<HBRUSH>;
using UniqueBitmap = UniqueGdi<HBITMAP>;
using UniqueMenu = UniqueHandle<HMENU, TMenuDeleter>;
using UniqueWindow = UniqueHandle<HWND, TWindowDeleter>;
using UniqueMemoryDc = UniqueHandle<HDC, TDcDeleter>;
using UniqueGlobal = UniqueHandle<HGLOBAL, TGlobalDeleter>;

// BeginPaint .. EndPaint.
class TPaintGuard {
 public:
  explicit TPaintGuard(HWND window) : FWindow(window) { FDc = BeginPaint(window, &FPaint); }
  ~TPaintGuard() { EndPaint(FWindow, &FPaint); }
  TPaintGuard(const TPaintGuard&) = delete;
  TPaintGuard& operator=(const TPaintGuard&) = delete;
  HDC Dc() const noexcept { return FDc; }
  const RECT& Area() const noexcept { return FPaint.rcPaint; }

 private:
  HWND FWindow;
  PAINTSTRUCT FPaint{};
  HDC FDc = nullptr;
};

// GetDC .. ReleaseDC; keeps the window the release needs.
class TWindowDcGuard {
 public:
  explicit TWindowDcGuard(HWND window) : FWindow(window), FDc(GetDC(window)) {}
  ~TWindowDcGuard() {
    if (FDc) ReleaseDC(FWindow, FDc);
  }
  TWindowDcGuard(const TWindowDcGuard&) = delete;
  TWindowDcGuard& operator=(const TWindowDcGuard&) = delete;
  HDC Dc() const noexcept { return FDc; }

 private:
  HWND FWindow;
  HDC FDc;
};

// SelectObject, restoring the previous object at the end of the scope.
class TSelectGuard {
 public:
  TSelectGuard(HDC dc, HGDIOBJ object) : FDc(dc), FPrevious(SelectObject(dc, object)) {}
  ~TSelectGuard() {
    if (FPrevious && FPrevious != HGDI_ERROR) SelectObject(FDc, FPrevious);
  }
  TSelectGuard(const TSelectGuard&) = delete;
  TSelectGuard& operator=(const TSelectGuard&) = delete;

 private:
  HDC FDc;
  HGDIOBJ FPrevious;
};
