#include "RmlUi/Core/Internal/DocumentParser.h"

#include <algorithm>
#include <functional>
#include <map>
#include <pugixml.hpp>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/Factory.h"
#include "RmlUi/Core/Internal/ElementAccess.h"
#include "RmlUi/Core/Internal/MarkupRepair.h"
#include "RmlUi/Core/FileInterface.h"
#include "RmlUi/Core/Internal/StringUtilities.h"
#include "RmlUi/Core/Log.h"
#include "RmlUi/Core/StyleSheet.h"

namespace Rml::Internal {
namespace {

struct Template {
  String source_url;
  std::shared_ptr<pugi::xml_document> xml;
  pugi::xml_node node;  // the <template> element
};

std::map<String, std::shared_ptr<const StyleSheet>>& SheetCache() {
  static std::map<String, std::shared_ptr<const StyleSheet>> cache;
  return cache;
}

std::map<String, Template>& TemplateCache() {
  static std::map<String, Template> cache;
  return cache;
}

// Template files already read; cleared with the template cache.
std::map<String, bool>& TemplateFiles() {
  static std::map<String, bool> files;
  return files;
}

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata;
// Deeper trees are cut off: the passes over the tree recurse.
constexpr int kMaxDepth = 256;

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

// Whitespace-only text between elements only matters next to other text.
bool KeepsWhitespace(const pugi::xml_node& parent) {
  for (const pugi::xml_node& child : parent.children()) {
    if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && !IsBlank(child.value())) return true;
  }
  return false;
}

void BuildChildren(Element& parent, const pugi::xml_node& node, int depth = 0, bool skip_head = false);

ElementPtr BuildElement(const pugi::xml_node& node, int depth = 0) {
  ElementPtr element = Factory::InstanceElement(nullptr, ToLower(node.name()));
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element->SetAttribute(attribute.name(), String(attribute.value()));
  }
  BuildChildren(*element, node, depth + 1);
  return element;
}

void BuildChildren(Element& parent, const pugi::xml_node& node, int depth, bool skip_head) {
  if (depth > kMaxDepth) {
    Log::Message(Log::Type::Warning, "<%s>: mark-up nested deeper than %d levels; the rest is dropped",
                 parent.GetTagName().c_str(), kMaxDepth);
    return;
  }
  const bool keep_blank = KeepsWhitespace(node);
  for (const pugi::xml_node& child : node.children()) {
    switch (child.type()) {
      case pugi::node_element:
        if (skip_head && std::string_view(child.name()) == "head") break;
        parent.AppendChild(BuildElement(child, depth));
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        if (keep_blank || !IsBlank(child.value())) parent.AppendChild(std::make_unique<ElementText>(child.value()));
        break;
      default:
        break;
    }
  }
}

// Reads `text` into `xml` after repairing what authors commonly write
// (attributes without values, unquoted values, markup characters inside
// expressions). A real fault is reported once with its line and column;
// what was read before it is kept. `prefix` is mark-up of our own put before
// the repaired text (not part of the author's input).
RepairedMarkup LoadMarkup(pugi::xml_document& xml, std::string_view text, const String& source_url,
                          std::string_view prefix = {}, std::string_view suffix = {}) {
  RepairedMarkup repaired = RepairMarkup(text);
  String buffer;
  buffer.reserve(prefix.size() + repaired.text.size() + suffix.size());
  buffer.append(prefix);
  buffer.append(repaired.text);
  buffer.append(suffix);
  const auto result = xml.load_buffer(buffer.data(), buffer.size(), kParseOptions);
  if (result) return repaired;
  std::size_t offset = result.offset < 0 ? 0 : static_cast<std::size_t>(result.offset);
  offset = offset < prefix.size() ? 0 : offset - prefix.size();
  offset = offset > repaired.text.size() ? text.size() : repaired.OriginalOffset(offset);
  const TextPosition where = PositionOf(text, offset);
  Log::Message(Log::Type::Warning, "%s:%d:%d: malformed mark-up (%s); keeping what was read before it",
               source_url.c_str(), where.line, where.column, result.description());
  return repaired;
}

// Element kinds people write for this API that the library builds only as
// plain elements, without their behaviour.
constexpr std::string_view kUnsupportedTags[] = {"select", "textarea", "progress", "table", "tr", "td", "th", "thead",
                                                 "tbody", "tfoot", "col", "colgroup", "svg", "iframe", "video",
                                                 "canvas", "script"};

