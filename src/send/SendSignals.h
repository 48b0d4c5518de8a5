#pragma once

// SIGINT and SIGTERM during lumora-send: the first one asks the running download to stop
// after the byte in flight (its reply is still read), then the port is closed; a second one
// ends the program at once, as the signal would have without us. SIGPIPE is ignored, so a
// closed reader of the progress cannot end a download half way.
namespace SendSignals {

void install();
// From here on a signal stops the download; before it (reading the files), a signal ends
// the program at once with the status of a stop, since nothing was sent.
void beginSending();
// True once SIGINT or SIGTERM came.
bool stopRequested();
// Which signal asked, 0 before any.
int signalNumber();

} // namespace SendSignals
