/*
 * Wraps one native window and lets windowless controls live on it. The window is made on demand:
 * Handle leads to the parent's window first, and CreateHandle then makes the children, so
 * properties set earlier are stored and applied at creation, while later changes are passed on to
 * the window. WndProc receives the messages: a window of the layer's own class paints itself and
 * its drawn controls and captures the mouse for them, whereas a subclassed standard control leaves
 * painting and capture to its former procedure. FControls, kept bottom first, drives painting, hit
 * testing, alignment and tab order.
 */
#include "vcl/win_control.h"

#include <windowsx.h>

#include <algorithm>

#include "vcl/form.h"
#include "vcl/layout/property_value.h"
#include "vcl/menus.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Children are not deleted here, only cut loose, so that none keeps a pointer to this dying
  // parent. The list is emptied before the window goes, because DestroyWindow sends messages back
  // while it runs.
  for (TControl* control : FControls) control->FParent = nullptr;
  FControls.clear();
  DestroyHandle();
}

void TWinControl::DestroyHandle() noexcept {
  if (FHandle) DestroyWindow(FHandle);  // WM_NCDESTROY forgets the handle
}

HWND TWinControl::Handle() {
  if (!FHandle) CreateHandle();
  return FHandle;
}

void TWinControl::AttachHandle(HWND window) noexcept { FHandle = window; }

void TWinControl::WindowDestroyed() noexcept {
  FHandle = nullptr;
  FCaptureControl = nullptr;
  FMouseControl = nullptr;
  // Tracking ends with the window, so the flag must fall too, or a recreated window would not ask
  // for WM_MOUSELEAVE.
  FTrackingLeave = false;
}

void TWinControl::CreateParams(TCreateParams& params) const {
  params.WindowClass = VclWindowClassName();
  params.Style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  params.ExStyle = 0;
}

HWND TWinControl::ParentWindow() { return FParent ? FParent->Handle() : nullptr; }

void TWinControl::CreateHandle() {
  if (FParent) FParent->Handle();  // a parent creates its children with itself
  // The call above may already have created this window as one of the parent's children; going on
  // would create a second.
  if (FHandle) return;
  const HWND parent = ParentWindow();
  TCreateParams params{};
  CreateParams(params);
  if (Visible() && (params.Style & WS_CHILD)) params.Style |= WS_VISIBLE;
  const bool ownClass = params.WindowClass == VclWindowClassName();
  static UINT_PTR nextId = 100;
  const HMENU id = (params.Style & WS_CHILD) ? reinterpret_cast<HMENU>(nextId++) : nullptr;
  // The cast to TWindowObject fixes which base pointer travels through the void* parameter: with
  // two base classes its address may differ from this. TControl::Text() gives the stored caption,
  // where the overriding Text() would ask the window once one is attached.
  HWND window = CreateWindowExW(params.ExStyle, params.WindowClass, ToWide(TControl::Text()).c_str(),
                                params.Style, FLeft, FTop, FWidth, FHeight, parent, id,
                                GetModuleHandleW(nullptr),
                                ownClass ? static_cast<TWindowObject*>(this) : nullptr);
  CheckOS(window, "CreateWindowExW");
  // A standard class is not handed this object at creation, so it is subclassed afterwards; its
  // former procedure is what DefaultHandler then calls.
  if (!ownClass) FDefWindowProc = SubclassControl(window, this);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), FALSE);
  for (TControl* control : FControls)
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->CreateHandle();
  HandleCreated();
}

void TWinControl::HandleCreated() {
  if (TForm* form = ParentForm(); form && form != this) form->UpdateHint(this);
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  if (FDefWindowProc) return CallWindowProcW(FDefWindowProc, FHandle, message, wParam, lParam);
  return DefWindowProcW(FHandle, message, wParam, lParam);
}

void TWinControl::InsertControl(TControl* control) { FControls.push_back(control); }

void TWinControl::RemoveControl(TControl* control) {
  // Drop the routing pointers first, or a later mouse message could reach a control that is gone.
  if (FCaptureControl == control) FCaptureControl = nullptr;
  if (FMouseControl == control) FMouseControl = nullptr;
  if (TForm* form = ParentForm()) form->ControlRemoved(control);
  auto it = std::find(FControls.begin(), FControls.end(), control);
  if (it != FControls.end()) FControls.erase(it);
  if (!control->IsWindowed()) control->Invalidate();
}

