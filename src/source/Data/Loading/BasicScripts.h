#pragma once
// The data tables of the start-up load: the item data and item models with
// their looks (step 4 "items"), the effect type catalogue and the model
// file table (step 4, asked again in step 9), and the basic scripts of
// step 9 in their fixed order. A table that cannot be used stops the run
// through StopOnDataError with its title and the reader's message; the
// loads after it still run and no step ever fails. During an asset census
// the loaders record the files they would read instead. Main thread.

/// Step 9: server list, item definitions (with the item model notice),
/// warps, effect types and model file table (already loaded), monsters,
/// map object sounds, buffs, then the legacy record files.
void OpenBasicScripts();

/// Step 4's first call: looks, item model data and item models, the legacy
/// item and part models and the cape textures.
void OpenItems();

/// The effect type catalogue and its registry, once per run.
void OpenEffectTypeData();

/// The model file table, once per run.
void OpenModelFileData();

/// The census of step 9: records every file it would read.
void RecordBasicScriptsForCensus();

/// Forgets the once-per-run flags: for tests.
void ResetBasicScriptsForTests();
