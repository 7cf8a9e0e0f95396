#pragma once
// The legacy texture entry points over the bitmap table Bitmaps, and the
// legacy image file operations that work on plain memory.
//
// Names are wide, relative to the data folder, with backslashes
// ("Interface\command.jpg"); LoadBitmap prefixes "Data\". Main thread only.

#include <cstdint>
#include <span>
#include <string>

/// Loads the name below the data folder (or the name itself with
/// `fullPath`) into the slot. True when loaded, queued or deferred. With
/// `reportFailure` a failed load writes "LoadBitmap Failed: <name>" to the
/// error report.
bool LoadBitmap(const wchar_t* name, std::uint32_t index, std::uint32_t filter, std::uint32_t wrap,
                bool reportFailure = true, bool fullPath = false);

/// Loads the name below the data folder at once and keeps its CPU pixels,
/// for images the game paints into.
bool LoadCanvasBitmap(const wchar_t* name, std::uint32_t index, std::uint32_t filter, std::uint32_t wrap);

/// UnloadImage of Bitmaps.
void DeleteBitmap(std::uint32_t index, bool force = false);

/// Reports a loading error: to the texture error collector when one is
/// installed, else in the error dialog; a fatal one (not `mayContinue`)
/// always ends in a quit request, another one when the player chooses Quit.
void PopUpErrorCheckMsgBox(const char* title, const char* message, bool mayContinue);
/// The same with the title "Error".
void PopUpErrorCheckMsgBox(const wchar_t* message, bool fatal);

/// Reads "Data\<name without extension>.OZJ" into `destination` as floats
/// (byte / 255), RGB per pixel, bottom row first. False, leaving the
/// destination alone, when the file is missing (logged, and shown in the
/// fatal error dialog), unreadable, or holds more pixels than the
/// destination (logged).
bool OpenJpegBuffer(const wchar_t* name, std::span<float> destination);

/// Writes width x height RGB pixels (the first row becomes the bottom row)
/// as a JPEG file. True when the whole file was written.
bool WriteJpeg(const wchar_t* path, int width, int height, const std::uint8_t* rgb, int quality, bool unused = false);

/// Writes "Data\<name>" with the extension replaced as the first
/// `prefixLength` bytes of the source followed by the whole source; the
/// source is `bytes` when given, else the file "Data2\<name>".
void SaveImage(int prefixLength, const wchar_t* extension, const wchar_t* name, const std::uint8_t* bytes, int count);
