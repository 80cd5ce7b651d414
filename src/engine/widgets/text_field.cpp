/*
 * Edits a text held as UTF-8 and mirrors it in a label. Each change of text or focus ends in
 * refresh(), which needs the label that onCreate() makes.
 */
#include "engine/widgets/text_field.h"

#include "engine/widgets/label.h"

namespace vigil {
namespace {

constexpr size_t kLongestText = 128;
constexpr float kHintOpacity = 0.5f;

// In UTF-8, each byte after a letter's first has 10 as its top bits.
bool continuesLetter(char byte) { return (uint8_t(byte) & 0xc0) == 0x80; }

}  // namespace

void TextField::onCreate() {
  Button::onCreate();
  clipsChildren_ = true;
  label_ = &add<Label>("Text").textAt(at::left);
  label_->fill();
  refresh();
}

void TextField::setText(std::string text) {
  text_ = std::move(text);
  refresh();
}

void TextField::type(std::string_view typed) {
  // Room is judged at a letter's first byte: at 127 bytes a letter of three is still taken whole,
  // giving 130.
  bool hasRoom = false;
  for (const char byte : typed) {
    // A letter is taken or refused whole.
    if (!continuesLetter(byte)) hasRoom = text_.size() < kLongestText;
    if (byte == '\b') {
      while (!text_.empty() && continuesLetter(text_.back())) text_.pop_back();
      // The first byte of the letter goes after the bytes that continue it.
      if (!text_.empty()) text_.pop_back();
    } else if (uint8_t(byte) >= ' ' && hasRoom) {
      text_ += byte;
    }
  }
  refresh();
}

void TextField::setFocused(bool focused) {
  focused_ = focused;
  refresh();
}

void TextField::refresh() {
  const bool hints = text_.empty() && !focused_;
  label_->setText(hints ? hint_ : (secret_ ? std::string(text_.size(), '*') : text_) + (focused_ ? "|" : ""));
  label_->opacity = hints ? kHintOpacity : 1;
}

}  // namespace vigil
