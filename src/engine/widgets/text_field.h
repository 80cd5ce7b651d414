// A TextField takes one line of typing once it has been tapped.
#pragma once

#include "engine/widgets/button.h"

namespace vigil {

class Label;

class TextField : public Button {
 public:
  // A secret is shown as asterisks.
  explicit TextField(std::string hint, bool secret = false) : hint_(std::move(hint)), secret_(secret) {}

  const std::string& text() const { return text_; }
  void setText(std::string text);

  void onCreate() override;
  void type(std::string_view typed);
  void setFocused(bool focused);

 private:
  void refresh();

  std::string text_, hint_;
  bool secret_;
  bool focused_ = false;
  Label* label_ = nullptr;
};

}  // namespace vigil
