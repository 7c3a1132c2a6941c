#pragma once

#include <QValidator>

// Limits what the user types into a box to `length` characters without
// cutting a longer text the program puts there.
class TypingLimit : public QValidator {
 public:
  TypingLimit(int length, QObject* parent) : QValidator(parent), length_(length) {}
  State validate(QString& input, int&) const override { return input.size() <= length_ ? Acceptable : Invalid; }

 private:
  int length_;
};
