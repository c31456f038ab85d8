#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wendmoor {

// Every text is length-counted UTF-16, like the strings that hosts pass.
using Text = std::u16string;
using TextView = std::u16string_view;

// A text of at most kCapacity characters, held in the object itself: storing one never allocates,
// and copying one copies a fixed number of bytes.
//
//   FixedText<2> state = u"NY";
//   TextView(state)  // u"NY"
template <std::size_t kCapacity>
class FixedText {
 public:
  constexpr FixedText() = default;

  // From a literal, whose length is checked as the program compiles: FixedText<2> takes no u"New".
  template <std::size_t kSize>
  constexpr FixedText(const char16_t (&text)[kSize]) : size_(kSize - 1) {
    static_assert(kSize - 1 <= kCapacity, "too long a literal");
    for (std::size_t i = 0; i < kSize - 1; ++i) characters_[i] = text[i];
  }

  static constexpr std::size_t capacity() { return kCapacity; }

  // The view lives as long as the object, so a temporary gives none.
  constexpr operator TextView() const& { return {characters_.data(), size_}; }
  operator TextView() const&& = delete;

  constexpr bool empty() const { return size_ == 0; }

  constexpr void clear() { size_ = 0; }

  // Makes the text `size` characters long, at most kCapacity, and has `write` set them through a
  // pointer to the room of all kCapacity. What `write` puts beyond `size` is not part of the text,
  // so it may copy in whole chunks.
  template <class Write>
  constexpr void Overwrite(std::size_t size, Write write) {
    write(characters_.data());
    size_ = static_cast<std::uint8_t>(size);
  }

 private:
  static_assert(kCapacity <= 255);

  std::array<char16_t, kCapacity> characters_{};
  std::uint8_t size_ = 0;
};

}  // namespace wendmoor
