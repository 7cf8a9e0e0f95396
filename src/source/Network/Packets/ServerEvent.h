#pragma once
// Whether the server announces an event, in least form: the event packet's
// handler sets it to 1 or 3 and the hero's teleport clears it. The terrain's
// grass sways faster while it is set. Main thread only.

/// Non-zero while the server announces an event.
extern int EnableEvent;
