#include "KeyValues.h"

#include <cstddef>
#include <vector>

namespace dashwatch::games {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameKey(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

enum class TokenKind { Text, Open, Close, End, Fault };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
};

// Splits the text into tokens: the three control characters { } ", everything else text.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  Token Next() {
    SkipSpaceAndComments();
    if (at_ >= text_.size()) return {TokenKind::End, {}};
    const char c = text_[at_];
    if (c == '{') return ++at_, Token{TokenKind::Open, {}};
    if (c == '}') return ++at_, Token{TokenKind::Close, {}};
    if (c == '"') return Quoted();
    return Unquoted();
  }

 private:
  void SkipSpaceAndComments() {
    while (at_ < text_.size()) {
      if (IsSpace(text_[at_])) {
        ++at_;
      } else if (text_.substr(at_, 2) == "//") {
        const std::size_t end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end;
      } else {
        return;
      }
    }
  }

  Token Quoted() {
    Token token{TokenKind::Text, {}};
    for (++at_; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (c == '"') return ++at_, token;
      if (c == '\\' && at_ + 1 < text_.size()) {
        token.text += Escaped(text_[at_ + 1]);
        ++at_;
      } else {
        token.text += c;
      }
    }
    return {TokenKind::Fault, {}};  // the closing quote is missing
  }

  static std::string Escaped(char c) {
    switch (c) {
      case '\\':
        return "\\";
      case '"':
        return "\"";
      case 'n':
        return "\n";
      case 't':
        return "\t";
      default:
        return std::string{'\\', c};
    }
  }

  // An unquoted token ends at white space or a control character.
  Token Unquoted() {
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsSpace(text_[at_]) && text_[at_] != '{' && text_[at_] != '}' &&
           text_[at_] != '"') {
      ++at_;
    }
    return {TokenKind::Text, std::string(text_.substr(start, at_ - start))};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

const KeyValues* KeyValues::Child(std::string_view childKey) const {
  for (const KeyValues& child : children) {
    if (SameKey(child.key, childKey)) return &child;
  }
  return nullptr;
}

const KeyValues* KeyValues::Find(std::initializer_list<std::string_view> path) const {
  const KeyValues* entry = this;
  for (std::string_view step : path) {
    entry = entry->Child(step);
    if (entry == nullptr) return nullptr;
  }
  return entry;
}

std::optional<std::string> KeyValues::ValueAt(std::initializer_list<std::string_view> path) const {
  const KeyValues* entry = Find(path);
  if (entry == nullptr || entry->isBlock) return std::nullopt;
  return entry->value;
}

KeyValuesParse ParseKeyValues(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  KeyValuesParse parse;
  parse.root.isBlock = true;
  // The blocks still open, innermost last. Only the innermost block gains children, so the
  // pointers to the outer ones stay valid.
  std::vector<KeyValues*> open{&parse.root};
  Tokenizer tokens(text);
  for (;;) {
    Token key = tokens.Next();
    if (key.kind == TokenKind::End) {
      parse.complete = open.size() == 1;
      return parse;
    }
    if (key.kind == TokenKind::Close && open.size() > 1) {
      open.pop_back();
      continue;
    }
    if (key.kind != TokenKind::Text) return parse;
    Token value = tokens.Next();
    if (value.kind == TokenKind::Text) {
      open.back()->children.push_back({std::move(key.text), std::move(value.text), false, {}});
    } else if (value.kind == TokenKind::Open &&
               open.size() <= static_cast<std::size_t>(kMaxKeyValuesDepth)) {
      open.back()->children.push_back({std::move(key.text), {}, true, {}});
      open.push_back(&open.back()->children.back());
    } else {
      return parse;
    }
  }
}

}  // namespace dashwatch::games
