#include <cfloat>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"
#include "Data/Models/ModelFiles.h"

namespace Data::Models {
namespace {

using JsonValue = nlohmann::ordered_json;
using Severity = Items::ItemDataIssueSeverity;

constexpr std::int32_t kMaxAction = 32767;
constexpr std::size_t kMaxScreenHeights = 2;

void AddIssue(std::vector<Items::ItemDataIssue>& issues, Severity severity, const std::string& file,
              std::string field, std::string message)
{
    Items::ItemDataIssue issue;
    issue.severity = severity;
    issue.file = file;
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

bool IsFilePath(const std::string& text)
{
    if (text.empty() || text.front() == '/' || text.find_first_of("\\:") != std::string::npos) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const auto slash = text.find('/', start);
        const std::string piece = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (piece.empty() || piece == "..") {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
        start = slash + 1;
    }
}

std::optional<std::int32_t> ActionIndex(const std::string& key)
{
    if (key.empty() || key.size() > 5 || (key.size() > 1 && key.front() == '0')) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char c : key) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > kMaxAction) {
        return std::nullopt;
    }
    return value;
}

// A number a 32-bit float holds; larger ones cannot be stored and are
// refused like any other bad value.
bool IsFiniteNumber(const JsonValue& value)
{
    return value.is_number() && std::fabs(value.get<double>()) <= static_cast<double>(FLT_MAX);
}

bool ReadActions(const JsonValue& element, const std::string& where, const std::string& file, ModelFileEntry& entry,
                 std::vector<Items::ItemDataIssue>& issues)
{
    const auto found = element.find("actions");
    if (found == element.end()) {
        return true;
    }
    const std::string ctx = where + ".actions";
    if (!found->is_object()) {
        AddIssue(issues, Severity::Fatal, file, ctx, "must be an object of action indices");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : found->items()) {
        const std::string kctx = ctx + "." + key;
        const auto index = ActionIndex(key);
        if (!index) {
            AddIssue(issues, Severity::Fatal, file, kctx, "is no action index (0 to " + std::to_string(kMaxAction) + ")");
            ok = false;
            continue;
        }
        if (!value.is_object()) {
            AddIssue(issues, Severity::Fatal, file, kctx, "must be an object with a clip and/or a crossfade");
            ok = false;
            continue;
        }
        ActionClip clip;
        bool hasClip = false;
        if (const auto c = value.find("clip"); c != value.end()) {
            if (c->is_string() && !c->get_ref<const std::string&>().empty()) {
                clip.clip = c->get<std::string>();
                hasClip = true;
            } else {
                AddIssue(issues, Severity::Fatal, file, kctx + ".clip", "must be a clip name");
                ok = false;
            }
        }
        if (const auto c = value.find("crossfade"); c != value.end()) {
            if (IsFiniteNumber(*c) && c->get<double>() >= 0.0) {
                clip.crossfade = static_cast<float>(c->get<double>());
            } else {
                AddIssue(issues, Severity::Fatal, file, kctx + ".crossfade", "must be a number of ticks, 0 or more");
                ok = false;
            }
        }
        for (const auto& [other, ignored] : value.items()) {
            if (other != "clip" && other != "crossfade") {
                AddIssue(issues, Severity::Warning, file, kctx + "." + other, "unknown field, ignored");
            }
        }
        if (hasClip || clip.crossfade) {
            entry.actions[*index] = clip;
        } else {
            AddIssue(issues, Severity::Warning, file, kctx, "names neither a clip nor a crossfade, ignored");
        }
    }
    return ok;
}

bool ReadLod(const JsonValue& element, const std::string& where, const std::string& file, ModelFileEntry& entry,
             std::vector<Items::ItemDataIssue>& issues)
{
    const auto found = element.find("lod");
    if (found == element.end()) {
        return true;
    }
    const std::string ctx = where + ".lod";
    if (!found->is_object()) {
        AddIssue(issues, Severity::Fatal, file, ctx, "must be an object with screenHeights and/or a hysteresis");
        return false;
    }
    bool ok = true;
    LodSettings lod;
    if (const auto heights = found->find("screenHeights"); heights != found->end()) {
        if (!heights->is_array() || heights->size() > kMaxScreenHeights) {
            AddIssue(issues, Severity::Fatal, file, ctx + ".screenHeights",
                     "must be a list of at most " + std::to_string(kMaxScreenHeights) + " screen heights");
            ok = false;
        } else {
            std::vector<float> read;
            for (const auto& value : *heights) {
                const bool valid = IsFiniteNumber(value) && value.get<double>() > 0.0 &&
                                   (read.empty() || static_cast<float>(value.get<double>()) < read.back());
                if (!valid) {
                    AddIssue(issues, Severity::Fatal, file, ctx + ".screenHeights",
                             "must be positive numbers, each below the one before");
                    ok = false;
                    break;
                }
                read.push_back(static_cast<float>(value.get<double>()));
            }
            lod.screenHeights = std::move(read);
        }
    }
    if (const auto hysteresis = found->find("hysteresis"); hysteresis != found->end()) {
        if (IsFiniteNumber(*hysteresis) && hysteresis->get<double>() >= 0.0 && hysteresis->get<double>() < 1.0) {
            lod.hysteresis = static_cast<float>(hysteresis->get<double>());
        } else {
            AddIssue(issues, Severity::Fatal, file, ctx + ".hysteresis", "must be a number from 0 to below 1");
            ok = false;
        }
    }
    for (const auto& [key, ignored] : found->items()) {
        if (key != "screenHeights" && key != "hysteresis") {
            AddIssue(issues, Severity::Warning, file, ctx + "." + key, "unknown field, ignored");
        }
    }
    if (ok) {
        entry.lod = std::move(lod);
    }
    return ok;
}

bool ReadEntry(const JsonValue& element, std::size_t index, const std::string& file, ModelFileEntry& entry,
               std::vector<Items::ItemDataIssue>& issues)
{
    const std::string where = "models[" + std::to_string(index) + "]";
    if (!element.is_object()) {
        AddIssue(issues, Severity::Fatal, file, where, "must be an object with a model and a file");
        return false;
    }
    bool ok = true;
    const auto model = element.find("model");
    if (model == element.end() || !model->is_string()) {
        AddIssue(issues, Severity::Fatal, file, where + ".model", "missing or not text");
        ok = false;
    } else {
        entry.modelName = model->get<std::string>();
        if (const auto symbol = FindModelFileSymbol(entry.modelName)) {
            entry.model = symbol->model;
        } else {
            AddIssue(issues, Severity::Fatal, file, where + ".model", entry.modelName + " is no model that may have a file");
            ok = false;
        }
    }
    const auto path = element.find("file");
    if (path == element.end() || !path->is_string()) {
        AddIssue(issues, Severity::Fatal, file, where + ".file", "missing or not text");
        ok = false;
    } else if (IsFilePath(path->get_ref<const std::string&>())) {
        entry.file = path->get<std::string>();
    } else {
        AddIssue(issues, Severity::Fatal, file, where + ".file",
                 "must be a path relative to Data/ with \"/\" separators and no \"..\"");
        ok = false;
    }
    const bool actionsOk = ReadActions(element, where, file, entry, issues);
    const bool lodOk = ReadLod(element, where, file, entry, issues);
    for (const auto& [key, ignored] : element.items()) {
        if (key != "model" && key != "file" && key != "actions" && key != "lod") {
            AddIssue(issues, Severity::Warning, file, where + "." + key, "unknown field, ignored");
        }
    }
    return ok && actionsOk && lodOk;
}

}  // namespace

void ReadModelFilesJson(std::string_view text, const std::string& fileName, std::vector<ModelFileEntry>& entries,
                        std::vector<Items::ItemDataIssue>& issues)
{
    JsonValue document;
    if (!Items::Json::ReadFileVersion(text, fileName, 1, document, issues)) {
        return;
    }
    const auto models = document.find("models");
    if (models == document.end() || !models->is_array()) {
        AddIssue(issues, Severity::Fatal, fileName, "models", "missing or not a list of models");
        return;
    }
    std::set<std::int32_t> seen;
    for (std::size_t i = 0; i < models->size(); ++i) {
        ModelFileEntry entry;
        if (!ReadEntry((*models)[i], i, fileName, entry, issues)) {
            continue;
        }
        if (!seen.insert(entry.model).second) {
            AddIssue(issues, Severity::Fatal, fileName, "models[" + std::to_string(i) + "]",
                     entry.modelName + " has more than one file");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    for (const auto& [key, ignored] : document.items()) {
        if (key != "formatVersion" && key != "models") {
            AddIssue(issues, Severity::Warning, fileName, key, "unknown field, ignored");
        }
    }
}

}  // namespace Data::Models