void TWinControl::SetTabStop(bool value) {
  FTabStop = value;
  if (FHandle) {
    const LONG_PTR style = GetWindowLongPtrW(FHandle, GWL_STYLE);
    SetWindowLongPtrW(FHandle, GWL_STYLE, value ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP));
  }
}

bool TWinControl::CanFocus() const {
  for (const TControl* control = this; control; control = control->Parent())
    if (!control->Visible()) return false;
  return true;
}

void TWinControl::SetFocus() {
  if (TForm* form = ParentForm(); form && form != this && !form->Visible()) {
    // The window comes up with the focus here.
    form->SetActiveControl(this);
    return;
  }
  ::SetFocus(Handle());
}

std::string TWinControl::Text() const {
  return FHandle ? WindowText(FHandle) : TControl::Text();
}

void TWinControl::SetHint(std::string hint) {
  TControl::SetHint(std::move(hint));
  if (TForm* form = ParentForm(); form && form != this && FHandle) form->UpdateHint(this);
}

void TWinControl::TextChanged() {
  if (FHandle) CheckOS(SetWindowTextW(FHandle, ToWide(TControl::Text()).c_str()), "SetWindowTextW");
}

void TWinControl::BoundsChanged() {
  if (FHandle) MoveWindow(FHandle, FLeft, FTop, FWidth, FHeight, TRUE);
  AlignControls();
}

void TWinControl::FontChanged() {
  if (FHandle) SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), TRUE);
  for (TControl* control : FControls) control->ParentFontChanged();
  TControl::FontChanged();
}

void TWinControl::ColorChanged() {
  if (FHandle) InvalidateRect(FHandle, nullptr, TRUE);
  for (TControl* control : FControls) control->ParentColorChanged();
}

void TWinControl::VisibleChanged() {
  if (FHandle) ShowWindow(FHandle, Visible() ? SW_SHOW : SW_HIDE);
}

POINT TWinControl::ClientToScreen(POINT p) const {
  if (FHandle) {
    ::ClientToScreen(FHandle, &p);
    return p;
  }
  return TControl::ClientToScreen(p);
}

POINT TWinControl::ScreenToClient(POINT p) const {
  if (FHandle) {
    ::ScreenToClient(FHandle, &p);
    return p;
  }
  return TControl::ScreenToClient(p);
}

// Works in three passes, top, bottom, then client, each placed strip being cut from area. In a 300
// by 200 client, a 30 high alTop takes y 0 to 30, a 20 high alBottom y 180 to 200, and alClient
// gets 300 by 150 at y 30. Within a pass controls are taken in stacking order, and hidden ones
// take no room. alClient does not shrink area, so several of them share one rectangle.
void TWinControl::AlignControls() {
  RECT area = GetClientRect();
  auto place = [&](TAlign align) {
    for (TControl* c : FControls) {
      if (!c->Visible() || c->Align() != align) continue;
      const int width = area.right - area.left;
      const int height = area.bottom - area.top;
      switch (align) {
        case alTop:
          c->SetBounds(area.left, area.top, width, c->Height());
          area.top += c->Height();
          break;
        case alBottom:
          c->SetBounds(area.left, area.bottom - c->Height(), width, c->Height());
          area.bottom -= c->Height();
          break;
        case alClient:
          c->SetBounds(area.left, area.top, width, height);
          break;
        case alNone:
          break;
      }
    }
  };
  for (TAlign align : {alTop, alBottom, alClient}) place(align);
}

void TWinControl::ChangeScale(int m, int d) {
  TControl::ChangeScale(m, d);
  for (TControl* control : FControls) control->ChangeScale(m, d);
}

