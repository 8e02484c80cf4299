#pragma once
// A form class's name registry: which components and handlers its layout may
// name, bound to the class's members. Each form in ui/ lists its own:
//
//   const TFormClass& TForm1Class() {
//     static const TComponentSlot kComponents[] = {ComponentSlot<&TForm1::Edit1>("Edit1"), ...};
//     static const THandlerSlot kHandlers[] = {HandlerSlot<&TForm1::Edit1Exit>("Edit1Exit"), ...};
//     static const TFormClass kClass{"TForm1", kComponents, kHandlers, {}};
//     return kClass;
//   }

#include <span>
#include <string>
#include <string_view>

#include "vcl/component.h"

class TForm;

struct TComponentSlot {
  std::string_view Name;
  std::string_view ClassName;
  // Creates the component owned by the form and stores it in the member.
  TComponent* (*Create)(TForm& form);
};

struct THandlerSlot {
  std::string_view Name;
  TEventHandler (*Bind)(TForm& form);
};

// A text the layout names instead of quoting it (Caption = AuthorName).
struct TTextSlot {
  std::string_view Name;
  std::string Text;
};

struct TFormClass {
  std::string_view ClassName;  // "TForm1"; its upper case names the layout resource
  std::span<const TComponentSlot> Components;
  std::span<const THandlerSlot> Handlers;
  std::span<const TTextSlot> Texts;
};

namespace form_class_detail {

template <class TClass, class TMember>
TComponent* Create(TForm& form, TMember* TClass::*member) {
  auto* component = new TMember(&form);
  static_cast<TClass&>(form).*member = component;
  return component;
}

template <class TClass, class TMember>
constexpr std::string_view ClassNameOf(TMember* TClass::*) {
  return TMember::kClassName;
}

template <class TClass>
TEventHandler Handler(TForm& form, void (TClass::*method)(TObject*)) {
  auto& self = static_cast<TClass&>(form);
  return TNotifyEvent([&self, method](TObject* sender) { (self.*method)(sender); });
}

template <class TClass>
TEventHandler Handler(TForm& form, void (TClass::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
  auto& self = static_cast<TClass&>(form);
  return TMouseEvent([&self, method](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
    (self.*method)(sender, button, shift, x, y);
  });
}

template <class TClass>
TEventHandler Handler(TForm& form, void (TClass::*method)(TObject*, TShiftState, int, int)) {
  auto& self = static_cast<TClass&>(form);
  return TMouseMoveEvent(
      [&self, method](TObject* sender, TShiftState shift, int x, int y) { (self.*method)(sender, shift, x, y); });
}

template <class TClass>
TEventHandler Handler(TForm& form, void (TClass::*method)(TObject*, char&)) {
  auto& self = static_cast<TClass&>(form);
  return TKeyPressEvent([&self, method](TObject* sender, char& key) { (self.*method)(sender, key); });
}

template <auto Member>
TComponent* CreateMember(TForm& form) {
  return Create(form, Member);
}

template <auto Method>
TEventHandler BindMethod(TForm& form) {
  return Handler(form, Method);
}

}  // namespace form_class_detail

template <auto Member>
constexpr TComponentSlot ComponentSlot(std::string_view name) {
  return {name, form_class_detail::ClassNameOf(Member), &form_class_detail::CreateMember<Member>};
}

template <auto Method>
constexpr THandlerSlot HandlerSlot(std::string_view name) {
  return {name, &form_class_detail::BindMethod<Method>};
}
