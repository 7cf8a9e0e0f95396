#include "Data/RecordFiles/DataFileIO.h"

#include <cstring>
#include <mutex>
#include <new>

#include <SDL3/SDL_iostream.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"

namespace DataFileIO {

namespace {

// The longest "<path> - <reason>" text, as the legacy buffer held it.
constexpr std::size_t kUnusableTextLimit = 255;

std::mutex s_sinkLock;
ReportSinks s_sinks;

void DefaultErrorReport(const std::wstring& line)
{
    g_ErrorReport.Write(L"%ls", line.c_str());
}

void DefaultFatalError(const std::wstring& title, const std::wstring& message)
{
    Core::Platform::ShowFatalError(title.c_str(), message.c_str());
}

ReportSinks Sinks()
{
    std::lock_guard lock(s_sinkLock);
    ReportSinks sinks = s_sinks;
    if (!sinks.errorReport)
        sinks.errorReport = DefaultErrorReport;
    if (!sinks.fatalError)
        sinks.fatalError = DefaultFatalError;
    return sinks;
}

std::uint32_t RotateLeft(std::uint32_t value, int bits)
{
    return (value << bits) | (value >> (32 - bits));
}

bool RecordAreaSize(const IOConfig& config, std::size_t& size)
{
    if (config.recordSize <= 0 || config.recordCount <= 0)
        return false;
    const auto recordSize = static_cast<std::size_t>(config.recordSize);
    const auto recordCount = static_cast<std::size_t>(config.recordCount);
    if (recordSize > kMaxBufferBytes / recordCount)
        return false;
    size = recordSize * recordCount;
    return true;
}

}  // namespace

std::unique_ptr<std::uint8_t[]> ReadBuffer(SDL_IOStream* stream, const IOConfig& config,
                                           std::uint32_t& storedChecksum)
{
    std::size_t size = 0;
    if (stream == nullptr || !RecordAreaSize(config, size)) {
        ReportError(L"Failed to read data from file");
        return nullptr;
    }
    // A stream that knows it is too short is refused before a large buffer
    // is allocated for a record count taken from the file.
    const Sint64 known = SDL_GetIOSize(stream);
    const Sint64 position = SDL_TellIO(stream);
    if (known >= 0 && position >= 0 && static_cast<std::uint64_t>(known - position) < size) {
        ReportError(L"Failed to read data from file");
        return nullptr;
    }
    std::unique_ptr<std::uint8_t[]> buffer(new (std::nothrow) std::uint8_t[size]());
    if (!buffer || SDL_ReadIO(stream, buffer.get(), size) != size) {
        ReportError(L"Failed to read data from file");
        return nullptr;
    }
    std::uint8_t checksum[4] = {};
    if (SDL_ReadIO(stream, checksum, sizeof checksum) != sizeof checksum) {
        ReportError(L"Failed to read checksum from file");
        return nullptr;
    }
    storedChecksum = static_cast<std::uint32_t>(checksum[0]) | (static_cast<std::uint32_t>(checksum[1]) << 8)
                     | (static_cast<std::uint32_t>(checksum[2]) << 16) | (static_cast<std::uint32_t>(checksum[3]) << 24);
    return buffer;
}

std::uint32_t ComputeChecksum(const std::uint8_t* buffer, std::size_t size, std::uint16_t key)
{
    std::uint32_t value = 0x9E3779B9u ^ (static_cast<std::uint32_t>(key) * 0x10001u);
    if (buffer == nullptr)
        return value;
    // Whole words, then the 1 to 3 bytes after the last one as a word padded
    // with zeros: a change to any byte of the area changes the fold. An area
    // of whole words folds exactly as before the tail was taken in, so the
    // files written then still read.
    for (std::size_t offset = 0; offset < size; offset += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4 && offset + i < size; ++i)
            word |= static_cast<std::uint32_t>(buffer[offset + i]) << (8 * i);
        value = RotateLeft(value ^ word, 5) + static_cast<std::uint32_t>(offset / 4) * key + 0x7F4A7C15u;
    }
    return value;
}

bool VerifyChecksum(const std::uint8_t* buffer, const IOConfig& config, std::uint32_t stored)
{
    std::size_t size = 0;
    if (buffer == nullptr || !RecordAreaSize(config, size))
        return false;
    return ComputeChecksum(buffer, size, config.checksumKey) == stored;
}

void DecryptBuffer(std::uint8_t* buffer, const IOConfig& config)
{
    std::size_t size = 0;
    if (buffer == nullptr || !config.decodeRecord || !RecordAreaSize(config, size))
        return;
    for (std::int32_t i = 0; i < config.recordCount; ++i)
        config.decodeRecord(buffer + static_cast<std::size_t>(i) * static_cast<std::size_t>(config.recordSize),
                            config.recordSize);
}

void ReportError(const wchar_t* message)
{
    Sinks().errorReport(L"[DataFileIO] " + std::wstring(message != nullptr ? message : L"") + L"\r\n");
}

void WriteReportLine(const std::wstring& line)
{
    Sinks().errorReport(line);
}

void ReportUnusableFile(const wchar_t* path, const wchar_t* reason)
{
    std::wstring text = std::wstring(path != nullptr ? path : L"") + L" - " + (reason != nullptr ? reason : L"");
    if (text.size() > kUnusableTextLimit)
        text.resize(kUnusableTextLimit);
    const ReportSinks sinks = Sinks();
    sinks.errorReport(text + L"\r\n");
    sinks.fatalError(L"Error", text);
}

void SetReportSinks(ReportSinks sinks)
{
    std::lock_guard lock(s_sinkLock);
    s_sinks = std::move(sinks);
}

}  // namespace DataFileIO
