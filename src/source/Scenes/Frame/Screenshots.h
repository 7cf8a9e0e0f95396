#pragma once
// Screenshots: the next finished frame is read back from the GPU and written
// as a JPEG file into "Screenshots" under the user folder. The Print Screen
// key takes an interactive shot (a "saved" line goes to the system log); a
// scripted shot reports its outcome to a completion callback. At most one
// capture is in flight: the request asks the renderer for the frame's pixels,
// and the scene update calls PumpPendingCapture every frame to collect them,
// giving up after 60 tries.
//
// Main thread only; the read-back itself is the renderer's.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace vaar {
struct FramePixels;
}

/// Raised by a Print Screen press; an interactive screenshot is then
/// requested and the flag cleared.
extern bool GrabEnable;
/// The interactive shot counter, 0 to 9999, part of the file names.
extern int GrabScreen;
/// The last interactive shot's full path.
extern wchar_t GrabFileName[256];

/// What a scripted capture reports: the size is 0 x 0 when no image was read.
struct ScreenshotOutcome {
    bool success = false;
    std::wstring fileName;
    int width = 0;
    int height = 0;
};

/// The pending capture: its file name, its log message (empty for scripted
/// shots) and whether one is pending.
class ScreenshotCaptureState {
public:
    /// False, changing nothing, while a capture is pending.
    bool Begin(std::wstring fileName, std::wstring message);
    [[nodiscard]] bool HasPending() const { return m_pending; }
    [[nodiscard]] const std::wstring& FileName() const { return m_fileName; }
    [[nodiscard]] const std::wstring& Message() const { return m_message; }
    void Clear();

private:
    std::wstring m_fileName;
    std::wstring m_message;
    bool m_pending = false;
};

extern ScreenshotCaptureState g_screenshotCapture;

/// Takes an interactive shot of the next frame.
void RequestScreenshot();
/// Takes a shot for a caller: false when one is pending or the renderer
/// cannot read back. An empty `fileName` picks a name with seconds in the
/// screenshot folder; `quality` is clamped to 1..100.
bool RequestScriptedScreenshot(const std::wstring& fileName, int quality,
                               std::function<void(const ScreenshotOutcome&)> completion);
/// Drops a pending capture without calling its completion.
void CancelScriptedScreenshot();

namespace Scenes::Screenshots {

/// Where the screenshots go, what reads the frame back and writes the file,
/// and the texts of the interactive log line. The client's wiring until a
/// test replaces it.
struct ScreenshotServices {
    std::function<bool()> requestPixels;
    std::function<bool(vaar::FramePixels&)> consumePixels;
    std::function<void()> cancelPixels;
    /// Writes the rows as given, the first row becoming the picture's bottom.
    std::function<bool(const std::wstring& path, int width, int height, const std::uint8_t* rgb, int quality)>
        writeJpeg;
    std::function<void(const std::wstring&)> addSystemLogLine;
    /// The selected server's title for a screenshot, with the hero's name.
    std::function<std::wstring()> serverTitle;
    std::function<std::filesystem::path()> userFolder;
    /// The local time as month, day, hour, minute, second.
    std::function<void(int (&fields)[5])> localTime;
};

[[nodiscard]] ScreenshotServices& GetScreenshotServices();
[[nodiscard]] ScreenshotServices ClientScreenshotServices();

/// One try to collect the pending capture's pixels; once per scene update.
void PumpPendingCapture();

/// Asks for a screenshot of the next frame (the Print Screen path).
void RequestInteractive();

/// Interactive requests since start.
[[nodiscard]] int InteractiveRequests();

/// Counters, flags and the pending capture back to their start (tests).
void ResetForTests();

}  // namespace Scenes::Screenshots
