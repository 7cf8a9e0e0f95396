#pragma once
// The object editor's mode in least form: no editor is built yet, so the
// mode stays 0. Mode 2 makes BMD::Transform skin every mesh and measure the
// skinned box. Main thread only.

/// The object editor's mode; 0 when no editor runs.
extern int EditFlag;
