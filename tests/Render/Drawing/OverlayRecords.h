#pragma once
// A 2D overlay recorder that keeps copies of what it is handed.

#include <string>
#include <vector>

#include "Render/Renderer/Overlay2DRecorder.h"

namespace vaar::test {

class OverlayRecords final : public Render::Renderer::IOverlay2DRecorder {
public:
    struct Text {
        Render::Renderer::RecordedText record;
        std::string utf8;
    };
    void RecordText(const Render::Renderer::RecordedText& text) override
    {
        texts.push_back({text, std::string(text.text, text.length)});
        texts.back().record.text = nullptr;
    }
    void RecordQuad(const Render::Renderer::RecordedQuad& quad) override { quads.push_back(quad); }
    void RecordBitmap(const Render::Renderer::RecordedBitmap& bitmap) override { bitmaps.push_back(bitmap); }

    std::vector<Text> texts;
    std::vector<Render::Renderer::RecordedQuad> quads;
    std::vector<Render::Renderer::RecordedBitmap> bitmaps;
};

}  // namespace vaar::test