TControl* TWinControl::ControlAtPos(POINT p) const {
  // FControls runs bottom first, so the reverse walk meets the topmost control first. Windowed
  // children are skipped because Windows sends them their own mouse messages. Only the bounding
  // rectangle is tested, so the corners around an ellipse count as hits.
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
    TControl* c = *it;
    if (c->IsWindowed() || !c->Visible()) continue;
    const RECT r = c->BoundsRect();
    if (PtInRect(&r, p)) return c;
  }
  return nullptr;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  std::vector<TWinControl*> children;
  for (TControl* c : FControls)
    if (auto* w = dynamic_cast<TWinControl*>(c)) children.push_back(w);
  // The stable sort keeps controls of equal TabOrder in their FControls order: with orders 1, 0, 1
  // for A, B, C the result is B, A, C, each followed directly by its own descendants. Nothing is
  // filtered by TabStop or visibility here.
  std::stable_sort(children.begin(), children.end(),
                   [](const TWinControl* a, const TWinControl* b) { return a->TabOrder() < b->TabOrder(); });
  for (TWinControl* child : children) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

HBRUSH TWinControl::CtlColor(HDC) { return nullptr; }

HBRUSH TWinControl::OwnColours(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().Color()));
  SetBkColor(dc, ColorToRGB(Color()));
  return SolidBrushFor(Color());
}

void TWinControl::DoEnter() {}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::PaintWindow(HDC dc) {
  const RECT r = GetClientRect();
  FillRect(dc, &r, SolidBrushFor(Color()));
}

void TWinControl::PaintHandler() {
  TPaintGuard paint(FHandle);
  const RECT client = GetClientRect();
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (width <= 0 || height <= 0) return;
  // Drawn off screen and copied at once, so the drawn controls do not flicker.
  UniqueMemoryDc memory(CreateCompatibleDC(paint.Dc()));
  // Made from the window's DC, not the memory one: a new memory DC holds a monochrome bitmap, and
  // a bitmap compatible with that would lose the colours.
  UniqueBitmap bitmap(CreateCompatibleBitmap(paint.Dc(), width, height));
  if (!memory || !bitmap) RaiseLastOSError("CreateCompatibleBitmap");
  {
    // The inner block ends this selection before bitmap and memory are destroyed; GDI does not
    // delete a bitmap still selected into a DC.
    TSelectGuard selectBitmap(memory.get(), bitmap.get());
    PaintWindow(memory.get());
    for (TControl* c : FControls) {
      if (c->IsWindowed() || !c->Visible()) continue;
      RECT r = c->BoundsRect();
      RECT overlap;
      if (!IntersectRect(&overlap, &r, &paint.Area())) continue;
      // Clips each control to its own bounds; RestoreDC then brings back the clip region and
      // selected objects for the next one.
      const int saved = SaveDC(memory.get());
      IntersectClipRect(memory.get(), r.left, r.top, r.right, r.bottom);
      c->Paint(memory.get());
      RestoreDC(memory.get(), saved);
    }
    const RECT& area = paint.Area();
    BitBlt(paint.Dc(), area.left, area.top, area.right - area.left, area.bottom - area.top, memory.get(),
           area.left, area.top, SRCCOPY);
  }
}

void TWinControl::UpdateMouseControl(POINT p) {
  TControl* hover = ControlAtPos(p);
  if (!hover) hover = this;
  // TrackMouseEvent delivers a single WM_MOUSELEAVE, so the request is made once, and again only
  // after that message has cleared the flag.
  if (!FTrackingLeave) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, FHandle, 0};
    FTrackingLeave = TrackMouseEvent(&track) != FALSE;
  }
  if (hover == FMouseControl) return;
  TControl* previous = FMouseControl;
  FMouseControl = hover;
  if (previous) previous->MouseLeave();
  hover->MouseEnter();
}

