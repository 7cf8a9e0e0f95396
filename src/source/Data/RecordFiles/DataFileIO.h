#pragma once
// Legacy fixed-record files: a run of equally sized records, scrambled per
// record, followed by a 32-bit keyed checksum of the records as stored.
//
// Workflow of a reader:
//   auto stream = Content::OpenIO("Data\\Local\\Gate.bmd");
//   DataFileIO::IOConfig config{recordSize, count, checksumKey, descrambler};
//   std::uint32_t stored = 0;
//   auto buffer = DataFileIO::ReadBuffer(stream.get(), config, stored);
//   if (!buffer || !DataFileIO::VerifyChecksum(buffer.get(), config, stored))
//       -> DataFileIO::ReportUnusableFile(path, L"File corrupted.")
//   DataFileIO::DecryptBuffer(buffer.get(), config);
//   then copy each record's fields out through a bounds-checked reader.
// The keys (the per-file checksum word, the descramble bytes) belong to the
// deployment and come from its deployment configuration (RecordKeys.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_IOStream;

namespace DataFileIO {

/// Per-record hook: called with the record's first byte and its size.
using RecordHook = std::function<void(std::uint8_t* first, int size)>;

struct IOConfig {
    std::int32_t recordSize = 0;
    std::int32_t recordCount = 0;
    std::uint16_t checksumKey = 0;
    RecordHook decodeRecord;  // empty: records are stored plain
    RecordHook encodeRecord;  // for writers and tools; readers leave it empty
};

/// Largest record area a file may declare; a bigger one is not a data file.
inline constexpr std::size_t kMaxBufferBytes = 256u * 1024u * 1024u;

/// Reads recordSize x recordCount bytes and then the 4-byte checksum. None,
/// with a line in the error report, when the configuration is unusable or the
/// stream is too short; bytes after the checksum are not read.
[[nodiscard]] std::unique_ptr<std::uint8_t[]> ReadBuffer(SDL_IOStream* stream, const IOConfig& config,
                                                         std::uint32_t& storedChecksum);

/// The keyed fold of the records as stored: 32-bit little-endian words
/// folded into a value seeded from the key; the 1 to 3 bytes after the last
/// whole word fold in as one more word padded with zeros.
[[nodiscard]] std::uint32_t ComputeChecksum(const std::uint8_t* buffer, std::size_t size, std::uint16_t key);

/// True when the records' checksum equals the stored one.
[[nodiscard]] bool VerifyChecksum(const std::uint8_t* buffer, const IOConfig& config, std::uint32_t stored);

/// Runs the decode hook over each record in file order; nothing without a
/// hook or records.
void DecryptBuffer(std::uint8_t* buffer, const IOConfig& config);

/// Writes "[DataFileIO] <message>" to the error report.
void ReportError(const wchar_t* message);

/// Writes `line` to the error report as it stands (the caller ends it).
void WriteReportLine(const std::wstring& line);

/// Writes "<path> - <reason>" to the error report and shows it as a fatal
/// error (which asks the client to quit); returns to the caller.
void ReportUnusableFile(const wchar_t* path, const wchar_t* reason);

/// Where the two reports go. Defaults: the error report's `core` channel, and
/// for fatal errors a log line at error level plus a quit request.
struct ReportSinks {
    std::function<void(const std::wstring& line)> errorReport;
    std::function<void(const std::wstring& title, const std::wstring& message)> fatalError;
};
void SetReportSinks(ReportSinks sinks);

}  // namespace DataFileIO
