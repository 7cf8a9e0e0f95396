#pragma once
// Where the orbital camera keeps its distance between runs: the
// configuration's Camera/Zoom. The client's store reads and writes the
// configuration; tests give their own.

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

}  // namespace Scenes::Cameras
