#include "UI/Windows/NewKeyInput.h"

#include "Core/Input/KeyState.h"

namespace vaar::ui::window {

CNewKeyInput& CNewKeyInput::GetInstance()
{
    static CNewKeyInput input;
    return input;
}

void CNewKeyInput::Init()
{
    m_states.fill(KEY_NONE);
}

void CNewKeyInput::ScanAsyncKeyState()
{
    std::array<bool, 256> down{};
    for (int key = 0; key < 256; ++key)
        down[static_cast<std::size_t>(key)] = Core::Input::IsKeyDown(key);
    Scan(down);
}

void CNewKeyInput::Scan(const std::array<bool, 256>& down)
{
    for (std::size_t key = 0; key < m_states.size(); ++key) {
        KEY_STATE& state = m_states[key];
        if (down[key])
            state = (state == KEY_NONE || state == KEY_RELEASE) ? KEY_PRESS : KEY_REPEAT;
        else
            state = (state == KEY_PRESS || state == KEY_REPEAT) ? KEY_RELEASE : KEY_NONE;
    }
}

void CNewKeyInput::SetKeyState(int key, KEY_STATE state)
{
    if (key >= 0 && key < 256)
        m_states[static_cast<std::size_t>(key)] = state;
}

bool CNewKeyInput::Is(int key, KEY_STATE state) const
{
    return key >= 0 && key < 256 && m_states[static_cast<std::size_t>(key)] == state;
}

bool IsNone(int key)
{
    return CNewKeyInput::GetInstance().IsNone(key);
}

bool IsRelease(int key)
{
    return CNewKeyInput::GetInstance().IsRelease(key);
}

bool IsPress(int key)
{
    return CNewKeyInput::GetInstance().IsPress(key);
}

bool IsRepeat(int key)
{
    return CNewKeyInput::GetInstance().IsRepeat(key);
}

}  // namespace vaar::ui::window
