#include "World/Events/VizaroGuardianWeather.h"

namespace GMVizaroGuardian2 {
namespace {

int s_weather = 0;

}  // namespace

void SetWeather(int weather)
{
    s_weather = weather;
}

int Weather()
{
    return s_weather;
}

}  // namespace GMVizaroGuardian2
