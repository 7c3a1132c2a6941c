#pragma once

#include <string>
#include <utility>
#include <variant>

namespace drib {

// Why a file operation failed, in words fit for a message box.
struct IoError {
  std::string path;
  std::string reason;
};

// A value or the error that kept it from being produced.
template <class T>
class Expected {
 public:
  Expected(T value) : state_(std::move(value)) {}
  Expected(IoError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  const T& value() const& { return std::get<T>(state_); }
  T& value() & { return std::get<T>(state_); }
  T&& value() && { return std::get<T>(std::move(state_)); }
  const IoError& error() const { return std::get<IoError>(state_); }

 private:
  std::variant<T, IoError> state_;
};

}  // namespace drib
