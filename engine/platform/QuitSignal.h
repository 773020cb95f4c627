// A polite stop from outside (SIGTERM from a service manager or a test driver, SIGINT from a
// terminal): the handler only raises a flag, and the frame loop that polls it ends the run the
// normal way (the settings' last flush, the dump). A second signal of the same kind ends the
// process at once, as if no handler were there.
#pragma once

namespace rv {

class QuitSignal {
public:
    // Installs the handlers for SIGTERM, SIGINT and SIGHUP (once; later calls do nothing).
    static void Install();
    // The signal that asked the run to stop, or 0.
    static int Received();
    // Tests: forget a received signal.
    static void Reset();
};

}  // namespace rv
