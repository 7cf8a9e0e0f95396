#pragma once
// Where the orbital camera keeps its distance between runs: the
// configuration's Camera/Zoom. The client registers the configuration's
// store at assembly (SetProcessZoomSetting); until then the process-wide
// camera manager keeps the distance in memory. Tests give their own.

namespace Scenes::Cameras {

class ZoomSetting {
public:
    virtual ~ZoomSetting() = default;
    /// The stored distance (the configuration's reader gives 1735 for a
    /// missing or zero key).
    [[nodiscard]] virtual int Zoom() const = 0;
    virtual void SetZoom(int zoom) = 0;
    /// Writes the configuration; false when it could not be written.
    virtual bool Save() = 0;
};

/// The zoom of the client's configuration (GameConfig::GetInstance, asked
/// at each use).
class GameConfigZoom final : public ZoomSetting {
public:
    [[nodiscard]] int Zoom() const override;
    void SetZoom(int zoom) override;
    bool Save() override;
};

/// Makes `zoom` (borrowed; it must outlive its registration) the store of
/// the process-wide camera manager; null returns to the in-memory store.
void SetProcessZoomSetting(ZoomSetting* zoom);

/// The store of the process-wide camera manager: it forwards to the
/// registered store at each call.
[[nodiscard]] ZoomSetting& ProcessZoomSetting();

}  // namespace Scenes::Cameras
