#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"

#include <filesystem>
#include <optional>

#include "Data/Content/Content.h"
#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"
#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Text/RmlCrispText.h"
#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"
#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace UI::RmlBridge {

std::string ThemedDocumentSourceUrl(const char* fileName, const std::string& theme)
{
    return std::string(kThemesFolder) + AsciiLower(theme) + "/" + (fileName != nullptr ? fileName : "");
}

std::string DocumentFileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReplaceAll(std::string text, const std::string& find, const std::string& replacement)
{
    if (find.empty())
        return text;
    std::size_t at = text.find(find);
    while (at != std::string::npos) {
        text.replace(at, find.size(), replacement);
        at = text.find(find, at + replacement.size());
    }
    return text;
}

Rml::ElementDocument* ThemedDocumentLoader::Load(Rml::Context* context, const char* path, const std::string& find,
                                                 const std::string& replacement)
{
    if (context == nullptr || path == nullptr)
        return nullptr;
    const std::string& theme = GetActiveThemeName();
    if (theme.empty())
        return nullptr;
    const std::string documentPath = path;
    const std::string fileName = DocumentFileName(documentPath);
    const std::string sourceUrl = ThemedDocumentSourceUrl(fileName.c_str(), theme);
    LoadActiveThemeFonts();

    const std::string resolved = ResolveThemeResource(sourceUrl, false);
    std::optional<std::string> text;
    if (!resolved.empty())
        text = Content::ReadFile(std::filesystem::path(resolved));
    if (!text)
        text = Content::ReadFile(std::filesystem::path(documentPath));
    if (!text) {
        ReportTheme("Failed to open '" + sourceUrl + "' or '" + documentPath + "'.");
        return nullptr;
    }
    if (!find.empty())
        *text = ReplaceAll(std::move(*text), find, replacement);

    Rml::ElementDocument* document = context->LoadDocumentFromMemory(*text, sourceUrl);
    MarkCrispTextFree(document, *text);
    ApplyNativeTextSize(document);
    ApplyStackingDepth(document, fileName);
    ApplyDocumentScene(document, fileName);
    if (document == nullptr)
        ReportTheme("Failed to load '" + documentPath + "' as theme '" + theme + "' (source url '" +
                              sourceUrl + "').");
    return document;
}

Rml::ElementDocument* ThemedDocumentLoader::Load(Rml::Context* context, const char* path)
{
    return Load(context, path, {}, {});
}

}  // namespace UI::RmlBridge
