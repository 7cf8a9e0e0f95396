#pragma once
// Samplers by texture id: the plain sampler that 2D drawing uses, and for
// world drawing a second, filtered sampler while texture filtering is on.
//
// The filtered-sampler round trip: the texture's owner marks an id pending
// (MarkFilteredSamplerPending); its first world lookup turns the mark into a
// request; the owner takes the requests once per frame
// (TakeFilteredSamplerRequests), builds the mip chain and registers the
// filtered sampler. A texture that received a queued pixel update never gets
// one: its content changes at run time and has no mip chain.
//
// One-entry caches sit in front of both lookups because consecutive draws
// mostly repeat an id; every change of the sampler state clears them. Main
// thread only; handles are borrowed, never released here.

#include <cstdint>
#include <vector>

struct SDL_GPUSampler;

namespace vaar {

/// Plain sampler of `id` (insert or replace).
void RegisterSampler(std::uint32_t id, SDL_GPUSampler* sampler);
/// Filtered world sampler of `id`; null removes it. Clears the pending mark.
void RegisterFilteredSampler(std::uint32_t id, SDL_GPUSampler* sampler);
/// Forgets every sampler state of `id` (not its place in the request list).
void UnregisterSampler(std::uint32_t id);
/// The sampler of `id` for 2D drawing, or the default sampler.
[[nodiscard]] SDL_GPUSampler* LookupSampler(std::uint32_t id);
/// The sampler of `id` for world drawing: filtered when filtering is on, no
/// screen-space sampling scope is open and the id has one; else as
/// LookupSampler. A pending id is requested on its first such lookup.
[[nodiscard]] SDL_GPUSampler* LookupWorldSampler(std::uint32_t id);
/// Asks for a filtered sampler on the id's next world use.
void MarkFilteredSamplerPending(std::uint32_t id);
/// Appends the requested ids in order of first world use and empties the list.
void TakeFilteredSamplerRequests(std::vector<std::uint32_t>& out);
/// Turns filtered world sampling on or off (off at start). A change empties
/// the request list; pending marks stay.
void SetTextureFilteringEnabled(bool enabled);
[[nodiscard]] bool TextureFilteringEnabled();
/// Forgets every sampler, filtered sampler, mark, request and updated id.
void ClearSamplerRegistry();
/// The sampler answered for ids without one of their own.
void SetDefaultSampler(SDL_GPUSampler* sampler);
/// Notes that `id` received a pixel update: it loses its filtered sampler
/// and pending mark and never gets them back while registered.
void NoteTextureUpdated(std::uint32_t id);
/// Points every filtered sampler that is `from` at `to` (a rebuilt sampler
/// after an anisotropy change).
void ReplaceFilteredSampler(SDL_GPUSampler* from, SDL_GPUSampler* to);

}  // namespace vaar