// Reports each unsupported element kind under `node` once, at its first use.
void ReportUnsupportedTags(pugi::xml_node node, std::string_view text, const RepairedMarkup& repaired,
                           const String& source_url) {
  std::vector<std::string_view> told;
  struct Walker : pugi::xml_tree_walker {
    std::function<void(pugi::xml_node&)> visit;
    bool for_each(pugi::xml_node& child) override {
      visit(child);
      return true;
    }
  } walker;
  walker.visit = [&](pugi::xml_node& child) {
    if (child.type() != pugi::node_element) return;
    const String name = ToLower(child.name());
    for (std::string_view tag : kUnsupportedTags) {
      if (name != tag || std::find(told.begin(), told.end(), tag) != told.end()) continue;
      told.push_back(tag);
      const std::ptrdiff_t at = child.offset_debug();
      const std::size_t offset = at < 0 ? 0 : repaired.OriginalOffset(static_cast<std::size_t>(at));
      const TextPosition where = PositionOf(text, offset);
      Log::Message(Log::Type::Warning, "%s:%d: element <%s> is not supported; built as a plain element",
                   source_url.c_str(), where.line, name.c_str());
    }
  };
  node.traverse(walker);
}

std::shared_ptr<const StyleSheet> LoadSheet(const String& path) {
  auto& cache = SheetCache();
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  String text;
  if (!GetFileInterface()->LoadFile(path, text)) {
    Log::Message(Log::Type::Warning, "%s: cannot read style sheet; skipped", path.c_str());
    return nullptr;
  }
  std::shared_ptr<const StyleSheet> sheet = StyleSheet::Parse(text, path);
  cache.emplace(path, sheet);
  return sheet;
}

void RegisterTemplate(const std::shared_ptr<pugi::xml_document>& xml, pugi::xml_node node, const String& source_url) {
  const String name = node.attribute("name").value();
  if (name.empty()) {
    Log::Message(Log::Type::Warning, "%s: <template> without a name; ignored", source_url.c_str());
    return;
  }
  TemplateCache()[name] = Template{source_url, xml, node};
}

void LoadTemplateFile(const String& path) {
  if (TemplateFiles().count(path) != 0) return;
  TemplateFiles()[path] = true;
  String text;
  if (!GetFileInterface()->LoadFile(path, text)) {
    Log::Message(Log::Type::Warning, "%s: cannot read template; skipped", path.c_str());
    return;
  }
  auto xml = std::make_shared<pugi::xml_document>();
  LoadMarkup(*xml, text, path);
  for (pugi::xml_node node : xml->children("template")) RegisterTemplate(xml, node, path);
}

// Reads <head>: title, linked and inline sheets, templates.
void ReadHead(const pugi::xml_node& head, const std::shared_ptr<pugi::xml_document>& xml, const String& source_url,
              ElementDocument* document, StyleSheet& sheet) {
  for (pugi::xml_node child : head.children()) {
    const std::string_view name = child.name();
    if (name == "title" && document != nullptr) {
      document->SetTitle(String(Trim(child.text().get())));
    } else if (name == "link") {
      const String type = ToLower(child.attribute("type").value());
      const String href = JoinPath(source_url, child.attribute("href").value());
      if (type == "text/rcss" || type == "text/css") {
        if (auto linked = LoadSheet(href)) sheet.Merge(*linked);
      } else if (type == "text/template") {
        LoadTemplateFile(href);
      }
    } else if (name == "style") {
      const auto inline_sheet = StyleSheet::Parse(child.text().get(), source_url);
      sheet.Merge(*inline_sheet);
    } else if (name == "template") {
      RegisterTemplate(xml, child, source_url);
    }
  }
}

// Templates using templates nest at most this deep; deeper (or circular)
// uses are reported and the body is used as it stands.
constexpr int kMaxTemplateDepth = 8;

// Fills `document` from the named template, then builds the nodes of `body`
// (the document's body, or the body of a template using this one) into the
// template's content element. A template whose own body names a template is
// expanded inside that one first, with that one's head read too.
bool ApplyTemplate(ElementDocument& document, const String& name, const pugi::xml_node& body, StyleSheet& sheet,
                   int depth = 0) {
  const auto found = TemplateCache().find(name);
  if (found == TemplateCache().end()) {
    Log::Message(Log::Type::Warning, "%s: unknown template '%s'; body used as is", document.GetSourceURL().c_str(),
                 name.c_str());
    return false;
  }
  if (depth >= kMaxTemplateDepth) {
    Log::Message(Log::Type::Warning, "%s: template '%s' nested deeper than %d templates (a cycle?); body used as is",
                 document.GetSourceURL().c_str(), name.c_str(), kMaxTemplateDepth);
    return false;
  }
  const Template tmpl = found->second;  // a copy: reading heads may replace the cache entry
  pugi::xml_node template_body = tmpl.node.child("body") ? tmpl.node.child("body") : tmpl.node;
  if (pugi::xml_node head = tmpl.node.child("head")) ReadHead(head, tmpl.xml, tmpl.source_url, nullptr, sheet);
  const String inner = template_body.attribute("template").value();
  if (inner.empty() || !ApplyTemplate(document, inner, template_body, sheet, depth + 1)) {
    for (pugi::xml_node child : template_body.children()) {
      if (String(child.name()) == "head") continue;
      if (child.type() == pugi::node_element) document.AppendChild(BuildElement(child));
    }
  }
  for (const pugi::xml_attribute& attribute : template_body.attributes()) {
    if (std::string_view(attribute.name()) != "template") document.SetAttribute(attribute.name(), String(attribute.value()));
  }
  const String content_id = tmpl.node.attribute("content").value();
  Element* content = content_id.empty() ? nullptr : document.GetElementById(content_id);
  if (content == nullptr) {
    Log::Message(Log::Type::Warning, "%s: template '%s' has no content element '%s'; body appended",
                 document.GetSourceURL().c_str(), name.c_str(), content_id.c_str());
    content = &document;
  }
  BuildChildren(*content, body, 0, /*skip_head=*/true);
  return true;
}

}  // namespace

