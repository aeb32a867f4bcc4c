// What the services show, handed down to them at start-up. The services sit below every view and
// name none: the locks get their failure dialog, spinner and sparkle, the coins their two purchase
// dialogs, the screenshots the root layers they draw, and the host bridge the locks as a listener
// of closed reward videos. All of it goes to the effects overlay, above everything.
#pragma once

namespace velk {

// Once per run, after the run's instances are fresh.
void connectServices();

}  // namespace velk
