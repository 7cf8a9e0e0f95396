#pragma once
// The start-up data load, in its least form: the basic data step's effect
// textures, loaded in one texture load batch. Main thread, once the
// renderer is up.

/// Loads the basic data step's textures into their fixed bitmap slots.
void OpenBasicDataSteps();

/// Opens a load batch, runs the basic data steps, closes the batch (which
/// commits every texture) and logs the texture filtering summary.
void LoadBasicData();
