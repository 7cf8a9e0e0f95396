#include "UI/LoginScene/Internal/ModelText.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "RmlUi/Core/Variant.h"
#include "Text/Utf8.h"
#include "UI/Guild/Utf8Decode.h"

namespace UI::LoginScene::Internal {

std::string Utf8Of(const wchar_t* text)
{
    std::string out;
    vaar_wchar_to_utf8(text, out);
    return out;
}

std::string Utf8Of(const std::wstring& text)
{
    return Utf8Of(text.c_str());
}

std::wstring WideOf(const std::string& utf8)
{
    return vaar_utf8_to_wchar(utf8);
}

std::string PixelValue(double value)
{
    return std::to_string(static_cast<long long>(std::round(value))) + "px";
}

int EventNumber(const Rml::Variant& argument)
{
    using Type = Rml::Variant::Type;
    switch (argument.GetType()) {
    case Type::Bool:
        return argument.Get<bool>() ? 1 : 0;
    case Type::Int:
        return argument.Get<int>();
    case Type::Float:
    case Type::Double: {
        // A value no int holds (or not a number) reads as no number at all.
        const double value = std::trunc(argument.Get<double>());
        if (!(value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX)))
            return -1;
        return static_cast<int>(value);
    }
    case Type::Text: {
        int value = -1;
        if (std::sscanf(argument.Get<Rml::String>().c_str(), "%d", &value) != 1)
            return -1;
        return value;
    }
    default:
        return -1;
    }
}

}  // namespace UI::LoginScene::Internal
