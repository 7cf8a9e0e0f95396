#include "Audio/SoundNumbers.h"

#include "Audio/DSPlaySound.h"

#include <cwctype>
#include <string>
#include <unordered_map>

namespace Audio::SoundNumbers {
namespace {

struct Numbers {
    std::unordered_map<std::wstring, std::int32_t> byKey;
    std::int32_t count = 0;
};

Numbers& GetNumbers()
{
    static Numbers numbers;
    return numbers;
}

std::wstring FileKey(std::wstring_view path)
{
    std::wstring key(path);
    for (wchar_t& c : key) {
        c = (c == L'\\') ? L'/' : static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return key;
}

}  // namespace

ESound ForFile(std::wstring_view path)
{
    Numbers& numbers = GetNumbers();
    std::wstring key = FileKey(path);
    const auto found = numbers.byKey.find(key);
    if (found != numbers.byKey.end()) {
        return static_cast<ESound>(found->second);
    }
    if (numbers.count >= kSoundNumberCount) {
        return kNoSoundNumber;
    }
    const std::int32_t number = kFirstSoundNumber + numbers.count;
    ++numbers.count;
    numbers.byKey.emplace(std::move(key), number);
    return static_cast<ESound>(number);
}

void ReleaseAll()
{
    const std::int32_t count = GetNumbers().count;
    for (std::int32_t i = 0; i < count; ++i) {
        ReleaseBuffer(kFirstSoundNumber + i);
    }
}

void ResetForTests()
{
    GetNumbers() = Numbers{};
}

}  // namespace Audio::SoundNumbers
