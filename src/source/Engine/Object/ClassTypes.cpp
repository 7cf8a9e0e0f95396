#include "Engine/Object/ClassTypes.h"

#include <array>

#include "Text/I18N/GameTexts.h"

namespace Engine::Object {
namespace {

// Server codes 2..29 in order.
constexpr std::array<std::uint8_t, 28> kServerToClient = {8, 12, 1,  0, 9, 13, 2,  0, 10, 14, 3,  15, 0, 0,
                                                          4, 16, 0,  0, 5, 0,  11, 17, 6, 18, 0,  0,  7, 19};
// Client codes 8..19.
constexpr std::array<int, 12> kBaseOfLaterStages = {0, 1, 2, 5, 0, 1, 2, 3, 4, 5, 6, 7};

constexpr int kFirstServerCode = 2;
constexpr int kNoClass = 255;
constexpr int kLastBaseClass = 7;

}  // namespace

std::uint8_t ChangeServerClassTypeToClientClassType(int serverClass)
{
    const int at = serverClass - kFirstServerCode;
    if (at < 0 || at >= static_cast<int>(kServerToClient.size()))
        return 0;
    return kServerToClient[static_cast<std::size_t>(at)];
}

int GetBaseClass(int clientClass)
{
    if (clientClass >= 8 && clientClass <= 19)
        return kBaseOfLaterStages[static_cast<std::size_t>(clientClass - 8)];
    return clientClass;
}

bool IsSecondClass(int clientClass)
{
    return clientClass >= 8 && clientClass <= 11;
}

bool IsThirdClass(int clientClass)
{
    return clientClass >= 12 && clientClass <= 19;
}

int GetStepClass(int clientClass)
{
    if (clientClass >= 12 && clientClass <= 19)
        return 3;
    if (clientClass >= 8 && clientClass <= 11)
        return 2;
    return 1;
}

int GetSkinModelIndex(int clientClass)
{
    if (clientClass == kNoClass)
        return -1;
    const int step = GetStepClass(clientClass);
    const int base = GetBaseClass(clientClass);
    if (base != kLastBaseClass)
        return (step - 1) * 7 + base;
    return step == 1 ? 21 : 22;
}

const wchar_t* GetCharacterClassText(int clientClass)
{
    using namespace I18N::Game;
    // Read at the time of the call: a language pack may have changed them.
    const wchar_t* const names[kClientClassCount] = {
        ZizeRezoru, RovuZadar,  Elf,        VodizOzazezovu, VudoDado,    Summoner,     ZevaZuvazar,
        DezeVidara, ZizeVovaru, RovuVedazo, VizeriElf,      RuzadoSummoner, ZizeDorazu, RovuDorazu,
        DozaviElf,  VodizDorazu, VudoZizaru, VizoduMaster,  ZevaDorazu,  DezeRovaza,
    };
    if (clientClass < 0 || clientClass >= kClientClassCount)
        return ErrorCode;
    return names[clientClass];
}

bool IsMasterExperienceActive(int clientClass, int level)
{
    return IsThirdClass(clientClass) && level >= 400;
}

}  // namespace Engine::Object