String JoinPath(const String& base, const String& path) {
  if (path.empty() || path[0] == '/' || path.find(':') != String::npos) return path;
  const std::size_t slash = base.find_last_of('/');
  if (slash == String::npos || base.front() == '[') return path;
  return base.substr(0, slash + 1) + path;
}

std::unique_ptr<ElementDocument> ParseDocument(std::string_view rml, const String& source_url) {
  auto document = std::make_unique<ElementDocument>();
  ElementAccess::SetSourceUrl(*document, source_url);
  auto xml = std::make_shared<pugi::xml_document>();
  const RepairedMarkup repaired = LoadMarkup(*xml, rml, source_url);

  pugi::xml_node root = xml->child("rml");
  if (!root) root = xml->document_element();
  if (!root) {
    // Nothing to build a tree from (empty text, text without any element):
    // the caller gets no document rather than an empty one that hides it.
    Log::Message(Log::Type::Error, "%s: no element in the mark-up; document not loaded", source_url.c_str());
    return nullptr;
  }
  if (String(root.name()) != "rml") {
    Log::Message(Log::Type::Warning, "%s: no <rml> root element; reading the top level as the body",
                 source_url.c_str());
  }
  auto sheet = std::make_shared<StyleSheet>();
  pugi::xml_node body;
  {
    if (pugi::xml_node head = root.child("head")) ReadHead(head, xml, source_url, document.get(), *sheet);
    body = root.child("body");
    if (!body && String(root.name()) != "rml") body = root;
    if (!body) Log::Message(Log::Type::Warning, "%s: no <body>; the document is empty", source_url.c_str());
  }
  if (body) {
    ReportUnsupportedTags(body, rml, repaired, source_url);
    for (const pugi::xml_attribute& attribute : body.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "template") continue;
      document->SetAttribute(attribute.name(), String(attribute.value()));
    }
    const String template_name = body.attribute("template").value();
    if (template_name.empty() || !ApplyTemplate(*document, template_name, body, *sheet)) {
      BuildChildren(*document, body);
    }
  }
  document->SetStyleSheet(std::move(sheet));
  return document;
}

void ParseInnerRml(Element& parent, std::string_view rml) {
  pugi::xml_document xml;
  LoadMarkup(xml, rml, "inner mark-up of <" + parent.GetTagName() + ">", "<fragment>", "</fragment>");
  if (pugi::xml_node fragment = xml.child("fragment")) BuildChildren(parent, fragment);
}

namespace {

void Serialise(const Element& element, String& out) {
  if (const auto* text = dynamic_cast<const ElementText*>(&element)) {
    for (char c : text->GetText()) {
      if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else if (c == '&') out += "&amp;";
      else out += c;
    }
    return;
  }
  out += '<' + element.GetTagName();
  for (const auto& [name, value] : element.GetAttributes()) {
    out += ' ' + name + "=\"";
    for (char c : value) {
      if (c == '"') out += "&quot;";
      else if (c == '&') out += "&amp;";
      else if (c == '<') out += "&lt;";
      else out += c;
    }
    out += '"';
  }
  // An input's children only show its value, which the attribute carries.
  if (!element.HasChildNodes() || element.GetTagName() == "input") {
    out += "/>";
    return;
  }
  out += '>';
  out += SerialiseChildren(element);
  out += "</" + element.GetTagName() + '>';
}

}  // namespace

String SerialiseChildren(const Element& element) {
  String out;
  for (int i = 0; i < element.GetNumChildren(); ++i) Serialise(*element.GetChild(i), out);
  return out;
}

void ClearStyleSheetCache() { SheetCache().clear(); }

void ClearTemplateCache() {
  TemplateCache().clear();
  TemplateFiles().clear();
}

}  // namespace Rml::Internal
