#include "RmlUi/Core/Internal/MarkupRepair.h"

namespace Rml::Internal {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

class Repairer {
 public:
  explicit Repairer(std::string_view in) : in_(in) { out_.text.reserve(in.size() + in.size() / 16); }

  RepairedMarkup Run() {
    while (pos_ < in_.size()) {
      if (StartsWith("<!--")) {
        CopyThrough("-->");
      } else if (StartsWith("<![CDATA[")) {
        CopyThrough("]]>");
      } else if (StartsWith("<?")) {
        CopyThrough("?>");
      } else if (StartsWith("<!")) {
        CopyThrough(">");
      } else if (in_[pos_] == '<' && pos_ + 1 < in_.size() && (IsNameStart(in_[pos_ + 1]) || in_[pos_ + 1] == '/')) {
        Tag();
      } else if (StartsWith("{{")) {
        Expression();
      } else if (in_[pos_] == '<') {
        CopyEscaped(0);  // a '<' that opens no tag is text
      } else {
        Copy();
      }
    }
    return std::move(out_);
  }

 private:
  bool StartsWith(std::string_view prefix) const { return in_.substr(pos_, prefix.size()) == prefix; }
  void Copy() { out_.text += in_[pos_++]; }
  void CopyThrough(std::string_view end) {
    const std::size_t found = in_.find(end, pos_);
    const std::size_t stop = found == std::string_view::npos ? in_.size() : found + end.size();
    out_.text.append(in_.substr(pos_, stop - pos_));
    pos_ = stop;
  }
  // Writes text of our own; the input resumes at the current position.
  void Insert(std::string_view text) {
    out_.text.append(text);
    Mark();
  }
  void Mark() { out_.shifts.push_back({out_.text.size(), pos_}); }

  // Copies one input character escaped for use inside a quoted attribute or
  // text, as far as the XML parser needs.
  void CopyEscaped(char quote) {
    const char c = in_[pos_];
    std::string_view escape;
    if (c == '<') escape = "&lt;";
    else if (c == '>') escape = "&gt;";
    else if (c == '&' && !EntityFollows()) escape = "&amp;";
    else if (quote != 0 && c == quote) escape = quote == '"' ? "&quot;" : "&apos;";
    if (escape.empty()) {
      Copy();
      return;
    }
    out_.text.append(escape);
    ++pos_;
    Mark();
  }

  bool EntityFollows() const {
    std::size_t i = pos_ + 1;
    if (i < in_.size() && in_[i] == '#') ++i;
    const std::size_t start = i;
    while (i < in_.size() && IsLetterOrDigit(in_[i])) ++i;
    return i > start && i < in_.size() && in_[i] == ';';
  }

  // Copies `{{ ... }}` with its markup characters escaped. `quote` is the
  // attribute's quote (0 in text and unquoted values); the expression ends
  // early at it, so a stray `{{` cannot swallow the rest of the tag.
  void Expression(char quote = 0) {
    out_.text += "{{";
    pos_ += 2;
    while (pos_ < in_.size() && !StartsWith("}}")) {
      if (quote != 0 && in_[pos_] == quote) return;
      CopyEscaped(0);
    }
    if (pos_ < in_.size()) {
      out_.text += "}}";
      pos_ += 2;
    }
  }

  void SkipBlanks() {
    while (pos_ < in_.size() && IsBlank(in_[pos_])) Copy();
  }

  bool AtTagEnd() const { return pos_ >= in_.size() || in_[pos_] == '>' || StartsWith("/>"); }

  void Tag() {
    Copy();  // '<'
    const bool closing = in_[pos_] == '/';
    if (closing) Copy();
    while (pos_ < in_.size() && !IsBlank(in_[pos_]) && in_[pos_] != '>' && !StartsWith("/>") && in_[pos_] != '<') {
      Copy();
    }
    while (true) {
      SkipBlanks();
      if (pos_ >= in_.size() || in_[pos_] == '<') return;  // unterminated: left to the parser to report
      if (AtTagEnd()) {
        if (in_[pos_] == '/') Copy();
        Copy();
        return;
      }
      if (closing) {
        Copy();
        continue;
      }
      Attribute();
    }
  }

  void Attribute() {
    const std::size_t name_start = pos_;
    while (pos_ < in_.size() && !IsBlank(in_[pos_]) && in_[pos_] != '=' && in_[pos_] != '>' && !StartsWith("/>") &&
           in_[pos_] != '<') {
      Copy();
    }
    if (pos_ == name_start) {
      Copy();  // a stray character; the parser reports it
      return;
    }
    // Blanks around '=' are allowed; look ahead before copying them.
    std::size_t look = pos_;
    while (look < in_.size() && IsBlank(in_[look])) ++look;
    if (look >= in_.size() || in_[look] != '=') {
      Insert("=\"\"");
      return;
    }
    SkipBlanks();
    Copy();  // '='
    SkipBlanks();
    if (pos_ >= in_.size()) return;
    const char quote = in_[pos_];
    if (quote == '"' || quote == '\'') {
      Copy();
      while (pos_ < in_.size() && in_[pos_] != quote) {
        if (StartsWith("{{")) {
          Expression(quote);
        } else if (in_[pos_] == '<') {
          CopyEscaped(quote);
        } else {
          Copy();
        }
      }
      if (pos_ < in_.size()) Copy();
      return;
    }
    Insert("\"");
    while (pos_ < in_.size() && !IsBlank(in_[pos_]) && in_[pos_] != '>' && !StartsWith("/>")) {
      if (StartsWith("{{")) {
        Expression();
      } else {
        CopyEscaped('"');
      }
    }
    Insert("\"");
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  RepairedMarkup out_;
};

}  // namespace

std::size_t RepairedMarkup::OriginalOffset(std::size_t repaired_offset) const {
  std::size_t base_repaired = 0;
  std::size_t base_original = 0;
  for (const Shift& shift : shifts) {
    if (shift.repaired > repaired_offset) break;
    base_repaired = shift.repaired;
    base_original = shift.original;
  }
  return base_original + (repaired_offset - base_repaired);
}

RepairedMarkup RepairMarkup(std::string_view rml) { return Repairer(rml).Run(); }

TextPosition PositionOf(std::string_view text, std::size_t offset) {
  TextPosition position;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++position.line;
      position.column = 1;
    } else {
      ++position.column;
    }
  }
  return position;
}

}  // namespace Rml::Internal
