#include "Audio/Backend/ContentAudioFiles.h"

#include "Data/Content/Content.h"

#include <SDL3/SDL_iostream.h>
#include <SDL3/SDL_thread.h>
#include <miniaudio.h>

#include <atomic>
#include <thread>

namespace vaar {
namespace {

SDL_IOStream* AsStream(ma_vfs_file file)
{
    return static_cast<SDL_IOStream*>(file);
}

/// The thread that set the callbacks up: the game's main thread.
std::atomic<std::thread::id> g_callerThread{};

/// Music streams are opened and read on miniaudio's job thread. An SDL error
/// set there (the content store's file checks set them) lives in a
/// thread-local buffer that SDL frees only for threads it started, so such
/// a thread drops its SDL thread-local data after each call that may set one.
void ForgetForeignThreadErrors()
{
    if (std::this_thread::get_id() != g_callerThread.load()) {
        SDL_CleanupTLS();
    }
}

ma_result ContentOpen(ma_vfs*, const char* path, ma_uint32 openMode, ma_vfs_file* file)
{
    if (file == nullptr || path == nullptr) {
        return MA_INVALID_ARGS;
    }
    *file = nullptr;
    if ((openMode & MA_OPEN_MODE_WRITE) != 0) {
        return MA_ACCESS_DENIED;
    }
    Content::Stream stream = Content::OpenIO(path);
    ForgetForeignThreadErrors();
    if (!stream) {
        return MA_DOES_NOT_EXIST;
    }
    *file = stream.release();
    return MA_SUCCESS;
}

ma_result ContentClose(ma_vfs*, ma_vfs_file file)
{
    if (file != nullptr) {
        SDL_CloseIO(AsStream(file));
    }
    return MA_SUCCESS;
}

ma_result ContentRead(ma_vfs*, ma_vfs_file file, void* buffer, size_t size, size_t* bytesRead)
{
    const size_t read = (size == 0) ? 0 : SDL_ReadIO(AsStream(file), buffer, size);
    if (bytesRead != nullptr) {
        *bytesRead = read;
    }
    return (read > 0 || size == 0) ? MA_SUCCESS : MA_AT_END;
}

ma_result ContentSeek(ma_vfs*, ma_vfs_file file, ma_int64 offset, ma_seek_origin origin)
{
    SDL_IOWhence whence = SDL_IO_SEEK_SET;
    if (origin == ma_seek_origin_current) {
        whence = SDL_IO_SEEK_CUR;
    } else if (origin == ma_seek_origin_end) {
        whence = SDL_IO_SEEK_END;
    }
    if (SDL_SeekIO(AsStream(file), offset, whence) < 0) {
        ForgetForeignThreadErrors();
        return MA_ERROR;
    }
    return MA_SUCCESS;
}

ma_result ContentTell(ma_vfs*, ma_vfs_file file, ma_int64* cursor)
{
    if (cursor != nullptr) {
        *cursor = SDL_TellIO(AsStream(file));
    }
    return MA_SUCCESS;
}

ma_result ContentInfo(ma_vfs*, ma_vfs_file file, ma_file_info* info)
{
    const Sint64 size = SDL_GetIOSize(AsStream(file));
    if (size < 0) {
        return MA_ERROR;
    }
    if (info != nullptr) {
        info->sizeInBytes = static_cast<ma_uint64>(size);
    }
    return MA_SUCCESS;
}

ma_vfs_callbacks g_contentVfs = {
    ContentOpen, nullptr, ContentClose, ContentRead, nullptr, ContentSeek, ContentTell, ContentInfo,
};

}  // namespace

void* ContentAudioFiles()
{
    g_callerThread.store(std::this_thread::get_id());
    return &g_contentVfs;
}

}  // namespace vaar
