#include "Core/Platform/Folders.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <SDL3/SDL_filesystem.h>
#include <SDL3/SDL_stdinc.h>

namespace Core::Platform {
namespace {

bool IsAbsolute(const char* value)
{
    return value != nullptr && value[0] == '/';
}

struct ResolvedUserFolder {
    std::filesystem::path path;
    std::string error;
};

ResolvedUserFolder ResolveUserFolder()
{
    ResolvedUserFolder result;
    const char* override = std::getenv("VAAR_USER_FOLDER");
    char* preference = nullptr;
    if (override == nullptr || override[0] == '\0') {
        preference = SDL_GetPrefPath(kPreferenceOrganisation.data(), kPreferenceApplication.data());
        if (preference == nullptr) {
            result.error = std::string("no preference folder: ") + SDL_GetError();
            return result;
        }
    }
    std::filesystem::path chosen = ChooseUserFolder(override, preference);
    SDL_free(preference);
    std::error_code ec;
    std::filesystem::create_directories(chosen, ec);
    if (ec || !std::filesystem::is_directory(chosen, ec)) {
        result.error = "cannot create user folder " + chosen.string() + ": " +
                       (ec ? ec.message() : std::string("not a folder"));
        return result;
    }
    result.path = std::move(chosen);
    return result;
}

const ResolvedUserFolder& Resolved()
{
    static const ResolvedUserFolder resolved = ResolveUserFolder();
    return resolved;
}

}  // namespace

std::optional<std::filesystem::path> ChooseDataRoot(const char* xdgDataHome, const char* home)
{
    if (IsAbsolute(xdgDataHome))
        return std::filesystem::path(xdgDataHome) / kDataFolderName;
    if (IsAbsolute(home))
        return std::filesystem::path(home) / ".local" / "share" / kDataFolderName;
    return std::nullopt;
}

bool EnterDataRoot(const std::filesystem::path& root, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    if (ec) {
        error = "cannot create the data folder " + root.string() + ": " + ec.message();
        return false;
    }
    std::filesystem::current_path(root, ec);
    if (ec) {
        error = "cannot enter the data folder " + root.string() + ": " + ec.message();
        return false;
    }
    return true;
}

std::filesystem::path ChooseUserFolder(const char* override, const char* preferenceFolder)
{
    if (override != nullptr && override[0] != '\0')
        return override;
    if (preferenceFolder != nullptr && preferenceFolder[0] != '\0')
        return preferenceFolder;
    return {};
}

const std::filesystem::path& UserFolder()
{
    return Resolved().path;
}

const std::string& UserFolderError()
{
    return Resolved().error;
}

bool SeedUserFile(const std::filesystem::path& target, const std::filesystem::path& templatePath,
                  const std::optional<std::string>& text)
{
    std::error_code ec;
    if (std::filesystem::exists(target, ec))
        return true;
    const bool haveTemplate = !templatePath.empty() && std::filesystem::is_regular_file(templatePath, ec);
    if (!haveTemplate && !text)
        return true;
    if (target.has_parent_path()) {
        std::filesystem::create_directories(target.parent_path(), ec);
        if (ec)
            return false;
    }
    if (haveTemplate)
        return std::filesystem::copy_file(templatePath, target, ec) && !ec;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(text->data(), static_cast<std::streamsize>(text->size()));
    return static_cast<bool>(out.flush());
}

}  // namespace Core::Platform
