#pragma once
// The basic scripts step of the start-up data loading: the data tables read
// before the login screen can show.
//
// So far it reads the server list; the other tables join here in their
// order as their readers arrive.

/// Loads the basic scripts. A table that cannot be used stops the run
/// through StopOnDataError ("Server list error" for the server list), and
/// the loads after it still run; the step itself never fails. Main thread.
void OpenBasicScripts();
