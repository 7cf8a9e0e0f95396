#pragma once
// The bitmap table joins the client: the texture pack, the filtering mode
// and the per-frame filtering upkeep right after the renderer; the scenes'
// bitmap hooks (the intro's title bitmaps and load batch, the cache's
// upkeep); and the effect textures as a step of the start-up data load.

namespace vaar::client {

/// Adds the texture start-up step and registers the hooks (after
/// InstallRenderer).
void InstallTextures();

}  // namespace vaar::client
