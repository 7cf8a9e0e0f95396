#include "Render/Renderer/PostProcessing/PostProcessingSettings.h"

#include <optional>
#include <span>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Look/LookValue.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/PostProcessing/GradingTable.h"
#include "Render/Renderer/RendererAccess.h"

namespace Render::PostProcessing {
namespace {

struct Settings {
    std::optional<std::int32_t> selectedMap;
    bool active = false;
};

Settings& Current()
{
    static Settings settings;
    return settings;
}

}  // namespace

void SelectMapColorGrading(std::int32_t mapNumber)
{
    Settings& settings = Current();
    if (settings.selectedMap == mapNumber)
        return;
    settings.selectedMap = mapNumber;
    const std::string path = GetGradingTablePath(mapNumber);
    const GradingTableResult table = LoadGradingTable(path);
    auto logger = vaar::log::Get("render");
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    switch (table.status) {
    case GradingTableStatus::Missing:
        SPDLOG_LOGGER_INFO(logger, "Colour grading: map {} has no table ({}); not graded", mapNumber, path);
        (void)renderer.SetColorGradingTable({});
        return;
    case GradingTableStatus::Invalid:
        SPDLOG_LOGGER_WARN(logger, "Colour grading: {} is invalid ({}); map {} not graded", path, table.message,
                           mapNumber);
        (void)renderer.SetColorGradingTable({});
        return;
    case GradingTableStatus::Loaded:
        break;
    }
    if (renderer.SetColorGradingTable(table.pixels)) {
        SPDLOG_LOGGER_INFO(logger, "Colour grading: map {} graded by {}", mapNumber, path);
        return;
    }
    SPDLOG_LOGGER_WARN(logger, "Colour grading: {} could not be uploaded; map {} not graded", path, mapNumber);
    (void)renderer.SetColorGradingTable({});
}

void SubmitPostProcessingLook()
{
    using Data::Maps::LookValue;
    vaar::PostProcessingLook look;
    look.bloomStrength = Look::Value(LookValue::BloomStrength);
    look.bloomLevelFalloff = Look::Value(LookValue::BloomLevelFalloff);
    look.gradingStrength = Look::Value(LookValue::GradingStrength);
    look.aoStrength = Look::Value(LookValue::AoStrength);
    look.aoRadius = Look::Value(LookValue::AoRadius);
    vaar::GetRenderer().SetPostProcessingLook(look);
}

bool SetPostProcessingEnabled(bool on)
{
    const bool accepted = vaar::GetRenderer().SetPostProcessing(on);
    auto logger = vaar::log::Get("render");
    if (accepted) {
        Current().active = on;
        SPDLOG_LOGGER_INFO(logger, "Post-processing {}", on ? "on" : "off");
    } else {
        Current().active = false;
        SPDLOG_LOGGER_WARN(logger, "Post-processing requested but unavailable; frames stay unprocessed");
    }
    return accepted;
}

bool PostProcessingActive()
{
    return Current().active;
}

bool SetPostProcessingView(std::wstring_view word)
{
    struct Named {
        std::wstring_view word;
        vaar::PostProcessingView view;
        const char* label;
    };
    static constexpr Named kViews[] = {{L"scene", vaar::PostProcessingView::Scene, "scene"},
                                       {L"source", vaar::PostProcessingView::BloomSource, "bloom source"},
                                       {L"bloom", vaar::PostProcessingView::Bloom, "bloom"}};
    auto logger = vaar::log::Get("render");
    for (const Named& named : kViews) {
        if (named.word == word) {
            vaar::GetRenderer().SetPostProcessingView(named.view);
            SPDLOG_LOGGER_INFO(logger, "Post-processing view: {}", named.label);
            return true;
        }
    }
    SPDLOG_LOGGER_WARN(logger, "$post view expects scene, source or bloom");
    return false;
}

void ResetPostProcessingSettingsForTests()
{
    Current() = Settings{};
}

}  // namespace Render::PostProcessing
