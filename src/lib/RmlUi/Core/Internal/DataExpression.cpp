#include "RmlUi/Core/Internal/DataExpression.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace Rml::Internal {
namespace {

bool IsText(const Variant& v) { return v.GetType() == Variant::Type::Text; }

bool Truthy(const Variant& v) {
  if (IsText(v)) {
    const String text = v.Get<String>();
    return !text.empty() && text != "false" && text != "0";
  }
  return v.Get<double>(0.0) != 0.0;
}

class Parser {
 public:
  Parser(std::string_view text, const AddressReader& read) : text_(text), read_(read) {}

  std::optional<Variant> Run() {
    std::optional<Variant> value = Ternary();
    Skip();
    if (!value || pos_ != text_.size() || depth_ > kMaxDepth) return std::nullopt;
    return value;
  }

 private:
  static constexpr int kMaxDepth = 64;

  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  bool Eat(std::string_view token) {
    Skip();
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }

  std::optional<Variant> Ternary() {
    if (++depth_ > kMaxDepth) return std::nullopt;
    auto condition = Or();
    if (!condition) return std::nullopt;
    if (!Eat("?")) { --depth_; return condition; }
    auto a = Ternary();
    if (!a || !Eat(":")) return std::nullopt;
    auto b = Ternary();
    if (!b) return std::nullopt;
    --depth_;
    return Truthy(*condition) ? a : b;
  }
  std::optional<Variant> Or() {
    auto left = And();
    while (left && Eat("||")) {
      auto right = And();
      if (!right) return std::nullopt;
      left = Variant(Truthy(*left) || Truthy(*right));
    }
    return left;
  }
  std::optional<Variant> And() {
    auto left = Equality();
    while (left && Eat("&&")) {
      auto right = Equality();
      if (!right) return std::nullopt;
      left = Variant(Truthy(*left) && Truthy(*right));
    }
    return left;
  }
  static bool Equal(const Variant& a, const Variant& b) {
    if (IsText(a) || IsText(b)) return a.Get<String>() == b.Get<String>();
    return a.Get<double>(0.0) == b.Get<double>(0.0);
  }
  std::optional<Variant> Equality() {
    auto left = Relational();
    while (left) {
      const bool equal = Eat("==");
      if (!equal && !Eat("!=")) break;
      auto right = Relational();
      if (!right) return std::nullopt;
      left = Variant(Equal(*left, *right) == equal);
    }
    return left;
  }
  std::optional<Variant> Relational() {
    auto left = Additive();
    while (left) {
      int op = 0;
      if (Eat("<=")) op = 1;
      else if (Eat(">=")) op = 2;
      else if (Eat("<")) op = 3;
      else if (Eat(">")) op = 4;
      else break;
      auto right = Additive();
      if (!right) return std::nullopt;
      const double a = left->Get<double>(0.0);
      const double b = right->Get<double>(0.0);
      left = Variant(op == 1 ? a <= b : op == 2 ? a >= b : op == 3 ? a < b : a > b);
    }
    return left;
  }
  std::optional<Variant> Additive() {
    auto left = Multiplicative();
    while (left) {
      const bool plus = Eat("+");
      if (!plus && !Eat("-")) break;
      auto right = Multiplicative();
      if (!right) return std::nullopt;
      if (plus && (IsText(*left) || IsText(*right))) {
        left = Variant(left->Get<String>() + right->Get<String>());
      } else {
        const double a = left->Get<double>(0.0);
        const double b = right->Get<double>(0.0);
        left = Variant(plus ? a + b : a - b);
      }
    }
    return left;
  }
  std::optional<Variant> Multiplicative() {
    auto left = Unary();
    while (left) {
      char op = 0;
      if (Eat("*")) op = '*';
      else if (Eat("/")) op = '/';
      else if (Eat("%")) op = '%';
      else break;
      auto right = Unary();
      if (!right) return std::nullopt;
      const double a = left->Get<double>(0.0);
      const double b = right->Get<double>(0.0);
      // Division by zero gives 0: a bound label must never show inf or nan.
      if (b == 0.0 && op != '*') left = Variant(0.0);
      else left = Variant(op == '*' ? a * b : op == '/' ? a / b : std::fmod(a, b));
    }
    return left;
  }
  std::optional<Variant> Unary() {
    if (++depth_ > kMaxDepth) return std::nullopt;
    std::optional<Variant> result;
    if (Eat("!")) {
      auto value = Unary();
      if (value) result = Variant(!Truthy(*value));
    } else if (Eat("-")) {
      auto value = Unary();
      if (value) result = Variant(-value->Get<double>(0.0));
    } else {
      result = Primary();
    }
    --depth_;
    return result;
  }
  std::optional<Variant> Primary() {
    Skip();
    if (pos_ >= text_.size()) return std::nullopt;
    const char c = text_[pos_];
    if (c == '(') {
      ++pos_;
      auto value = Ternary();
      if (!value || !Eat(")")) return std::nullopt;
      return value;
    }
    if (c == '\'' || c == '"') {
      const std::size_t end = text_.find(c, pos_ + 1);
      if (end == std::string_view::npos) return std::nullopt;
      Variant value{String(text_.substr(pos_ + 1, end - pos_ - 1))};
      pos_ = end + 1;
      return value;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      const String rest(text_.substr(pos_, 64));
      char* end = nullptr;
      const double number = std::strtod(rest.c_str(), &end);
      if (end == rest.c_str()) return std::nullopt;
      pos_ += static_cast<std::size_t>(end - rest.c_str());
      return Variant(number);
    }
    auto address = Address();
    if (!address) return std::nullopt;
    if (*address == "true") return Variant(true);
    if (*address == "false") return Variant(false);
    if (*address == "size" && Eat("(")) {
      auto inner = Address();
      if (!inner || !Eat(")")) return std::nullopt;
      return read_(*inner + ".size");
    }
    return read_(*address);
  }
  // a.b[expr].c as "a.b.N.c".
  std::optional<String> Address() {
    Skip();
    String out;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
        out += c;
        ++pos_;
      } else if (c == '.' && !out.empty()) {
        out += c;
        ++pos_;
      } else if (c == '[' && !out.empty()) {
        ++pos_;
        auto index = Ternary();
        if (!index || !Eat("]")) return std::nullopt;
        out += "." + std::to_string(index->Get<int>(-1));
      } else {
        break;
      }
    }
    if (out.empty() || std::isdigit(static_cast<unsigned char>(out[0]))) return std::nullopt;
    return out;
  }

  std::string_view text_;
  const AddressReader& read_;
  std::size_t pos_ = 0;
  int depth_ = 0;
};

String Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return String(text.substr(begin, end - begin));
}

}  // namespace

std::optional<Variant> EvaluateExpression(std::string_view expression, const AddressReader& read) {
  return Parser(expression, read).Run();
}

std::optional<CallText> SplitCall(std::string_view text) {
  CallText call;
  const std::size_t open = text.find('(');
  call.name = Trim(text.substr(0, open));
  if (call.name.empty()) return std::nullopt;
  for (char c : call.name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return std::nullopt;
  }
  if (open == std::string_view::npos) return call;
  const std::size_t close = text.rfind(')');
  if (close == std::string_view::npos || close < open || !Trim(text.substr(close + 1)).empty()) return std::nullopt;
  const std::string_view inner = text.substr(open + 1, close - open - 1);
  int depth = 0;
  char quote = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= inner.size(); ++i) {
    const char c = i < inner.size() ? inner[i] : ',';
    if (quote != 0) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') quote = c;
    else if (c == '(' || c == '[') ++depth;
    else if (c == ')' || c == ']') --depth;
    else if (c == ',' && depth == 0) {
      String argument = Trim(inner.substr(start, i - start));
      if (!argument.empty()) call.arguments.push_back(std::move(argument));
      else if (i < inner.size()) return std::nullopt;
      start = i + 1;
    }
  }
  return call;
}

}  // namespace Rml::Internal
