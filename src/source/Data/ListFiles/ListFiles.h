#pragma once
// The start-up entry points of the legacy list files, called by the basic
// data load: each opens its file through the content store, takes the
// record keys (and the name filter's checksum key, "checksum.filtername.bmd")
// from the deployment configuration and fills its global table
// (ListFileTables.h). Failures are reported, never returned. Main thread.

#include <string>

/// "Data\Gate.bmd": the gate table.
void OpenGateScript(const std::wstring& path);
/// "Data\Local\Filter.bmd": the chat word filter.
void OpenFilterFile(const std::wstring& path);
/// "Data\Local\FilterName.bmd": the name filter.
void OpenNameFilterFile(const std::wstring& path);
