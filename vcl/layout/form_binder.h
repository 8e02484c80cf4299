#pragma once
// Binds a form layout to a form: creates the components its class registry
// names, sets their properties and binds their events to the class's handlers.

#include <string_view>

#include "vcl/layout/form_class.h"
#include "vcl/layout/layout_reader.h"

class TForm;

// Throws ELayoutError, naming source and the line, for anything the class
// does not have or a value a property does not take.
void BindLayout(TForm& form, const TLayoutObject& root, std::string_view source, const TFormClass& formClass);
