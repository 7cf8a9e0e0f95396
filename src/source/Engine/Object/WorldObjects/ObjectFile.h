#pragma once
// A world's object file: reading it creates the world's objects
// (CreateObject), writing it stores the live objects of every block, and the
// trap export lists the trap objects in the text form of the monster
// position lists. The format is ObjectFileFormat.h's; the scrambler's values
// come from the deployment (Render/Models/Cipher/ModelFileKeys.h).
//
// Paths are the legacy wide, backslashed paths relative to the data root
// ("Data\\World1\\EncTerrain1.obj"). Main thread only.

/// Reads the object file at `path` and creates one world object per record.
/// Returns the file's map number (0..255), or -1 when the file could not be
/// used (reported: a missing file in the fatal dialog "Error" / "<path>
/// file not found.", a broken one as "<path> - File corrupted." or "<path> -
/// Unknown object file version." in the error report and the fatal dialog)
/// or during an asset census (the path is recorded). A rejected file
/// creates no object.
int OpenObjectsEnc(const wchar_t* path);

/// Writes the live world objects of every block, block by block in list
/// order, as a scrambled version 0 file with `map` as its map number.
/// 1 when written, 0 otherwise (file not writable, scrambler values
/// missing, more objects than the format counts). The content store is
/// refreshed in every case.
int SaveObjects(const wchar_t* path, int map);

/// Writes the trap list of the current world (world 1: types 39, 40, 51 as
/// traps 100, 101, 102; world 4: type 25 as trap 103). False when the file
/// cannot be written.
bool SaveTrapObjects(const wchar_t* path);
