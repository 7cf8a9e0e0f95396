#pragma once
// The weather of the Vevuvu Zizidedu fortress maps, as the event's entry
// answer and the map behaviours set it; the map behaviours draw it. Main
// thread only.

namespace GMVizaroGuardian2 {

void SetWeather(int weather);
[[nodiscard]] int Weather();

}  // namespace GMVizaroGuardian2
