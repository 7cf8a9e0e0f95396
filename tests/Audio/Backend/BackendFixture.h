#pragma once
// A MiniAudioBackend on miniaudio's null device over a temporary data root
// holding generated tone files.

#include "Audio/Backend/MiniAudioBackend.h"
#include "Data/Content/Content.h"
#include "Support/TempFolder.h"
#include "ToneWav.h"

#include <gtest/gtest.h>

namespace vaar::test {

class BackendTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder.Write("Data/Sound/Long.wav", MakeToneWav(4.0));
        folder.Write("Data/Sound/Short.wav", MakeToneWav(0.25));
        folder.Write("Data/Sound/Broken.wav", "RIFF not really a wave file");
        Content::Mount(folder.Path());
        ASSERT_TRUE(backend.Initialize());
    }
    void TearDown() override
    {
        backend.Shutdown();
        Content::Unmount();
    }

    TempFolder folder{"vaar-audio"};
    MiniAudioBackend backend{AudioDevice::Null};
};

}  // namespace vaar::test
