#pragma once

#include <string>
#include <string_view>

namespace wendmoor {

// Every text is length-counted UTF-16, like the strings that hosts pass.
using Text = std::u16string;
using TextView = std::u16string_view;

}  // namespace wendmoor
