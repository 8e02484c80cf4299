// Any bytes through the form layout reader: a layout error or a tree, nothing else.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vcl/layout/layout_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    ReadLayout(std::string_view(reinterpret_cast<const char*>(data), size), "FUZZ");
  } catch (const ELayoutError&) {
  }
  return 0;
}
