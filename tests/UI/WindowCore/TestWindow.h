#pragma once
// A window for manager and window-system tests: a fixed depth and key
// order, answers the test sets, and a shared journal of every call.

#include <string>
#include <vector>

#include "UI/WindowCore/WindowObject.h"

namespace window_test {

class TestWindow : public vaar::ui::window::CObject {
public:
    TestWindow(std::string name, std::vector<std::string>& journal, float depth = 1.0f, float keyOrder = 3.0f)
        : m_name(std::move(name)), m_journal(journal), m_depth(depth), m_keyOrder(keyOrder)
    {
    }

    void Render() override { Note("render"); }
    bool UpdateMouseEvent() override
    {
        Note("mouse");
        return !takesMouse;
    }
    bool UpdateKeyEvent() override
    {
        Note("key");
        return !takesKey;
    }
    bool UpdateWhileShown() override
    {
        Note("update");
        return !stopsUpdate;
    }
    float GetLayerDepth() override { return m_depth; }
    float GetKeyEventOrder() override { return m_keyOrder; }
    bool TakesTypingFrom(const Rml::ElementDocument* document) const override
    {
        return document != nullptr && document == typingFrom;
    }
    Rml::ElementDocument* GetPlacedDocument() const override { return placed; }
    Rml::ElementDocument* GetFillDocument() const override { return fill; }
    bool SyncsOnlyItsDocument() const override { return syncsOnlyDocument; }
    void PrepareFrame() override { Note("prepare"); }

    bool takesMouse = false;
    bool takesKey = false;
    bool stopsUpdate = false;
    bool syncsOnlyDocument = false;
    const Rml::ElementDocument* typingFrom = nullptr;
    Rml::ElementDocument* placed = nullptr;
    Rml::ElementDocument* fill = nullptr;

private:
    void Note(const char* what) { m_journal.push_back(m_name + " " + what); }

    std::string m_name;
    std::vector<std::string>& m_journal;
    float m_depth;
    float m_keyOrder;
};

}  // namespace window_test
