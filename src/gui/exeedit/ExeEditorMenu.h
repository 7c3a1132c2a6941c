#pragma once

class frmMain;

// Connects the main window's commands that open the executable editors, and
// closes an open editor when the main window closes.
void ConnectExecutableEditors(frmMain* main);
