#pragma once

class frmMain;

// Closes the main window as the system asks: SIGTERM (what a desktop sends at
// logout) and SIGHUP (its terminal gone) close it from Qt's event loop, and
// the session manager's end of session lets the close that follows ask
// nothing. Unsaved edits stay in the recovery journal for the next start.
// Call once, with the one main window.
void CloseOnSystemRequest(frmMain* window);
