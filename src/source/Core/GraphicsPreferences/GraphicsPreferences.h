#pragma once
// The graphics preference setters of the options window and the look presets.
//
// Each setter stores its value in the configuration (through the
// PreferenceStore seam), saves it at once and then applies it: VSync is
// queued for the next frame start (the frame body takes it with
// TakePendingVSync), texture filtering goes to the texture table, and the
// Enhanced look's image settings (anti-aliasing, edge smoothing, render
// scale, sharpness) go to the renderer while that look is active; under the
// Classic look they are only saved, with one line on `render` saying so.
//
// The configuration and the renderer are reached through the two interfaces
// below, which those parts implement and register at start-up. Until a store
// is registered the values live in a store of this library's own in memory;
// until an output is registered nothing is applied. Main thread only.

#include <optional>

namespace Core::GraphicsPreferences {

/// The graphics values of the configuration.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    [[nodiscard]] virtual bool VSync() const = 0;
    virtual void SetVSync(bool enabled) = 0;
    [[nodiscard]] virtual int Antialiasing() const = 0;
    /// Stores the sample count validated to 0, 2, 4 or 8 (ValidAntialiasing).
    virtual void SetAntialiasing(int samples) = 0;
    [[nodiscard]] virtual int Anisotropy() const = 0;
    virtual void SetAnisotropy(int level) = 0;
    [[nodiscard]] virtual int RenderScale() const = 0;
    virtual void SetRenderScale(int percent) = 0;
    [[nodiscard]] virtual int Sharpness() const = 0;
    virtual void SetSharpness(int amount) = 0;
    [[nodiscard]] virtual bool EdgeSmoothing() const = 0;
    virtual void SetEdgeSmoothing(bool enabled) = 0;
    /// Writes the configuration file; false when it could not be written.
    virtual bool Save() = 0;
};

/// Where the image settings take effect: the renderer and the texture table.
class ImageOutput {
public:
    virtual ~ImageOutput() = default;
    /// Whether the renderer can change its anti-aliasing sample count.
    [[nodiscard]] virtual bool SupportsAntialiasingSamples() const = 0;
    virtual void SetAntialiasingSamples(int samples) = 0;
    virtual void SetEdgeSmoothing(bool enabled) = 0;
    virtual void SetRenderScale(int percent) = 0;
    virtual void SetSharpness(int amount) = 0;
    /// Applies an anisotropy level to the loaded textures now.
    virtual void ApplyAnisotropy(int level) = 0;
    /// The texture table's filtering switch, applied at the next texture
    /// update.
    virtual void SetTextureFiltering(bool enabled, int anisotropy) = 0;
};

/// Registers the configuration's store (not owned; null returns to the
/// in-memory store). It must outlive its registration.
void SetPreferenceStore(PreferenceStore* store);

/// Registers the renderer side (not owned; null for none).
void SetImageOutput(ImageOutput* output);

/// The store in use: the registered one or the in-memory one.
[[nodiscard]] PreferenceStore& Store();

/// The VSync value queued for the next frame start, taken (cleared) by the
/// frame body; none when nothing is queued.
[[nodiscard]] std::optional<bool> TakePendingVSync();

/// Whether the Enhanced look's image settings are active.
[[nodiscard]] bool EnhancedImageActive();

/// 0, 2, 4 or 8: above 7 gives 8, above 3 gives 4, above 1 gives 2, else 0.
[[nodiscard]] int ValidAntialiasing(int samples);

/// Forgets the registrations, the queue and the in-memory values: for tests.
void ResetForTests();

}  // namespace Core::GraphicsPreferences

/// Stores and saves the VSync preference and queues it for the next frame.
void VaarSetVSyncPreference(bool enabled);

/// Queues a VSync value for this run only; the configuration is unchanged.
void VaarSetVSyncForSession(bool enabled);

/// Queues the configuration's saved VSync value again.
void VaarReapplyVSyncPreference();

/// Stores (validated) and saves the anti-aliasing samples; applies them while
/// the Enhanced look is active.
void VaarSetAntialiasingPreference(int samples);

/// Stores (at least 1) and saves the anisotropy level and applies it to the
/// loaded textures at once, in either look.
void VaarSetAnisotropyPreference(int level);

/// Stores (50..100) and saves the render scale; applies it under Enhanced.
void VaarSetRenderScalePreference(int percent);

/// Stores (0..100) and saves the sharpness; applies it under Enhanced.
void VaarSetSharpnessPreference(int amount);

/// Stores and saves edge smoothing; applies it under Enhanced.
void VaarSetEdgeSmoothingPreference(bool enabled);

/// The look presets' switch of the Enhanced image settings: on applies the
/// saved samples (when the renderer can), edge smoothing, render scale and
/// sharpness; off applies none of them (0 samples, smoothing off, scale 100,
/// sharpness 0).
void VaarSetAntialiasingActive(bool active);

/// Hands the texture filtering switch and the saved anisotropy to the
/// texture table.
void VaarSetTextureFilteringEnabled(bool enabled);
