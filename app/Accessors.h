#pragma once

// The program's single instances. Each accessor has the name of its class, so
// where this header is included the type must be spelled "class frmMain" etc.
class App;
class frmMain;
class frmMainMenu;

// The application object (nullptr before start-up has made it).
class App* App();
// The main window; the first call creates and opens it.
class frmMain* frmMain();
// The main menu bar; the first call builds it.
class frmMainMenu* frmMainMenu();
