/*
 * Turns a parsed layout tree into live components on a form, with the form class's tables deciding
 * which components and handlers the layout may name. It walks the tree twice: the first pass
 * creates, names and places the components, the second sets properties and binds events. With
 * everything created beforehand, a property may refer to a component that comes later in the text.
 * A mismatch ends the binding with an error carrying a line number, and nothing here removes the
 * components created by then.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "vcl/layout/form_binder.h"

#include "vcl/form.h"
#include "vcl/layout/property_value.h"
#include "vcl/menus.h"
#include "vcl/win_error.h"
#include "vcl/win_text.h"

namespace {

class TFormBinder {
 public:
  TFormBinder(TForm& form, std::string_view source, const TFormClass& formClass)
      : FForm(form), FSource(source), FClass(formClass) {
    FContext.Source = FSource;
    // The lambdas capture this, so the binder must stay at one address while the context is in
    // use; BindLayout uses it in place as a temporary.
    FContext.FindComponent = [this](std::string_view name) -> TComponent* {
      if (name == FForm.Name()) return &FForm;
      return FForm.FindComponent(name);
    };
    FContext.FindText = [this](std::string_view name) -> const std::string* {
      for (const TTextSlot& slot : FClass.Texts)
        if (slot.Name == name) return &slot.Text;
      return nullptr;
    };
  }

  void Bind(const TLayoutObject& root) {
    if (root.ClassName != FClass.ClassName)
      ThrowLayoutError(FSource, root.Line,
                       "the layout is of class " + root.ClassName + ", not " + std::string(FClass.ClassName));
    FForm.SetName(root.Name);
    CreateChildren(root, FForm);
    // The reverse of the check in CreateChildren: that one refuses names without a slot, this one
    // refuses slots the layout left out, whose members Create would not have set.
    for (const TComponentSlot& slot : FClass.Components)
      if (!FForm.FindComponent(slot.Name))
        ThrowLayoutError(FSource, root.Line, "component " + std::string(slot.Name) + " is missing");
    Apply(root, FForm);
  }

 private:
  void CreateChildren(const TLayoutObject& object, TComponent& parent) {
    for (const TLayoutObject& child : object.Children) {
      const auto slot = std::find_if(FClass.Components.begin(), FClass.Components.end(),
                                     [&](const TComponentSlot& s) { return s.Name == child.Name; });
      if (slot == FClass.Components.end())
        ThrowLayoutError(FSource, child.Line, "unknown component " + child.Name);
      if (slot->ClassName != child.ClassName)
        ThrowLayoutError(FSource, child.Line,
                         child.Name + " is a " + std::string(slot->ClassName) + ", not a " + child.ClassName);
      // Must come before Create, which would overwrite the form's member with the second
      // component.
      if (FForm.FindComponent(child.Name))
        ThrowLayoutError(FSource, child.Line, "component " + child.Name + " appears twice");
      TComponent* component = slot->Create(FForm);
      // Loaded() in Apply is the counterpart, called once the properties are set.
      component->BeginLoading();
      component->SetName(child.Name);
      Place(*component, parent, child);
      CreateChildren(child, *component);
    }
  }

  // A control needs a window control as its parent and a menu item needs a popup menu; other
  // components may stand only directly under the form.
  void Place(TComponent& component, TComponent& parent, const TLayoutObject& object) {
    if (auto* control = dynamic_cast<TControl*>(&component)) {
      auto* container = dynamic_cast<TWinControl*>(&parent);
      if (!container) ThrowLayoutError(FSource, object.Line, parent.Name() + " cannot hold " + object.Name);
      control->SetParent(container);
    } else if (auto* item = dynamic_cast<TMenuItem*>(&component)) {
      auto* menu = dynamic_cast<TPopupMenu*>(&parent);
      if (!menu) ThrowLayoutError(FSource, object.Line, parent.Name() + " cannot hold " + object.Name);
      menu->Add(item);
    } else if (&parent != &FForm) {
      ThrowLayoutError(FSource, object.Line, parent.Name() + " cannot hold " + object.Name);
    }
  }

  // Properties come first, then children, then Loaded: for a form holding a panel that holds an
  // edit, Loaded reaches the edit, the panel and the form in that order.
  void Apply(const TLayoutObject& object, TComponent& component) {
    for (const TLayoutProperty& property : object.Properties) {
      if (property.Name.starts_with("On")) BindEvent(property, component);
      else if (!component.SetProperty(TPropertyValue(property, FContext)))
        ThrowLayoutError(FSource, property.Line,
                         "unknown property " + property.Name + " of " + object.ClassName);
    }
    // The lookup can be dereferenced because CreateChildren created and named the whole tree
    // before Apply began.
    for (const TLayoutObject& child : object.Children) Apply(child, *FForm.FindComponent(child.Name));
    component.Loaded();
  }

  void BindEvent(const TLayoutProperty& property, TComponent& component) {
    if (property.Value.Kind != TLayoutValue::lkIdentifier)
      ThrowLayoutError(FSource, property.Line, property.Name + " needs a handler name");
    const std::string& name = property.Value.Text;
    const auto slot = std::find_if(FClass.Handlers.begin(), FClass.Handlers.end(),
                                   [&](const THandlerSlot& s) { return s.Name == name; });
    if (slot == FClass.Handlers.end()) ThrowLayoutError(FSource, property.Line, "unknown handler " + name);
    // Bind ties the method to this form; the result tells an event the component lacks from a
    // handler that does not fit it.
    switch (component.SetEvent(property.Name, slot->Bind(FForm))) {
      case TComponent::ebBound: break;
      case TComponent::ebUnknownEvent:
        ThrowLayoutError(FSource, property.Line, "unknown event " + property.Name + " of " + component.Name());
      case TComponent::ebWrongHandler:
        ThrowLayoutError(FSource, property.Line, "handler " + name + " does not fit " + property.Name);
    }
  }

  TForm& FForm;
  std::string FSource;
  const TFormClass& FClass;
  TLayoutContext FContext;
};

}  // namespace

void BindLayout(TForm& form, const TLayoutObject& root, std::string_view source, const TFormClass& formClass) {
  TFormBinder(form, source, formClass).Bind(root);
}
