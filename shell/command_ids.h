// Command ids of the frame. The menu, the shortcuts, the toolbar buttons and
// the document windows' context menus all send these with WM_COMMAND.
#pragma once

enum CommandId : int {
    kCommandOpen = 40001,
    kCommandSave = 40002,
    kCommandSaveAs = 40003,
    kCommandAbout = 40004,
    kCommandExit = 40005,
    kCommandMoveTime = 40006,
    kCommandCheckUpgrade = 40007,
    kCommandReadme = 40008,
    kCommandConvert = 40009,
    kCommandRepair = 40010,
    kCommandSynchronize = 40013,
    kCommandJoin = 40019,
    kCommandSplit = 40020,
    kCommandAviInformation = 40021,
    kCommandConfiguration = 40022,
    kCommandSubtitleInformation = 40023,
    kCommandFaq = 40024,
    kCommandForum = 40025,
    kCommandRecentFolder2 = 40027,
    kCommandRecentFolder4 = 40028,
    kCommandRecentFolder1 = 40029,
    kCommandRecentFolder3 = 40030,
    kCommandCredits = 40031,
    kCommandTipOfTheDay = 40033,
    kCommandHelpFile = 40034,
    kCommandDonate = 40035,
    kCommandAddStampLine = 40036,
};

// The second parameter of kCommandOpen: the file named in textBuffer was
// dropped on the toolbar, or the open starts in a recent folder.
constexpr long kOpenDroppedFile = 99;
constexpr long kOpenFromRecentFolder = 100;

// Toolbar buttons; each sends the command of its menu item.
enum ToolbarButtonId : int {
    kButtonOpen = 1046,
    kButtonSave = 1047,
    kButtonSaveAs = 1048,
    kButtonMoveTime = 1049,
    kButtonConvert = 1050,
    kButtonSynchronize = 1051,
    kButtonRepair = 1052,
    kButtonSplit = 1053,
    kButtonJoin = 1054,
    kButtonSubtitleInformation = 1055,
    kButtonConfiguration = 1056,
    kButtonAviInformation = 1057,
    kButtonForum = 1058,
    kButtonAddStampLine = 1059,
};
