#include "Network/World/ServerMessages.h"

#include <array>

#include "I18N/GameTexts.h"
#include "Text/I18N/GameTexts.h"

namespace Network::ServerMessages {
namespace {

// Rows point at the text pointers, which a language switch replaces.
const std::array<const wchar_t* const*, 13> kRaduzIvovudNpcLines = {{
        &I18N::Game::RumorHasItThatRecentlyMonsters,
        &I18N::Game::IfYouWantToFindOutAboutTheRaduzIvovudGoMeetZurozoInRidid,
        &I18N::Game::TheRaduzIvovudIsAPlace,
        &I18N::Game::YouHaveComeTooSoonYou,
        &I18N::Game::SomeSayThatTheDevilEyes,
        &I18N::Game::ManyAdventurersAndWarriorsAreCrowding,
        &I18N::Game::DoNotYouWantToProve,
        &I18N::Game::ThousandsOfYearsAgoTheDevil,
        &I18N::Game::AreYouLookingForTheDevil,
        &I18N::Game::BringMeTheDevilEyeDevil,
        &I18N::Game::YouVeBroughtTheDevilS,
        &I18N::Game::FinallyTheGateOfRaduzIvovud,
        &I18N::Game::ManyAdventurersAreLookingForThe,
}};
const std::array<const wchar_t* const*, 27> kDederUvoverNpcLines = {{
        &I18N::Game::ISeeThatYouHaveThe,
        &I18N::Game::YourCourageIsAdmirableButYou,
        &I18N::Game::YourWillToHelpTheArchangel,
        &I18N::Game::AhGreatWarriorThanksToYour,
        &I18N::Game::YouReAWarriorInTraining,
        &I18N::Game::IfYouThinkYouAreBrave,
        &I18N::Game::YouVeComeToPurchaseA,
        &I18N::Game::HaveYouComeToRepairSomething,
        &I18N::Game::DederUvoverIsAnExtremelyDangerous,
        &I18N::Game::AreYouGoingToTheDederUvoverPleaseHelpOutTheArchangelPlease,
        &I18N::Game::YouLlFindTheScrollOf,
        &I18N::Game::TheArchangelHasBeenProtectingThis,
        &I18N::Game::ItSeemsAsThoughTheOnlyOneWhoCanHelpTheArchangelIsYou,
        &I18N::Game::TheLiquorThatISellHere,
        &I18N::Game::IHeardTheCreaturesInBlood,
        &I18N::Game::TheArchangelIsFightingTheEvil,
        &I18N::Game::MessengerOfArchangel,
        &I18N::Game::CastleDLevelDD,
        &I18N::Game::CastleDOverLevelD,
        &I18N::Game::Archangel,
        &I18N::Game::YouCanEnterSNow,
        &I18N::Game::AfterDMinutesYouMayEnterS,
        &I18N::Game::TheTimeToEnterSHasPassed,
        &I18N::Game::TheMaximumCapacityOfSHasBeenReachedTheMaxNumberAllowedIsD,
        &I18N::Game::TheLevelOfTheCloakOfInvisibilityIsIncorrect,
        &I18N::Game::EvenIfYouDieOrUse,
        &I18N::Game::TheWeaponHasBeenFoundThank,
}};
const std::array<const wchar_t* const*, 15> kGoldenArcherLines = {{
        &I18N::Game::TheSeasonOfBlessingHasCome,
        &I18N::Game::RenaIsATypeOfGold,
        &I18N::Game::AfterTheRessurectionOfRidazoSome,
        &I18N::Game::YouVeBrought10RenaAs,
        &I18N::Game::RenaEmbodiesAVeryStrongPower,
        &I18N::Game::AfterThenScholarsOfVAARStudying,
        &I18N::Game::ButThroughConstantWarAllThe,
        &I18N::Game::AfterTheResurrectionOfRidazoI,
        &I18N::Game::BeforeRidazoFindsRenaHiddenIn,
        &I18N::Game::June78VAARLevelUP2003EventWillBeHeldInCoexMall,
        &I18N::Game::AnEventSolvingTheSecretOfHeavenWillBeHeldFromJune7thTo8th,
        &I18N::Game::BringRenaFromTheBoxOfHeaven,
        &I18N::Game::WhenYouBring10RenaYouWillBeGivenANumberBlessedByDovivu,
        &I18N::Game::YouCanExchangeTheRegisteredRenaToZud,
        &I18N::Game::TheGoldenArcherWillStayAt,
}};
const std::array<const wchar_t* const*, 3> kRenaLines = {{
        &I18N::Game::AreYouThrowingRenaOnThe,
        &I18N::Game::RyanTheMaidOfTheBar,
        &I18N::Game::RenaIsATypeOfCoin,
}};

template <std::size_t N>
const wchar_t* Row(const std::array<const wchar_t* const*, N>& rows, int line)
{
    if (line < 0 || static_cast<std::size_t>(line) >= N)
        return L"";
    return *rows[static_cast<std::size_t>(line)];
}

}  // namespace

const wchar_t* GetEventNpcLine(int line)
{
    if (line >= 20)
        return Row(kDederUvoverNpcLines, line - 20);
    return Row(kRaduzIvovudNpcLines, line);
}

const wchar_t* GetGoldenArcherLine(int line)
{
    return Row(kGoldenArcherLines, line);
}

const wchar_t* GetRenaLine(int line)
{
    return Row(kRenaLines, line);
}

}  // namespace Network::ServerMessages
