// A read-only SDL stream that owns its bytes, so that OpenIO's copy of a file
// lives exactly as long as the stream.

#include <cstring>
#include <new>
#include <string>

#include <SDL3/SDL_iostream.h>

#include "Data/Content/Content.h"

namespace Content {

namespace {

struct MemoryFile {
    std::string bytes;
    std::size_t position = 0;
};

Sint64 SDLCALL Size(void* userdata)
{
    return static_cast<Sint64>(static_cast<MemoryFile*>(userdata)->bytes.size());
}

Sint64 SDLCALL Seek(void* userdata, Sint64 offset, SDL_IOWhence whence)
{
    auto* file = static_cast<MemoryFile*>(userdata);
    const auto size = static_cast<Sint64>(file->bytes.size());
    Sint64 base = 0;
    if (whence == SDL_IO_SEEK_CUR)
        base = static_cast<Sint64>(file->position);
    else if (whence == SDL_IO_SEEK_END)
        base = size;
    else if (whence != SDL_IO_SEEK_SET)
        return -1;
    Sint64 target = base + offset;
    if (target < 0) {
        SDL_SetError("Seek before the start of the stream");
        return -1;
    }
    if (target > size)
        target = size;
    file->position = static_cast<std::size_t>(target);
    return target;
}

size_t SDLCALL Read(void* userdata, void* ptr, size_t size, SDL_IOStatus* status)
{
    auto* file = static_cast<MemoryFile*>(userdata);
    const std::size_t left = file->bytes.size() - file->position;
    const std::size_t count = size < left ? size : left;
    if (count != 0)
        std::memcpy(ptr, file->bytes.data() + file->position, count);
    file->position += count;
    if (count < size)
        *status = SDL_IO_STATUS_EOF;
    return count;
}

size_t SDLCALL Write(void* /*userdata*/, const void* /*ptr*/, size_t /*size*/, SDL_IOStatus* status)
{
    *status = SDL_IO_STATUS_READONLY;
    return 0;
}

bool SDLCALL Close(void* userdata)
{
    delete static_cast<MemoryFile*>(userdata);
    return true;
}

}  // namespace

void StreamCloser::operator()(SDL_IOStream* stream) const
{
    if (stream != nullptr)
        SDL_CloseIO(stream);
}

Stream OpenMemoryStream(std::string bytes)
{
    auto* file = new (std::nothrow) MemoryFile{std::move(bytes), 0};
    if (file == nullptr)
        return Stream{};
    SDL_IOStreamInterface iface;
    SDL_INIT_INTERFACE(&iface);
    iface.size = Size;
    iface.seek = Seek;
    iface.read = Read;
    iface.write = Write;
    iface.close = Close;
    SDL_IOStream* stream = SDL_OpenIO(&iface, file);
    if (stream == nullptr) {
        delete file;
        return Stream{};
    }
    return Stream(stream);
}

}  // namespace Content
