#pragma once
// The component layer, all of it.

#include "base/exceptions.h"
#include "vcl/application.h"
#include "vcl/check_box.h"
#include "vcl/clipboard.h"
#include "vcl/edit.h"
#include "vcl/form.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/layout/layout_reader.h"
#include "vcl/locale_settings.h"
#include "vcl/menus.h"
#include "vcl/panel.h"
#include "vcl/shape.h"
#include "vcl/win_error.h"
