#pragma once
// The root of the component classes: a named object that owns the components
// created with it as their owner and deletes them with itself.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftElement { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

// A set over TShiftElement; element n is bit n (ssLeft is bit 3).
class TShiftState {
 public:
  TShiftState() = default;
  TShiftState(std::initializer_list<TShiftElement> elements) {
    for (TShiftElement e : elements) *this << e;
  }
  bool Contains(TShiftElement e) const noexcept { return (FBits >> e) & 1u; }
  TShiftState& operator<<(TShiftElement e) noexcept {
    FBits = static_cast<unsigned char>(FBits | (1u << e));
    return *this;
  }
  bool operator==(const TShiftState&) const = default;

 private:
  unsigned char FBits = 0;
};

// Event handlers: member functions of a form, bound by name from its layout.
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TEventHandler = std::variant<TNotifyEvent, TMouseEvent, TMouseMoveEvent, TKeyPressEvent>;

class TPropertyValue;

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  const std::string& Name() const noexcept { return FName; }
  void SetName(std::string name) { FName = std::move(name); }
  TComponent* Owner() const noexcept { return FOwner; }
  const std::vector<TComponent*>& Components() const noexcept { return FComponents; }
  TComponent* FindComponent(std::string_view name) const;

  // Layout binding: false when the component has no such property or event.
  virtual bool SetProperty(const TPropertyValue& value);
  enum TEventBinding { ebBound, ebUnknownEvent, ebWrongHandler };
  virtual TEventBinding SetEvent(std::string_view event, const TEventHandler& handler);

  // From its creation by a layout until Loaded, a component receives its
  // properties one at a time: what depends on several of them (a label's
  // size on its caption, font, alignment and wrapping) waits for them all.
  bool Loading() const noexcept { return FLoading; }
  void BeginLoading() noexcept { FLoading = true; }
  // Called once the whole layout has been applied.
  virtual void Loaded() { FLoading = false; }

 protected:
  // Deletes the owned components, last created first; derived destructors
  // call it while the whole object is still intact.
  void DestroyComponents() noexcept;

  // Assigns handler to slot when it holds the slot's type.
  template <class TSlot>
  static TEventBinding Bind(TSlot& slot, const TEventHandler& handler) {
    if (const TSlot* typed = std::get_if<TSlot>(&handler)) {
      slot = *typed;
      return ebBound;
    }
    return ebWrongHandler;
  }

 private:
  void Insert(TComponent* component) { FComponents.push_back(component); }
  void Remove(TComponent* component);

  TComponent* FOwner;
  std::string FName;
  std::vector<TComponent*> FComponents;
  bool FLoading = false;
};