void TWinControl::MouseHandler(UINT message, WPARAM wParam, LPARAM lParam) {
  // The signed macros matter: while the mouse is captured, coordinates can be negative, and LOWORD
  // would turn -5 into 65531.
  const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  TShiftState shift = MouseShiftState(GET_KEYSTATE_WPARAM(wParam));
  if (message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK)
    shift << ssDouble;
  if (message == WM_MOUSEMOVE) UpdateMouseControl(p);
  TControl* target = FCaptureControl;
  if (!target) target = ControlAtPos(p);
  if (!target) target = this;
  const int x = target == this ? p.x : p.x - target->Left();
  const int y = target == this ? p.y : p.y - target->Top();
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!IsStandardControl()) {
        // The pressed control keeps the mouse until the button is released.
        SetCapture(FHandle);
        FCaptureControl = target;
        FClicked = true;
      }
      target->MouseDown(mbLeft, shift, x, y);
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      target->MouseDown(mbRight, shift, x, y);
      break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      target->MouseDown(mbMiddle, shift, x, y);
      break;
    case WM_MOUSEMOVE:
      target->MouseMove(shift, x, y);
      break;
    case WM_LBUTTONUP: {
      // Read before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler clears
      // FClicked and FCaptureControl, and the click would be lost. target was settled above, so it
      // survives as well.
      const bool clicked = FClicked;
      FClicked = false;
      FCaptureControl = nullptr;
      if (!IsStandardControl() && GetCapture() == FHandle) ReleaseCapture();
      // Releasing outside the pressed control cancels the click. For a drawn control with Left 10
      // and width 50, a release at 65 gives x = 55, which is past its edge.
      if (clicked && x >= 0 && y >= 0 && x < target->Width() && y < target->Height()) target->Click();
      break;
    }
  }
}

bool TWinControl::SetCursorHandler() {
  POINT p;
  GetCursorPos(&p);
  p = ScreenToClient(p);
  const TControl* over = ControlAtPos(p);
  if (!over) over = this;
  if (over->Cursor() == crDefault) return false;
  ::SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      if (!IsStandardControl()) return 1;  // WM_PAINT covers everything
      break;
    case WM_PAINT:
      if (!IsStandardControl()) {
        PaintHandler();
        return 0;
      }
      break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // A child's colours are the child's business.
      if (auto* child = dynamic_cast<TWinControl*>(WindowObjectOf(reinterpret_cast<HWND>(lParam))))
        if (HBRUSH brush = child->CtlColor(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_SETCURSOR:
      // DefWindowProc offers a child's WM_SETCURSOR to its parent first, so wParam is checked to
      // leave the children's cursors alone; the HTCLIENT test leaves borders their resize cursors.
      if (reinterpret_cast<HWND>(wParam) == FHandle && LOWORD(lParam) == HTCLIENT && SetCursorHandler())
        return TRUE;
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: {
      // Goes on to DefaultHandler after routing: a standard control needs the message to work, and
      // DefWindowProc turns the right button's release into WM_CONTEXTMENU.
      MouseHandler(message, wParam, lParam);
      break;
    }
    case WM_MOUSELEAVE:
      FTrackingLeave = false;
      if (TControl* previous = std::exchange(FMouseControl, nullptr)) previous->MouseLeave();
      break;
    case WM_CAPTURECHANGED:
      // Capture passing to this same window, as when SetCapture is repeated, is no loss and keeps
      // the press alive.
      if (reinterpret_cast<HWND>(lParam) != FHandle) {
        FCaptureControl = nullptr;
        FClicked = false;
      }
      break;
    case WM_SETFOCUS: {
      const LRESULT result = DefaultHandler(message, wParam, lParam);
      // Telling the form here, not at WM_KILLFOCUS, keeps OnExit to moves
      // between the form's own controls: a message box or another program
      // taking the focus is no exit.
      if (TForm* form = ParentForm(); form && form != this) form->SetFocusedControl(this);
      return result;
    }
    case WM_CONTEXTMENU:
      // DefWindowProc passes an unanswered WM_CONTEXTMENU up to the parent, so the wParam test
      // keeps a child's request from opening this menu.
      if (PopupMenu() && reinterpret_cast<HWND>(wParam) == FHandle) {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (lParam == -1) p = ClientToScreen(POINT{0, 0});  // from the keyboard
        PopupMenu()->Popup(p.x, p.y, FHandle);
        return 0;
      }
      break;
  }
  return DefaultHandler(message, wParam, lParam);
}

bool TWinControl::SetProperty(const TPropertyValue& value) {
  const std::string& name = value.Name();
  if (name == "TabOrder") SetTabOrder(value.Integer());
  else if (name == "TabStop") SetTabStop(value.Boolean());
  else return TControl::SetProperty(value);
  return true;
}

TComponent::TEventBinding TWinControl::SetEvent(std::string_view event, const TEventHandler& handler) {
  if (event == "OnExit") return Bind(OnExit, handler);
  return TControl::SetEvent(event, handler);
}
